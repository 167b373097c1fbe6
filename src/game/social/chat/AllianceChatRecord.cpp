/*
 * Draws one line of the alliance chat in one of two forms that share the same widgets. Show picks
 * the form by the message's kind; each form hides or empties widgets that belong to the other, so
 * both have to be kept in step when a widget is added. Update then runs every frame and, for
 * system messages only, looks for a tap on a link in the text.
 */
#include "game/social/chat/AllianceChatRecord.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/gui/module/GUIModule.h"
#include "game/menu/presets/KelvoColors.h"
#include "game/social/alliances/members/AlliancePlayersCache.h"
#include "game/social/chat/AllianceChatSystemMessageGui.h"
#include "game/social/chat/KelvoChatMessage.h"

namespace Kelvo {

KELVO_REGISTER(AllianceChatRecord);

namespace {
/// Where the name starts in the line, and the room between the name and the online mark.
constexpr float kNameLeft = 140;
constexpr float kOnlineGap = 18;
}  // namespace

void AllianceChatRecord::Describe(Engine::Type<AllianceChatRecord>& type) {
    type.Name("Kelvo::AllianceChatRecord")
        .Base<ChatRecord>()
        .Field("m_SystemMessageBackground", &AllianceChatRecord::m_SystemMessageBackground)
        .Field("m_LeftSystemImage", &AllianceChatRecord::m_LeftSystemImage)
        .Field("m_SystemText", &AllianceChatRecord::m_SystemText);
}

void AllianceChatRecord::Construct(Engine::Optional<Engine::Ref<Alliances::AlliancePlayersCache>> members,
                                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule) {
    m_Members = std::move(members.value);
    m_GuiModule = std::move(guiModule.value);
}

void AllianceChatRecord::Show() {
    if (m_Message->isSystemMessage())
        ShowSystemMessage();
    else
        ShowPlayerMessage();
}

// A kind without a preset still shows its banner, text and age: the colours and the icon stay as
// they were, and the age falls back to the grey chat colour.
void AllianceChatRecord::ShowSystemMessage() {
    // The banner spans the whole line, its age centred on the right.
    m_Record->SetOffsetMin({0, m_Record->offsetMin().y});
    m_Record->SetOffsetMax({0, m_Record->offsetMax().y});
    auto& time = m_TimeText->rectTransform();
    time.SetAnchorMin({time.anchorMin().x, 0.5f});
    time.SetAnchorMax({time.anchorMax().x, 0.5f});
    time.SetAnchoredPosition({time.anchoredPosition().x, 0});
    time.SetSizeDelta({time.sizeDelta().x, 124.0f});

    const auto preset = AllianceChatSystemMessageGui::GetDefinition(m_Message->type());
    m_Background->gameObject().SetActive(false);
    m_SystemMessageBackground->gameObject().SetActive(true);
    if (preset) m_SystemMessageBackground->SetColor(preset->backgroundColor);
    m_PlayerIconButton->gameObject().SetActive(false);
    m_LeftSystemImage->gameObject().SetActive(true);
    if (preset) m_LeftSystemImage->SetSprite(preset->iconSpriteName);
    m_PlayerName->SetText({});
    m_OnlineIcon->SetActive(false);
    if (preset) m_SystemText->SetColor(preset->textColor);
    // Without a localization there is no template to fill, so the banner stays empty.
    m_SystemText->SetText(m_Localization ? m_Message->CreateSystemMessage(*m_Localization) : std::string());
    // The news banners are dark: their age is written in the news' own colour, dimmed.
    m_TimeText->SetColor(preset ? preset->textColor.WithAlpha(0.6f) : KelvoColors::grayChatTime());
    // The player's name and chat text are emptied, not hidden, so no words of a player's line show
    // through the banner.
    m_ChatText->SetText({});
}

void AllianceChatRecord::ShowPlayerMessage() {
    // The base fills the line first: ShowOnlineMark measures the name, so the name has to be set
    // by then.
    ChatRecord::Show();
    m_SystemMessageBackground->gameObject().SetActive(false);
    m_LeftSystemImage->gameObject().SetActive(false);
    m_SystemText->SetText({});
    ShowOnlineMark();
}

void AllianceChatRecord::ShowOnlineMark() {
    // A missing member cache or a message without an author counts as offline.
    const bool online = m_Members && m_Message->author && m_Members->IsPlayerOnline(*m_Message->author);
    m_OnlineIcon->SetActive(online);
    if (!online) return;
    const auto mark = m_OnlineIcon->GetComponent<Engine::RectTransform>();
    // The mark follows the name's measured width: a name 200 wide puts it at 140 + 200 + 18 = 358.
    // Its height in the line is kept.
    mark->SetAnchoredPosition({kNameLeft + m_PlayerName->preferredWidth() + kOnlineGap, mark->anchoredPosition().y});
}

void AllianceChatRecord::Update() {
    ChatRecord::Update();
    // The line may have no message yet when a frame runs, hence the null check.
    if (m_Message && m_Message->isSystemMessage()) CheckLinkTap();
}

void AllianceChatRecord::CheckLinkTap() {
    // A tap meant for an open dialog, or made while one is still moving, must not reach the chat
    // behind it.
    if (!m_GuiModule || !m_GuiModule->visibleDialogs.empty() || !m_GuiModule->isDialogInIdleState()) return;
    if (Engine::InputSystem::touchCount() == 0) return;
    const auto& touch = Engine::InputSystem::GetTouch(0);
    // Only the first finger counts, and only in the frame it lifts, so one tap opens one profile.
    if (touch.phase != Engine::TouchPhase::Ended) return;
    const std::string link = m_SystemText->LinkAt(touch.position);
    if (link.empty()) return;
    Engine::Log::Info("Clicked on {}", link);
    // The link names come from the message's text. An "author" link on a message without an author
    // matches neither test and opens nothing.
    if (link == "author" && m_Message->author) return OpenPlayer(*m_Message->author, m_Message->authorName());
    if (link == "byPlayer") OpenPlayer(m_Message->byPlayerId(), m_Message->byPlayerName());
}

}  // namespace Kelvo
