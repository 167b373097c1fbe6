#include "game/social/alliances/gui/AllianceScreen.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/core/input/IScreenKeyboard.h"
#include "framework/core/pools/GuiPool.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/references/GUIReference.h"
#include "game/menu/badges/GuiNotificationManager.h"
#include "game/menu/dialogs/ConfirmDialog.h"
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
#include "game/model/heroes/HeroManager.h"
#include "game/model/records/alliances/KelvoAlliancePlayerDetailDataRaw.h"
#include "game/modes/titans/gui/TitansScreen.h"
#include "game/social/alliances/activities/powerfight/gui/AlliancePowerFightScreen.h"
#include "game/social/alliances/activities/tasks/gui/AllianceTasksScreen.h"
#include "game/social/alliances/badges/AllianceCardBadges.h"
#include "game/social/alliances/detail/AllianceDetailScreen.h"
#include "game/social/alliances/dialogs/AllianceMemberManageDialog.h"
#include "game/social/alliances/dialogs/AllianceNoticeDialogs.h"
#include "game/social/alliances/gui/AllianceMemberGuiRecord.h"
#include "game/social/alliances/gui/AllianceSearchScreen.h"
#include "game/social/alliances/levels/AllianceLevelDialog.h"
#include "game/social/alliances/manage/AllianceManageScreen.h"
#include "game/social/alliances/manager/AllianceManager.h"
#include "game/social/alliances/members/AlliancePlayersCache.h"
#include "game/social/alliances/model/Alliance.h"
#include "game/social/alliances/model/AllianceCountryGui.h"
#include "game/social/alliances/model/AllianceEmblemGui.h"
#include "game/social/alliances/model/AllianceLevel.h"
#include "game/social/alliances/model/IAlliancePlayer.h"
#include "game/social/alliances/requests/AllianceJoinRequestsCache.h"
#include "game/social/alliances/store/AllianceStore.h"
#include "game/social/chat/Chat.h"
#include "game/social/chat/ChatMessageList.h"
#include "game/start/login/PlayerManager.h"
#include "game/start/profile/PreloadedNameCharactersManager.h"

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
constexpr float kExpandSeconds = 0.6f;
}  // namespace

void AllianceScreen::Describe(Engine::Type<AllianceScreen>& type) {
    type.Name("Kelvo::AllianceScreen")
        .Base<Tarnwick::Core::GUIScreen>()
        .Field("m_CloseButton", &AllianceScreen::m_CloseButton)
        .Field("m_LeaveButton", &AllianceScreen::m_LeaveButton)
        .Field("m_Name", &AllianceScreen::m_Name)
        .Field("m_Level", &AllianceScreen::m_Level)
        .Field("m_Emblem", &AllianceScreen::m_Emblem)
        .Field("m_Banner", &AllianceScreen::m_Banner)
        .Field("m_Flag", &AllianceScreen::m_Flag)
        .Field("m_LevelProgress", &AllianceScreen::m_LevelProgress)
        .Field("m_Members", &AllianceScreen::m_Members)
        .Field("m_Power", &AllianceScreen::m_Power)
        .Field("m_Online", &AllianceScreen::m_Online)
        .Field("m_OnlineLoading", &AllianceScreen::m_OnlineLoading)
        .Field("m_ChatButton", &AllianceScreen::m_ChatButton)
        .Field("m_ChatList", &AllianceScreen::m_ChatList)
        .Field("m_ChatPart", &AllianceScreen::m_ChatPart)
        .Field("m_ChatExpandButton", &AllianceScreen::m_ChatExpandButton)
        .Field("m_ChatExpandArrow", &AllianceScreen::m_ChatExpandArrow)
        .Field("m_ChatExpandText", &AllianceScreen::m_ChatExpandText)
        .Field("m_ChatEmpty", &AllianceScreen::m_ChatEmpty)
        .Field("m_MembersButton", &AllianceScreen::m_MembersButton)
        .Field("m_MembersButtonLabel", &AllianceScreen::m_MembersButtonLabel)
        .Field("m_ChatPanel", &AllianceScreen::m_ChatPanel)
        .Field("m_MembersPanel", &AllianceScreen::m_MembersPanel)
        .Field("m_MemberList", &AllianceScreen::m_MemberList)
        .Field("m_MemberTemplate", &AllianceScreen::m_MemberTemplate)
        .Field("m_MembersStatus", &AllianceScreen::m_MembersStatus)
        .Field("m_TitansButton", &AllianceScreen::m_TitansButton)
        .Field("m_TasksButton", &AllianceScreen::m_TasksButton)
        .Field("m_PowerFightButton", &AllianceScreen::m_PowerFightButton)
        .Field("m_AllianceShopButton", &AllianceScreen::m_AllianceShopButton)
        .Field("m_ManageButton", &AllianceScreen::m_ManageButton)
        .Field("m_LevelButton", &AllianceScreen::m_LevelButton)
        .Field("m_ManageNotification", &AllianceScreen::m_ManageNotification)
        .Field("m_CardBadge", &AllianceScreen::m_CardBadge)
        .Field("m_DetailButton", &AllianceScreen::m_DetailButton);
}

