/*
 * Runs the player's alliance screen: the alliance's record, its chat and the buttons to its
 * activities and store. FirstInitialize connects the handlers once, Initialize resets and redraws
 * at a show, and Update polls the keyboard and watches whether the player still has an alliance.
 * Alliance updates and new chat messages redraw through Refresh and InitializeChat, which do
 * nothing while the screen is inactive. The chat panel's state lives in m_Expanded and
 * m_Expanding, shared by the tap handler, the slide and the reset in OnDisable.
 */
#include "game/social/alliances/gui/AllianceScreen.h"

#include <string>

#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/input/IScreenKeyboard.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/references/GUIReference.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/hub/CampaignGameModeButton.h"
#include "game/menu/hub/GameModeLockedDialog.h"
#include "game/menu/hub/GameModesScreen.h"
#include "game/menu/hub/Menu.h"
#include "game/menu/hub/ModeButtons.h"
#include "game/menu/hub/SocialLinksGui.h"
#include "game/menu/shop/stores/StoreDialog.h"
#include "game/model/data/alliances/AlliancePlayerData.h"
#include "game/model/energy/EnergyManager.h"
#include "game/modes/titans/gui/TitansScreen.h"
#include "game/social/alliances/activities/powerfight/gui/AlliancePowerFightScreen.h"
#include "game/social/alliances/activities/tasks/gui/AllianceTasksScreen.h"
#include "game/social/alliances/gui/AllianceInfoGuiRecord.h"
#include "game/social/alliances/gui/AllianceSearchScreen.h"
#include "game/social/alliances/manager/AllianceManager.h"
#include "game/social/alliances/model/Alliance.h"
#include "game/social/alliances/store/AllianceStore.h"
#include "game/social/chat/Chat.h"
#include "game/social/chat/ChatMessageList.h"

