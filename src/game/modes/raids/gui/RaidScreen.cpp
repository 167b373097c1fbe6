#include "game/modes/raids/gui/RaidScreen.h"

#include "engine/scene/GameObject.h"
#include "engine/tasks/Wait.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/events/EventAggregator.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/references/GUIReference.h"
#include "game/liveops/sales/Sale.h"
#include "game/liveops/sales/SalesManager.h"
#include "game/menu/badges/GuiNotificationManager.h"
#include "game/menu/badges/RaidGuiNotification.h"
#include "game/menu/chrome/unlocks/GameModesUnlockData.h"
#include "game/menu/chrome/unlocks/GameModesUnlockManager.h"
#include "game/menu/dialogs/ConfirmDialog.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/hub/CampaignGameModeButton.h"
#include "game/menu/hub/EndScreensGuiManager.h"
#include "game/menu/hub/GameModeLockedDialog.h"
#include "game/menu/hub/GameModesScreen.h"
#include "game/menu/hub/Menu.h"
#include "game/menu/hub/ModeButtons.h"
#include "game/menu/hub/SocialLinksGui.h"
#include "game/menu/shortcuts/SearchForManager.h"
#include "game/menu/shortcuts/ShortcutLocationManager.h"
#include "game/modes/raids/RaidData.h"
#include "game/modes/raids/RaidManager.h"
#include "game/modes/raids/gui/RaidGui.h"
#include "game/modes/raids/gui/RaidHeroSelectOverlayGui.h"
#include "game/modes/raids/gui/RaidInfoDialog.h"
#include "game/modes/raids/gui/RaidRecordGui.h"
#include "game/modes/raids/gui/RaidRefreshDialog.h"
#include "game/modes/raids/gui/RaidResultDialog.h"
#include "game/modes/raids/gui/RaidsInfoDialog.h"
#include "game/start/ads/AdvertisementManager.h"
#include "game/start/server/missions/FinishRaidAction.h"