void AllianceScreen::Construct(Engine::Optional<Engine::Ref<AllianceManager>> alliances,
                               Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu,
                               Engine::Optional<Engine::Ref<Chat>> chat,
                               Engine::Optional<Engine::Ref<Tarnwick::Core::IScreenKeyboard>> keyboard,
                               Engine::Optional<Engine::Ref<AlliancePlayersCache>> members,
                               Engine::Optional<Engine::Ref<AllianceJoinRequestsCache>> requests,
                               Engine::Optional<Engine::Ref<DialogCache>> dialogCache,
                               Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool,
                               Engine::Optional<Engine::Ref<Alliances::AllianceStore>> store,
                               Engine::Optional<Engine::Ref<GuiNotificationManager>> notifications) {
    const auto guiMenu = menu.value;
    GUIScreen::Construct(std::move(menu));
    m_Alliances = std::move(alliances.value);
    m_Chat = std::move(chat.value);
    m_Keyboard.Use(std::move(keyboard.value));
    m_PlayersCache = std::move(members.value);
    m_RequestsCache = std::move(requests.value);
    m_DialogCache = std::move(dialogCache.value);
    m_Pool = std::move(pool.value);
    m_Store = std::move(store.value);
    m_Notifications = std::move(notifications.value);
    if (guiMenu) {
        m_SearchScreen = guiMenu->Reference<AllianceSearchScreen>();
        m_GameModesScreen = guiMenu->Reference<GameModesScreen>();
        m_TitansScreen = guiMenu->Reference<TitansScreen>();
        m_TasksScreen = guiMenu->Reference<AllianceTasksScreen>();
        m_PowerFightScreen = guiMenu->Reference<AlliancePowerFightScreen>();
        m_StoreDialog = guiMenu->Reference<StoreDialog>();
        m_ManageScreen = guiMenu->Reference<AllianceManageScreen>();
        m_DetailScreen = guiMenu->Reference<AllianceDetailScreen>();
        m_MemberDialog = guiMenu->Reference<AllianceMemberManageDialog>();
        m_LeaveDialog = guiMenu->Reference<AllianceLeaveConfirmDialog>();
        m_LevelDialog = guiMenu->Reference<AllianceLevelDialog>();
    }
}