namespace Kelvo {

using Alliances::Alliance;
using Alliances::AllianceJoinRequestsCache;
using Alliances::AllianceManager;
using Alliances::AlliancePlayersCache;
using Alliances::IAlliancePlayer;

KELVO_REGISTER(AllianceScreen);

namespace {
/// Where the chat panel's lower edge stands: collapsed above the activity buttons, expanded over them.
constexpr float kCollapsedOffset = 580;
constexpr float kExpandedOffset = 46;
// Shared by the panel's slide and the arrow's turn, so both take equally long.
constexpr float kExpandSeconds = 0.6f;
}  // namespace

void AllianceScreen::Describe(Engine::Type<AllianceScreen>& type) {
    type.Name("Kelvo::AllianceScreen")
        .Base<Tarnwick::Core::GUIScreen>()
        .Field("m_CloseButton", &AllianceScreen::m_CloseButton)
        .Field("m_AllianceRecord", &AllianceScreen::m_AllianceRecord)
        .Field("m_ChatButton", &AllianceScreen::m_ChatButton)
        .Field("m_ChatList", &AllianceScreen::m_ChatList)
        .Field("m_ChatPart", &AllianceScreen::m_ChatPart)
        .Field("m_ChatExpandButton", &AllianceScreen::m_ChatExpandButton)
        .Field("m_ChatExpandArrow", &AllianceScreen::m_ChatExpandArrow)
        .Field("m_ChatExpandText", &AllianceScreen::m_ChatExpandText)
        .Field("m_ChatEmpty", &AllianceScreen::m_ChatEmpty)
        .Field("m_TitansButton", &AllianceScreen::m_TitansButton)
        .Field("m_TasksButton", &AllianceScreen::m_TasksButton)
        .Field("m_PowerFightButton", &AllianceScreen::m_PowerFightButton)
        .Field("m_AllianceShopButton", &AllianceScreen::m_AllianceShopButton);
}

// Each dependency may be absent, so the methods that use them check first. The menu gives
// references to the other screens, whose Value is asked for at the tap rather than here.
void AllianceScreen::Construct(Engine::Optional<Engine::Ref<AllianceManager>> alliances,
                               Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu,
                               Engine::Optional<Engine::Ref<Chat>> chat,
                               Engine::Optional<Engine::Ref<Tarnwick::Core::IScreenKeyboard>> keyboard,
                               Engine::Optional<Engine::Ref<DialogCache>> dialogCache,
                               Engine::Optional<Engine::Ref<Alliances::AllianceStore>> store) {
    // Copied before the move below hands the menu to the base class; the references further down
    // still need it.
    const auto guiMenu = menu.value;
    GUIScreen::Construct(std::move(menu));
    m_Alliances = std::move(alliances.value);
    m_Chat = std::move(chat.value);
    m_Keyboard.Use(std::move(keyboard.value));
    m_DialogCache = std::move(dialogCache.value);
    m_Store = std::move(store.value);
    if (guiMenu) {
        m_SearchScreen = guiMenu->Reference<AllianceSearchScreen>();
        m_GameModesScreen = guiMenu->Reference<GameModesScreen>();
        m_TitansScreen = guiMenu->Reference<TitansScreen>();
        m_TasksScreen = guiMenu->Reference<AllianceTasksScreen>();
        m_PowerFightScreen = guiMenu->Reference<AlliancePowerFightScreen>();
        m_StoreDialog = guiMenu->Reference<StoreDialog>();
    }
}

// The flag keeps a repeated call from adding the handlers twice. The close, chat and expand
// buttons must exist, while the activity and shop buttons are optional.
void AllianceScreen::FirstInitialize() {
    GUIScreen::FirstInitialize();
    if (m_Connected) return;
    m_CloseButton->onClick.Add(this, &AllianceScreen::OnClose);
    m_ChatButton->onClick.Add(this, &AllianceScreen::OnChatButton);
    m_ChatExpandButton->onClick.Add(this, &AllianceScreen::OnChatExpandClicked);
    if (m_TitansButton) m_TitansButton->onClick.Add(this, &AllianceScreen::OnTitansButton);
    if (m_TasksButton) m_TasksButton->onClick.Add(this, &AllianceScreen::OnTasksButton);
    if (m_PowerFightButton) m_PowerFightButton->onClick.Add(this, &AllianceScreen::OnPowerFightButton);
    if (m_AllianceShopButton) m_AllianceShopButton->onClick.Add(this, &AllianceScreen::OnShopButton);
    // A refresh that brings a new emblem, name or level shows at once.
    if (m_Alliances) m_Alliances->AllianceUpdated.Add(this, &AllianceScreen::Refresh);
    // The message and its channel are ignored: whatever channel it came in, the list is read anew
    // from the player's own alliance channel.
    if (m_Chat)
        m_Chat->NewMessageInChannel.Add(
            this, [this](const std::string&, const Engine::Ref<KelvoChatMessage>&) { InitializeChat(); });
    m_Connected = true;
}

// SetChatExpand places the panel without a slide before Refresh fills the record and the chat.
void AllianceScreen::Initialize() {
    GUIScreen::Initialize();
    m_Keyboard.Clear();
    SetChatExpand();
    Refresh();
}

void AllianceScreen::Update() {
    // Polled before the alliance check, which can leave the method early.
    CheckKeyboard();
    // The growing or shrinking view keeps the newest lines in it.
    if (m_Expanding) m_ChatList->ScrollToEnd();
    // Set each frame, so the chat button follows the subscription to the alliance's channel
    // without an event of its own.
    m_ChatButton->gameObject().SetActive(m_Chat && m_Chat->isSubscribed(channel()));
    // A player without an alliance (never in one, left, or removed) goes on to the
    // search once the show is over.
    if (m_Alliances && m_Alliances->isInAlliance()) return;
    // Waiting for the idle state keeps the search from being asked for while a screen change is
    // still running. The check runs again each frame until the search can be shown.
    if (m_GuiModule && m_GuiModule->isScreenStateMachineInIdleState()) ShowSearch();
}

// Also runs from AllianceUpdated, which can fire while the screen is hidden or just after the
// player has left; both cases end here. An update missed while hidden is made up for by the
// Refresh in Initialize.
void AllianceScreen::Refresh() {
    if (!gameObject().activeInHierarchy() || !m_Alliances || !m_Alliances->isInAlliance()) return;
    m_AllianceRecord->Initialize(m_Alliances->data()->alliance());
    InitializeChat();
}

// The alliance's id names its chat channel. Without an alliance the result is empty, so callers
// need not check the membership before they read data().
std::string AllianceScreen::channel() const {
    return m_Alliances && m_Alliances->isInAlliance() ? m_Alliances->data()->alliance()->id() : std::string();
}

void AllianceScreen::InitializeChat() {
    if (!gameObject().activeInHierarchy() || !m_Chat) return;
    auto heard = m_Chat->GetMessages(channel());
    // Must come before the list is shown, since the next line moves the messages away.
    m_ChatEmpty->gameObject().SetActive(heard.empty());
    m_ChatList->Show(std::move(heard));
}

// Puts the panel, arrow, button and text straight into the state of m_Expanded. The running tweens
// are stopped first, as they would otherwise go on moving the panel and the arrow. The flag and
// the button are reset here too, so that a slide cut short leaves neither the scrolling on nor the
// button locked.
void AllianceScreen::SetChatExpand() {
    Engine::Tweens::KillOf(m_ChatPart.get());
    Engine::Tweens::KillOf(&m_ChatExpandArrow->transform());
    m_Expanding = false;
    m_ChatExpandButton->SetInteractable(true);
    // Expanded at once reaches the panel's very bottom; after the slide it stops a little above it.
    m_ChatPart->SetOffsetMin({m_ChatPart->offsetMin().x, m_Expanded ? 0.0f : kCollapsedOffset});
    m_ChatExpandArrow->transform().SetLocalEulerAngles({0, 0, m_Expanded ? 180.0f : 0.0f});
    if (localization) m_ChatExpandText->SetText(localization->Localize(m_Expanded ? "ID_Collapse" : "ID_Expand"));
}

// m_Expanded changes at the start of the slide, so it already names the target while the panel
// moves. The button is locked until the end, so a second tap cannot turn the state round midway.
void AllianceScreen::OnChatExpandClicked() {
    m_Expanded = !m_Expanded;
    m_Expanding = true;
    m_ChatExpandButton->SetInteractable(false);
    Engine::RectTransform* part = m_ChatPart.get();
    Engine::Transform* arrow = &m_ChatExpandArrow->transform();
    // The start angle is the opposite of the target, as m_Expanded has already changed: an
    // expanding panel turns the arrow from 0 to 180, a collapsing one from 180 to 0.
    Engine::Tween::To(
        arrow, [this] { return m_Expanded ? 0.0f : 180.0f; },
        [arrow](float angle) { arrow->SetLocalEulerAngles({0, 0, angle}); }, m_Expanded ? 180.0f : 0.0f,
        kExpandSeconds);
    // The lower edge starts from where it stands, so expanding after a reset slides it from 580 to
    // 46 and collapsing takes it back to 580. The horizontal offset is read again at each step and
    // kept.
    Engine::Tween::To(
        part, [part] { return part->offsetMin().y; },
        [part](float bottom) { part->SetOffsetMin({part->offsetMin().x, bottom}); },
        m_Expanded ? kExpandedOffset : kCollapsedOffset, kExpandSeconds)
        .OnComplete([this] {
            // Update stops scrolling once the flag is cleared, so one last scroll follows for the
            // panel's final size. The button's text changes only now, when the slide is over.
            m_Expanding = false;
            m_ChatList->ScrollToEnd();
            m_ChatExpandButton->SetInteractable(true);
            if (localization)
                m_ChatExpandText->SetText(localization->Localize(m_Expanded ? "ID_Collapse" : "ID_Expand"));
        });
}

void AllianceScreen::OnDisable() {
    // A hide, also in the middle of the slide, leaves the panel collapsed for the next show.
    if (m_AllianceRecord) m_AllianceRecord->BeforeHide();
    // Must precede SetChatExpand, which reads it to choose the panel's place.
    m_Expanded = false;
    SetChatExpand();
    GUIScreen::OnDisable();
}

// Only opens the keyboard, with the longest allowed message taken from the alliance constants; the
// written line is picked up later by CheckKeyboard.
void AllianceScreen::OnChatButton() {
    if (!m_Alliances) return;
    m_Keyboard.Open(m_Alliances->Constant(AllianceManager::Ids::allianceChatMessageMaxChar));
}

// Run each frame from Update. Poll gives a line only when there is one to send, and without a chat
// that line is dropped.
void AllianceScreen::CheckKeyboard() {
    if (const auto line = m_Keyboard.Poll(); line && m_Chat) m_Chat->SendChatMessage(channel(), *line, true);
}

// Uses the GUI module unchecked; Update, its caller, has tested it.
void AllianceScreen::ShowSearch() {
    if (const auto search = m_SearchScreen ? m_SearchScreen->Value() : nullptr) m_GuiModule->ShowScreen(search);
}

void AllianceScreen::OnTasksButton() {
    if (const auto tasks = m_TasksScreen ? m_TasksScreen->Value() : nullptr) m_GuiModule->ShowScreen(tasks);
}

void AllianceScreen::OnPowerFightButton() {
    if (const auto screen = m_PowerFightScreen ? m_PowerFightScreen->Value() : nullptr) m_GuiModule->ShowScreen(screen);
}

void AllianceScreen::OnTitansButton() {
    if (const auto titans = m_TitansScreen ? m_TitansScreen->Value() : nullptr) m_GuiModule->ShowScreen(titans);
}

// Without the dialog, the cache or the store nothing opens, and the cache stays unchanged.
void AllianceScreen::OnShopButton() {
    const auto dialog = m_StoreDialog ? m_StoreDialog->Value() : nullptr;
    if (!dialog || !m_DialogCache || !m_Store) return;
    // The dialog is shown without a store as argument, so the cache has to hold the store and the
    // switching flag before ShowDialog.
    m_DialogCache->SetStoreData(Engine::Ref<IStoreData>(m_Store.get()));
    // The alliance store opens among the other stores, so the player may look through them.
    m_DialogCache->SetCanChangeStore(true);
    m_GuiModule->ShowDialog(dialog.As<Tarnwick::Core::GUIDialog>());
}

// Leads to the game modes screen, whichever screen the player came from.
void AllianceScreen::OnClose() {
    if (const auto hub = m_GameModesScreen ? m_GameModesScreen->Value() : nullptr) m_GuiModule->ShowScreen(hub);
}

// Mirrors FirstInitialize: the flag skips the removal when nothing was connected, as the close,
// chat and expand buttons are used unchecked. The chat and the alliance manager are held by
// reference and may outlive the screen, so their handlers, which point to it, have to go as well.
// A handler added in FirstInitialize needs its removal here.
void AllianceScreen::OnDestroy() {
    if (m_Connected) {
        m_CloseButton->onClick.RemoveAll(this);
        m_ChatButton->onClick.RemoveAll(this);
        m_ChatExpandButton->onClick.RemoveAll(this);
        if (m_TitansButton) m_TitansButton->onClick.RemoveAll(this);
        if (m_TasksButton) m_TasksButton->onClick.RemoveAll(this);
        if (m_PowerFightButton) m_PowerFightButton->onClick.RemoveAll(this);
        if (m_AllianceShopButton) m_AllianceShopButton->onClick.RemoveAll(this);
        if (m_Chat) m_Chat->NewMessageInChannel.RemoveAll(this);
        if (m_Alliances) m_Alliances->AllianceUpdated.RemoveAll(this);
    }
    GUIScreen::OnDestroy();
}

}  // namespace Kelvo