namespace Kelvo {

KELVO_REGISTER(RaidScreen);

void RaidScreen::Describe(Engine::Type<RaidScreen>& type) {
    using S = RaidScreen;
    type.Name("Kelvo::RaidScreen")
        .Base<Tarnwick::Core::GUIScreen>()
        .Field("m_CloseButton", &S::m_CloseButton)
        .Field("m_InfoButton", &S::m_InfoButton)
        .Field("m_RefreshButton", &S::m_RefreshButton)
        .Field("m_TimeText", &S::m_TimeText)
        .Field("m_Content", &S::m_Content)
        .Field("m_Records", &S::m_Records)
        .Field("m_Hint", &S::m_Hint)
        .Field("m_HintText", &S::m_HintText)
        .Field("m_RefreshRecord", &S::m_RefreshRecord)
        .Field("m_EmptyList", &S::m_EmptyList)
        .Field("m_Overlay", &S::m_Overlay)
        .Field("m_NewsBadge", &S::m_NewsBadge);
}

void RaidScreen::Construct(Engine::Optional<Engine::Ref<RaidManager>> raidManager,
                           Engine::Optional<Engine::Ref<Tarnwick::Core::EventAggregator>> eventAggregator,
                           Engine::Optional<Engine::Ref<GameModesUnlockManager>> unlocks,
                           Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu,
                           Engine::Optional<Engine::Ref<ShortcutLocationManager>> shortcutLocationManager,
                           Engine::Optional<Engine::Ref<SearchForManager>> searchForManager,
                           Engine::Optional<Engine::Ref<GuiNotificationManager>> notifications,
                           Engine::Optional<Engine::Ref<AdvertisementManager>> ads,
                           Engine::Optional<Engine::Ref<Sales::SalesManager>> sales) {
    m_Notifications = std::move(notifications.value);
    m_Ads = std::move(ads.value);
    m_Sales = std::move(sales.value);
    m_ShortcutLocationManager = std::move(shortcutLocationManager.value);
    m_SearchForManager = std::move(searchForManager.value);
    m_RaidManager = std::move(raidManager.value);
    m_EventAggregator = std::move(eventAggregator.value);
    m_Unlocks = std::move(unlocks.value);
    if (!menu.value) return;
    m_GameModesScreen = menu.value->Reference<GameModesScreen>();
    m_InfoDialog = menu.value->Reference<RaidInfoDialog>();
    m_ResultDialog = menu.value->Reference<RaidResultDialog>();
    m_RefreshDialog = menu.value->Reference<RaidRefreshDialog>();
    m_RaidsInfoDialog = menu.value->Reference<RaidsInfoDialog>();
}

void RaidScreen::FirstInitialize() {
    GUIScreen::FirstInitialize();
    if (std::exchange(m_Connected, true)) return;
    if (m_CloseButton) m_CloseButton->onClick.Add(this, &RaidScreen::OnCloseClicked);
    if (m_InfoButton) m_InfoButton->onClick.Add(this, &RaidScreen::OnInfoClicked);
    if (m_RefreshButton) m_RefreshButton->onClick.Add(this, &RaidScreen::OnRefreshClicked);
    if (m_RefreshRecord) m_RefreshRecord->onClick.Add(this, &RaidScreen::OnRefreshClicked);
    if (m_Overlay)
        m_Overlay->SetSelectHero([this](const Engine::Ref<Hero>& hero, const std::string& raidId, int32_t slotIndex) {
            SelectHero(hero, raidId, slotIndex);
        });
}

void RaidScreen::Initialize() {
    GUIScreen::Initialize();
    if (!m_RaidManager || !m_RaidManager->data()) return;
    const auto& data = m_RaidManager->data();
    m_FirstRaids = data->isFirstRaids() && !data->GetRaids().empty();
    UpdateTime(true);
    if (m_RefreshButton) m_RefreshButton->gameObject().SetActive(!m_FirstRaids);
    m_Data = data->GetDataForGui(!m_FirstRaids, !m_FirstRaids);
    m_Sale = m_Sales ? m_Sales->GetSale(Sales::SaleBonusType::ResettingDiscount) : nullptr;
    PlaceRows();
    UpdateNotification(nullptr);
    // The first visit after the unlock explains the mode.
    const auto unlockRecord = m_Unlocks ? m_Unlocks->data() : nullptr;
    if (unlockRecord && unlockRecord->IsScreenUnlockNotification(GameModesGui::GameMode::Raid)) {
        unlockRecord->SetUnlockAsSeen(GameModesGui::GameMode::Raid, true);
        OnInfoClicked();
    }
}

void RaidScreen::PlaceRows() {
    if (m_EmptyList) m_EmptyList->SetActive(m_Data.empty());
    float y = 0;
    size_t record = 0;
    bool hint = false;
    bool refresh = false;
    const auto place = [&y](Engine::GameObject& row, float height) {
        if (auto rect = Engine::RectTransform::Of(row)) rect->SetAnchoredPosition({0, -y});
        y += height;
    };
    const auto actions = RaidRecordGui::Actions{
        [this](const Engine::Ref<RaidSlot>& slot, const Engine::Transform& widget) { ShowOverlay(slot, widget); },
        [this](const Engine::Ref<Raid>& raid) { ShowInfo(raid); },
        [this](const Engine::Ref<Raid>& raid) { Complete(raid); }};
    for (const RaidScreenData& row : m_Data) {
        if (row.raid && record < m_Records.size() && m_Records[record]) {
            m_Records[record]->gameObject().SetActive(true);
            m_Records[record]->Initialize(row.raid, actions);
            place(m_Records[record++]->gameObject(), kRecordHeight);
        } else if (row.isHint() && m_Hint) {
            hint = true;
            if (m_HintText && localization) {
                const std::string level = Tarnwick::Core::NumberFormatting::Format(row.playerLevel);
                const std::string vip = Tarnwick::Core::NumberFormatting::Format(row.vipLevel);
                m_HintText->SetText(
                    row.playerLevel < 1 ? localization->LocalizeFormat("ID_UnlockMoreRaidsReachVipX", {vip})
                    : row.vipLevel < 1
                        ? localization->LocalizeFormat("ID_UnlockMoreRaidsReachLevelX", {level})
                        : localization->LocalizeFormat("ID_UnlockMoreRaidsReachLevelXVipY", {level, vip}));
            }
            place(*m_Hint, kHintHeight);
        } else if (row.isRefreshButton() && m_RefreshRecord) {
            refresh = true;
            place(m_RefreshRecord->gameObject(), kRefreshHeight);
        }
    }
    for (size_t i = record; i < m_Records.size(); ++i)
        if (m_Records[i]) {
            m_Records[i]->BeforeHide();
            m_Records[i]->gameObject().SetActive(false);
        }
    if (m_Hint) m_Hint->SetActive(hint);
    if (m_RefreshRecord) m_RefreshRecord->gameObject().SetActive(refresh);
    if (m_Content) m_Content->SetSizeDelta({m_Content->sizeDelta().x, y});
}

void RaidScreen::UpdateShownRecords() {
    if (!m_RaidManager) return;
    const auto rows = m_RaidManager->data()->GetDataForGui(!m_FirstRaids, !m_FirstRaids);
    if (rows.size() != m_Data.size()) {
        Initialize();
        return;
    }
    for (const auto& record : m_Records)
        if (record && record->gameObject().activeSelf()) record->Redraw();
}

void RaidScreen::SelectHero(const Engine::Ref<Hero>& hero, const std::string& raidId, int32_t slotIndex) {
    for (const RaidScreenData& row : m_Data)
        if (row.raid && row.raid->raidId() == raidId) {
            row.raid->SelectHero(hero, slotIndex);
            UpdateShownRecords();
            return;
        }
}

void RaidScreen::UpdateTime(bool forced) {
    if (!m_RaidManager || !m_TimeText || !localization) return;
    const int32_t seconds = m_RaidManager->data()->timeTillNext();
    const int32_t shown = m_FirstRaids ? -2 : RaidGui::ShownUnits(seconds);
    if (shown == m_ShownTime && !forced) return;
    m_ShownTime = shown;
    m_TimeText->SetText(
        m_FirstRaids ? std::string()
                     : localization->LocalizeFormat(
                           "ID_NewRaidsIn", {Tarnwick::Core::NumberFormatting::FormatTime(seconds, *localization)}));
}

void RaidScreen::Update() {
    UpdateTime(false);
    if (m_Sale && !m_Sale->isActive()) Initialize();
}

void RaidScreen::UpdateNotification(Engine::Ref<GuiNotification> /*changed*/) {
    if (m_NewsBadge)
        m_NewsBadge->SetActive(m_Notifications &&
                               m_Notifications->HasOtherNotification({&typeid(RaidGuiNotification)}));
}

void RaidScreen::ConnectEvents() {
    if (m_Notifications) m_Notifications->UpdateNotification.Add(this, &RaidScreen::UpdateNotification);
    if (m_Ads) m_Ads->AdStateUpdate.Add(this, &RaidScreen::UpdateShownRecords);
    if (!m_RaidManager) return;
    m_RaidManager->data()->DataLoaded.Add(this, &RaidScreen::Initialize);
    if (m_EventAggregator)
        m_Subscriptions.Add(m_EventAggregator->Subscribe<FinishRaidAction>(this, &RaidScreen::OnRaidFinished));
}

void RaidScreen::DisconnectEvents() {
    m_Subscriptions.Clear();
    if (m_Notifications) m_Notifications->UpdateNotification.RemoveAll(this);
    if (m_Ads) m_Ads->AdStateUpdate.RemoveAll(this);
    if (!m_RaidManager) return;
    m_RaidManager->data()->DataLoaded.RemoveAll(this);
    // Selections of raids not sent do not outlive the screen.
    m_RaidManager->data()->UnselectHeroes();
    if (m_Overlay) m_Overlay->Hide();
}

void RaidScreen::OnRaidFinished(const Engine::Ref<FinishRaidAction>& /*finished*/) {
    if (gameObject().activeInHierarchy()) InitializeWhenIdle().Forget();
}

Engine::Task<> RaidScreen::InitializeWhenIdle() {
    if (std::exchange(m_Initializing, true)) co_return;
    co_await Engine::Wait::NextFrame();
    co_await Engine::Wait::Until([this] { return !m_GuiModule || m_GuiModule->isDialogInIdleState(); });
    m_Initializing = false;
    if (gameObject().activeInHierarchy()) Initialize();
}

void RaidScreen::ShowOverlay(const Engine::Ref<RaidSlot>& slot, const Engine::Transform& widget) {
    if (m_Overlay) m_Overlay->Show(slot, widget.position());
}

void RaidScreen::ShowInfo(const Engine::Ref<Raid>& raid) {
    if (!m_RaidManager || !raid) return;
    m_RaidManager->raidToShow = raid->raidId();
    if (const auto dialog = m_InfoDialog ? m_InfoDialog->Value() : nullptr) m_GuiModule->ShowDialog(dialog);
}

void RaidScreen::Complete(const Engine::Ref<Raid>& raid) {
    if (!raid || !raid->Claim()) return;
    if (const auto dialog = m_ResultDialog ? m_ResultDialog->Value() : nullptr) m_GuiModule->ShowDialog(dialog);
}

void RaidScreen::OnBack() {
    if (m_Overlay && m_Overlay->isShown()) {
        m_Overlay->OnBackClickHide();
        return;
    }
    OnCloseClicked();
}

void RaidScreen::OnCloseClicked() {
    // A card search that led here goes back to where it began.
    if (m_ShortcutLocationManager && m_SearchForManager && m_ShortcutLocationManager->isSearchingForSomething())
        return m_SearchForManager->OpenSearchingScreen();
    if (const auto hub = m_GameModesScreen ? m_GameModesScreen->Value() : nullptr)
        hub->ShowScreenScrolledTo(GameModesGui::GameMode::Raid);
}

void RaidScreen::OnRefreshClicked() {
    if (const auto dialog = m_RefreshDialog ? m_RefreshDialog->Value() : nullptr) m_GuiModule->ShowDialog(dialog);
}

void RaidScreen::OnInfoClicked() {
    if (const auto dialog = m_RaidsInfoDialog ? m_RaidsInfoDialog->Value() : nullptr) m_GuiModule->ShowDialog(dialog);
}

void RaidScreen::OnDestroy() {
    if (std::exchange(m_Connected, false)) {
        if (m_CloseButton) m_CloseButton->onClick.RemoveAll(this);
        if (m_InfoButton) m_InfoButton->onClick.RemoveAll(this);
        if (m_RefreshButton) m_RefreshButton->onClick.RemoveAll(this);
        if (m_RefreshRecord) m_RefreshRecord->onClick.RemoveAll(this);
    }
    GUIScreen::OnDestroy();
}

}  // namespace Kelvo