void AllianceScreen::FirstInitialize() {
    GUIScreen::FirstInitialize();
    if (m_Connected) return;
    m_CloseButton->onClick.Add(this, &AllianceScreen::OnClose);
    m_LeaveButton->onClick.Add(this, &AllianceScreen::OnLeave);
    m_ChatButton->onClick.Add(this, &AllianceScreen::OnChatButton);
    m_ChatExpandButton->onClick.Add(this, &AllianceScreen::OnChatExpandClicked);
    m_MembersButton->onClick.Add(this, &AllianceScreen::OnMembersButton);
    if (m_TitansButton) m_TitansButton->onClick.Add(this, &AllianceScreen::OnTitansButton);
    if (m_TasksButton) m_TasksButton->onClick.Add(this, &AllianceScreen::OnTasksButton);
    if (m_PowerFightButton) m_PowerFightButton->onClick.Add(this, &AllianceScreen::OnPowerFightButton);
    if (m_AllianceShopButton) m_AllianceShopButton->onClick.Add(this, &AllianceScreen::OnShopButton);
    m_ManageButton->onClick.Add(this, &AllianceScreen::OnManage);
    m_LevelButton->onClick.Add(this, &AllianceScreen::OnLevel);
    if (m_DetailButton) m_DetailButton->onClick.Add(this, &AllianceScreen::OnDetail);
    if (m_Alliances) m_Alliances->AllianceUpdated.Add(this, &AllianceScreen::Refresh);
    if (m_Alliances) m_Alliances->DebugLevelChanged.Add(this, &AllianceScreen::Refresh);
    if (m_PlayersCache) m_PlayersCache->MembersUpdated.Add(this, &AllianceScreen::ShowMembers);
    if (m_PlayersCache) m_PlayersCache->MembersUpdated.Add(this, &AllianceScreen::ShowOnline);
    // A rank changed on a card shows in the list at once.
    if (m_Alliances) m_Alliances->ManagementChange.Add(this, &AllianceScreen::ShowMembers);
    if (m_RequestsCache) m_RequestsCache->RequestsUpdated.Add(this, &AllianceScreen::ShowManageButton);
    if (m_Notifications) m_Notifications->UpdateNotification.Add(this, &AllianceScreen::OnBadgeChanged);
    if (m_Chat)
        m_Chat->NewMessageInChannel.Add(
            this, [this](const std::string&, const Engine::Ref<KelvoChatMessage>&) { ShowChat(); });
    m_Connected = true;
}

void AllianceScreen::Initialize() {
    GUIScreen::Initialize();
    m_Keyboard.Clear();
    SetChatExpand();
    ShowMembersPanel(false);
    Refresh();
}

void AllianceScreen::Update() {
    CheckKeyboard();
    // The growing or shrinking view keeps the newest lines in it.
    if (m_Expanding) m_ChatList->ScrollToEnd();
    m_ChatButton->gameObject().SetActive(m_Chat && m_Chat->isSubscribed(channel()));
    // A player without an alliance (never in one, left, or removed) goes on to the
    // search once the show is over.
    if (m_Alliances && m_Alliances->isInAlliance()) return;
    if (m_GuiModule && m_GuiModule->isScreenStateMachineInIdleState()) ShowSearch();
}

void AllianceScreen::Refresh() {
    if (!gameObject().activeInHierarchy() || !m_Alliances || !m_Alliances->isInAlliance()) return;
    const Alliance& alliance = *m_Alliances->data()->alliance();
    m_Name->SetText(alliance.nameWithTag());
    if (m_Emblem) m_Emblem->SetSprite(AllianceEmblemGui::GetTexture(alliance.icon()));
    if (m_Banner) m_Banner->SetSprite(AllianceEmblemGui::GetBanner(alliance.icon()));
    if (m_Flag) m_Flag->SetSprite(AllianceCountryGui::GetTexture(alliance.country()));
    const auto level = alliance.currentLevel();
    m_Level->SetText(std::to_string(level ? level->number : 1));
    if (m_LevelProgress) m_LevelProgress->SetFillAmount(alliance.currentLevelExperienceProgress());
    m_Members->SetText(std::to_string(alliance.memberCount()) + "/" + std::to_string(alliance.maxMembers()));
    m_Power->SetText(Tarnwick::Core::NumberFormatting::Format(alliance.alliancePower()));
    ShowChat();
    ShowOnline();
    ShowManageButton();
    ShowCardBadge();
}

void AllianceScreen::ShowOnline() {
    if (!m_Online || !m_PlayersCache || !localization || !gameObject().activeInHierarchy()) return;
    if (!m_Alliances || !m_Alliances->isInAlliance()) return;
    const int32_t online = m_PlayersCache->onlinePlayers();
    if (m_OnlineLoading) m_OnlineLoading->SetActive(online < 1);
    const int32_t all = m_Alliances->data()->alliance()->memberCount();
    m_Online->SetText(
        online < 1 ? std::string()
                   : localization->LocalizeFormat("ID_OnlineXY", {Tarnwick::Core::NumberFormatting::Format(online),
                                                                  Tarnwick::Core::NumberFormatting::Format(all)}));
}

std::string AllianceScreen::channel() const {
    return m_Alliances && m_Alliances->isInAlliance() ? m_Alliances->data()->alliance()->id() : std::string();
}

