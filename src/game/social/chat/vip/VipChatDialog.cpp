/*
 * Shows the VIP channel's history and sends the lines typed on the on-screen keyboard.
 * FirstInitialize wires the buttons once, Initialize refreshes the view, and ConnectEvents keeps
 * it current through the chat's message event and connection state. A new message in the channel
 * rebuilds the list from the messages Chat holds, so the dialog keeps no copy of its own. Typed
 * text travels from the keyboard through Update and Cut to Chat.
 */
#include "game/social/chat/vip/VipChatDialog.h"

#include "engine/scene/GameObject.h"
#include "engine/text/Unicode.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/input/IScreenKeyboard.h"
#include "framework/core/pools/GuiPool.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "game/model/heroes/HeroManager.h"
#include "game/social/alliances/members/AlliancePlayersCache.h"
#include "game/social/chat/Chat.h"
#include "game/social/chat/ChatMessageList.h"
#include "game/social/chat/vip/VipChatRecord.h"
#include "game/start/login/PlayerManager.h"
#include "game/start/profile/PreloadedNameCharactersManager.h"

namespace Kelvo {

KELVO_REGISTER(VipChatDialog);

// The gallery's scripts address m_ChatButton and m_CloseButton by these names, so a rename must be
// made there too.
void VipChatDialog::Describe(Engine::Type<VipChatDialog>& type) {
    type.Name("Kelvo::VipChatDialog")
        .Base<Tarnwick::Core::GUIDialog>()
        .Field("m_ChatList", &VipChatDialog::m_ChatList)
        .Field("m_ChatEmpty", &VipChatDialog::m_ChatEmpty)
        .Field("m_ChatButton", &VipChatDialog::m_ChatButton)
        .Field("m_CloseButton", &VipChatDialog::m_CloseButton)
        .Field("m_ChatCloseButton", &VipChatDialog::m_ChatCloseButton);
}

// Both services are optional; without a Chat the methods that need it skip their work.
void VipChatDialog::Construct(Engine::Optional<Engine::Ref<Chat>> chat,
                              Engine::Optional<Engine::Ref<Tarnwick::Core::IScreenKeyboard>> keyboard) {
    m_Chat = std::move(chat.value);
    m_Keyboard.Use(std::move(keyboard.value));
}

// Counts code points, not bytes, so a cut never splits a UTF-8 sequence: "héllo" with a limit of 3
// becomes "hél", which is 4 bytes. A limit of 0 or less means no limit.
std::string VipChatDialog::Cut(const std::string& text, int32_t limit) {
    std::u32string decoded = Engine::Unicode::Decode(text);
    if (limit <= 0 || decoded.size() <= static_cast<size_t>(limit)) return text;
    decoded.resize(static_cast<size_t>(limit));
    return Engine::Unicode::Encode(decoded);
}

void VipChatDialog::FirstInitialize() {
    GUIDialog::FirstInitialize();
    // A second call must not add the click handlers again, or one click would act twice.
    if (m_Connected) return;
    if (m_ChatList) m_ChatList->UseRecords<VipChatRecord>();
    if (m_ChatButton) m_ChatButton->onClick.Add(this, &VipChatDialog::OnChatClicked);
    for (const auto& close : {m_CloseButton, m_ChatCloseButton})
        if (close) close->onClick.Add(this, &VipChatDialog::OnCloseClicked);
    m_Connected = true;
}

void VipChatDialog::Initialize() {
    GUIDialog::Initialize();
    m_Keyboard.Clear();
    if (m_Chat) SetChatState(m_Chat->connectionState().value());
    InitializeChatContent();
}

void VipChatDialog::ConnectEvents() {
    if (!m_Chat) return;
    m_Chat->NewMessageInChannel.Add(this, &VipChatDialog::OnNewMessageInChannel);
    // The callback holds a bare this, so the subscription must be disposed before the dialog goes
    // away.
    m_StateSubscription =
        m_Chat->connectionState().Subscribe([this](const Engine::WebSocketState& state) { SetChatState(state); });
}

// OnDestroy calls this as well, so it has to bear running twice or without a ConnectEvents before
// it.
void VipChatDialog::DisconnectEvents() {
    if (m_Chat) m_Chat->NewMessageInChannel.RemoveAll(this);
    m_StateSubscription.Dispose();
}

void VipChatDialog::Update() {
    if (const auto line = m_Keyboard.Poll()) SendChatMessage(*line);
}

void VipChatDialog::SendChatMessage(const std::string& text) {
    // The limit given to the keyboard is applied once more here, whatever length the keyboard let
    // through.
    if (m_Chat) m_Chat->SendChatMessage(Chat::VIP_CHANNEL_NAME, Cut(text, m_Chat->vipChatMessageMaxChar()), false);
}

void VipChatDialog::SetChatState(Engine::WebSocketState state) {
    // A line is written only while the push channel is open and the channel's subscription stands.
    if (m_ChatButton)
        m_ChatButton->gameObject().SetActive(m_Chat && state == Engine::WebSocketState::Open &&
                                             m_Chat->isSubscribed(Chat::VIP_CHANNEL_NAME));
}

void VipChatDialog::OnNewMessageInChannel(const std::string& channel, const Engine::Ref<KelvoChatMessage>&) {
    if (channel == Chat::VIP_CHANNEL_NAME) InitializeChatContent();
}

void VipChatDialog::InitializeChatContent() {
    // An inactive dialog builds no rows; the next refresh reads the channel's messages afresh
    // anyway.
    if (!m_Chat || !m_ChatList || !gameObject().activeInHierarchy()) return;
    // The channel may be joined after the socket reports Open, and joining does not change the
    // connection state, so the button is checked again at each refresh.
    SetChatState(m_Chat->connectionState().value());
    auto heard = m_Chat->GetMessages(Chat::VIP_CHANNEL_NAME);
    // Emptiness is read before the list is moved into Show.
    if (m_ChatEmpty) m_ChatEmpty->SetActive(heard.empty());
    m_ChatList->Show(std::move(heard));
}

void VipChatDialog::OnChatClicked() {
    if (m_Chat) m_Keyboard.Open(m_Chat->vipChatMessageMaxChar());
}

void VipChatDialog::OnCloseClicked() {
    if (m_GuiModule) m_GuiModule->HideDialog(Engine::Ref<Tarnwick::Core::GUIDialog>(this));
}

void VipChatDialog::OnDestroy() {
    // The click handlers exist only if FirstInitialize got through.
    if (m_Connected) {
        if (m_ChatButton) m_ChatButton->onClick.RemoveAll(this);
        for (const auto& close : {m_CloseButton, m_ChatCloseButton})
            if (close) close->onClick.RemoveAll(this);
    }
    DisconnectEvents();
    GUIDialog::OnDestroy();
}

}  // namespace Kelvo