void AllianceScreen::ShowChat() {
    if (!gameObject().activeInHierarchy() || !m_Chat) return;
    auto heard = m_Chat->GetMessages(channel());
    m_ChatEmpty->gameObject().SetActive(heard.empty());
    m_ChatList->Show(std::move(heard));
}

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

void AllianceScreen::OnChatExpandClicked() {
    m_Expanded = !m_Expanded;
    m_Expanding = true;
    m_ChatExpandButton->SetInteractable(false);
    Engine::RectTransform* part = m_ChatPart.get();
    Engine::Transform* arrow = &m_ChatExpandArrow->transform();
    Engine::Tween::To(
        arrow, [this] { return m_Expanded ? 0.0f : 180.0f; },
        [arrow](float angle) { arrow->SetLocalEulerAngles({0, 0, angle}); }, m_Expanded ? 180.0f : 0.0f,
        kExpandSeconds);
    Engine::Tween::To(
        part, [part] { return part->offsetMin().y; },
        [part](float bottom) { part->SetOffsetMin({part->offsetMin().x, bottom}); },
        m_Expanded ? kExpandedOffset : kCollapsedOffset, kExpandSeconds)
        .OnComplete([this] {
            m_Expanding = false;
            m_ChatList->ScrollToEnd();
            m_ChatExpandButton->SetInteractable(true);
            if (localization)
                m_ChatExpandText->SetText(localization->Localize(m_Expanded ? "ID_Collapse" : "ID_Expand"));
        });
}

void AllianceScreen::OnDisable() {
    // A hide, also in the middle of the slide, leaves the panel collapsed for the next show.
    m_Expanded = false;
    SetChatExpand();
    GUIScreen::OnDisable();
}

void AllianceScreen::OnChatButton() {
    if (!m_Alliances) return;
    m_Keyboard.Open(m_Alliances->Constant(AllianceManager::Ids::allianceChatMessageMaxChar));
}

void AllianceScreen::CheckKeyboard() {
    if (const auto line = m_Keyboard.Poll(); line && m_Chat) m_Chat->SendChatMessage(channel(), *line, true);
}

void AllianceScreen::OnMembersButton() { ShowMembersPanel(!m_MembersShown); }

void AllianceScreen::ShowMembersPanel(bool shown) {
    m_MembersShown = shown;
    m_ChatPanel->SetActive(!shown);
    m_MembersPanel->SetActive(shown);
    if (localization)
        m_MembersButtonLabel->SetText(localization->Localize(shown ? "ID_AllianceShowChat" : "ID_AllianceShowMembers"));
    ShowMembers();
    // A hidden list gave its lines back.
    if (!shown) ShowChat();
}

void AllianceScreen::ShowMembers() {
    ClearMembers();
    if (!m_MembersShown || !gameObject().activeInHierarchy() || !localization) return;
    const auto members = m_PlayersCache && m_Alliances && m_Alliances->isInAlliance()
                             ? m_PlayersCache->GetSortedAllianceMembers(m_Alliances->data()->alliance()->id(), false)
                             : std::nullopt;
    // Until the list comes, the panel says it is on its way; the cache announces it.
    m_MembersStatus->gameObject().SetActive(!members);
    m_MembersStatus->SetText(localization->Localize("ID_AllianceMembersLoading"));
    if (!members) return;
    for (const auto& member : *members) {
        if (!member) continue;
        auto row = Engine::Instantiate(m_MemberTemplate->gameObject(), &m_MemberList->transform());
        row->SetActive(true);
        row->GetComponent<AllianceMemberGuiRecord>()->Bind(
            member, *localization,
            [this](Engine::Ref<IAlliancePlayer> clicked) { OpenMemberCard(std::move(clicked)); });
        m_MemberRows.push_back(row);
    }
}

void AllianceScreen::ClearMembers() {
    for (const auto& row : m_MemberRows) Engine::Destroy(*row);
    m_MemberRows.clear();
}

void AllianceScreen::OpenMemberCard(Engine::Ref<IAlliancePlayer> member) {
    const auto dialog = m_MemberDialog ? m_MemberDialog->Value() : nullptr;
    if (!dialog || !m_DialogCache || !member) return;
    m_DialogCache->SetAllianceMember(std::move(member));
    m_GuiModule->ShowDialog(dialog.As<Tarnwick::Core::GUIDialog>());
}

void AllianceScreen::ShowManageButton() {
    if (!gameObject().activeInHierarchy()) return;
    const bool manages = m_Alliances && m_Alliances->isInAlliance() && m_Alliances->data()->canAccessSettings();
    m_ManageButton->gameObject().SetActive(manages);
    m_ManageNotification->SetActive(manages && m_RequestsCache && !m_RequestsCache->GetJoinRequests(true).empty());
}

void AllianceScreen::ShowCardBadge() {
    if (m_CardBadge) m_CardBadge->SetActive(m_Notifications && AllianceCardBadges::AnyOn(*m_Notifications));
}

void AllianceScreen::OnBadgeChanged(Engine::Ref<GuiNotification> changed) {
    if (gameObject().activeInHierarchy() && AllianceCardBadges::Concerns(changed)) ShowCardBadge();
}

void AllianceScreen::OnLevel() {
    if (const auto dialog = m_LevelDialog ? m_LevelDialog->Value() : nullptr)
        m_GuiModule->ShowDialog(dialog.As<Tarnwick::Core::GUIDialog>());
}

void AllianceScreen::OnManage() {
    if (const auto manage = m_ManageScreen ? m_ManageScreen->Value() : nullptr) manage->ShowManageScreen();
}

void AllianceScreen::OnDetail() {
    if (const auto detail = m_DetailScreen ? m_DetailScreen->Value() : nullptr) m_GuiModule->ShowScreen(detail);
}

void AllianceScreen::OnLeave() {
    if (!m_Alliances || !m_Alliances->isInAlliance()) return;
    const auto confirm = m_LeaveDialog ? m_LeaveDialog->Value() : nullptr;
    if (!confirm) return;
    confirm->ShowDialog([this](bool leave) {
        if (leave && m_Alliances) m_Alliances->LeaveAlliance();
    });
}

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

void AllianceScreen::OnShopButton() {
    const auto dialog = m_StoreDialog ? m_StoreDialog->Value() : nullptr;
    if (!dialog || !m_DialogCache || !m_Store) return;
    m_DialogCache->SetStoreData(Engine::Ref<IStoreData>(m_Store.get()));
    // The alliance store opens among the other stores, so the player may look through them.
    m_DialogCache->SetCanChangeStore(true);
    m_GuiModule->ShowDialog(dialog.As<Tarnwick::Core::GUIDialog>());
}

void AllianceScreen::OnClose() {
    if (const auto hub = m_GameModesScreen ? m_GameModesScreen->Value() : nullptr) m_GuiModule->ShowScreen(hub);
}

void AllianceScreen::OnDestroy() {
    if (m_Connected) {
        m_CloseButton->onClick.RemoveAll(this);
        m_LeaveButton->onClick.RemoveAll(this);
        m_ChatButton->onClick.RemoveAll(this);
        m_ChatExpandButton->onClick.RemoveAll(this);
        m_MembersButton->onClick.RemoveAll(this);
        if (m_TitansButton) m_TitansButton->onClick.RemoveAll(this);
        if (m_TasksButton) m_TasksButton->onClick.RemoveAll(this);
        if (m_PowerFightButton) m_PowerFightButton->onClick.RemoveAll(this);
        if (m_AllianceShopButton) m_AllianceShopButton->onClick.RemoveAll(this);
        m_ManageButton->onClick.RemoveAll(this);
        m_LevelButton->onClick.RemoveAll(this);
        if (m_DetailButton) m_DetailButton->onClick.RemoveAll(this);
        if (m_PlayersCache) m_PlayersCache->MembersUpdated.RemoveAll(this);
        if (m_RequestsCache) m_RequestsCache->RequestsUpdated.RemoveAll(this);
        if (m_Notifications) m_Notifications->UpdateNotification.RemoveAll(this);
        if (m_Chat) m_Chat->NewMessageInChannel.RemoveAll(this);
        if (m_Alliances) {
            m_Alliances->AllianceUpdated.RemoveAll(this);
            m_Alliances->DebugLevelChanged.RemoveAll(this);
            m_Alliances->ManagementChange.RemoveAll(this);
        }
    }
    GUIScreen::OnDestroy();
}

}  // namespace Kelvo
