/*
 * Shows one of three deal stores at a time, picked by m_Index, and keeps its rows, title, restock
 * countdown and badges current. A tap on a bottom button or a SetTab call changes the index, then
 * InitializeDeals puts that store's records in m_Data and lets the pooled grid ask GetItem for
 * rows by position in it. Price and deal events rebind the active rows from the same m_Data, and
 * notification events redraw the badges. These listeners live between ConnectEvents and
 * DisconnectEvents, and m_Connected also gates the countdown in Update.
 */
#include "game/menu/shop/deals/DealsTabGui.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiParticles.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/core/formatting/TimeTools.h"
#include "framework/core/pools/GuiPool.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/scroll/GUIPooledGrid.h"
#include "game/liveops/deals/DealsManager.h"
#include "game/liveops/store/KelvoIAPManager.h"
#include "game/menu/badges/GuiNotificationManager.h"
#include "game/menu/badges/LaterGuiNotifications.h"
#include "game/menu/presets/KelvoColors.h"
#include "game/menu/shop/deals/DealButtonGui.h"
#include "game/menu/shop/deals/DealRowRecordGui.h"
#include "game/menu/shortcuts/ShortcutLocationManager.h"

namespace Kelvo {

KELVO_REGISTER(DealsTabGui);

void DealsTabGui::Describe(Engine::Type<DealsTabGui>& type) {
    using T = DealsTabGui;
    type.Name("Kelvo::DealsTabGui")
        .Base<Tarnwick::Core::GUIScreenTab>()
        .Field("m_Title", &T::m_Title)
        .Field("m_Subtitle", &T::m_Subtitle)
        .Field("m_TitleGlow", &T::m_TitleGlow)
        .Field("m_DotParticle", &T::m_DotParticle)
        .Field("m_PooledGrid", &T::m_PooledGrid)
        .Field("m_BottomButtons", &T::m_BottomButtons);
}

void DealsTabGui::Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool,
                            Engine::Optional<Engine::Ref<DealsManager>> dealsManager,
                            Engine::Optional<Engine::Ref<KelvoIAPManager>> iapManager,
                            Engine::Optional<Engine::Ref<GuiNotificationManager>> notifications,
                            Engine::Optional<Engine::Ref<ShortcutLocationManager>> shortcuts) {
    m_Pool = std::move(pool.value);
    m_DealsManager = std::move(dealsManager.value);
    m_KelvoIapManager = std::move(iapManager.value);
    m_GuiNotificationManager = std::move(notifications.value);
    m_ShortcutLocationManager = std::move(shortcuts.value);
}

void DealsTabGui::FirstInitialize() {
    GUIScreenTab::FirstInitialize();
    // The order is the meaning of m_Index: 0 daily, 1 weekly, 2 monthly. RemainingSeconds and
    // SetBadges rely on the same order, and button i opens store i, so m_BottomButtons has to
    // follow it too.
    m_GuiData = {TabData{"ID_DailyDeals", KelvoColors::dailyDeals()},
                 TabData{"ID_WeeklyDeals", KelvoColors::weeklyDeals()},
                 TabData{"ID_MonthlyDeals", KelvoColors::monthlyDeals()}};
    // The index is captured by value, so each button keeps its own number after the loop ends. The
    // listener is registered under this, which is how OnDestroy finds and removes it.
    for (size_t i = 0; i < m_BottomButtons.size(); ++i)
        if (m_BottomButtons[i] && m_BottomButtons[i]->button())
            m_BottomButtons[i]->button()->onClick.Add(this,
                                                      [this, index = static_cast<int>(i)] { OnStoreClicked(index); });
}

void DealsTabGui::OnDestroy() {
    for (const auto& button : m_BottomButtons)
        if (button && button->button()) button->button()->onClick.RemoveAll(this);
    GUIScreenTab::OnDestroy();
}

void DealsTabGui::OnStoreClicked(int index) {
    // The index is set first because InitializeDeals and RemainingSeconds both read it.
    m_Index = index;
    InitializeDeals();
    // Forced, because two stores can give the same count: 10800 seconds in units of 3600 and
    // 259200 seconds in units of 86400 are both 3, and an unforced call would leave the former
    // store's text standing.
    UpdateTime(RemainingSeconds(), true);
    for (size_t i = 0; i < m_BottomButtons.size(); ++i)
        if (m_BottomButtons[i]) m_BottomButtons[i]->Animate(static_cast<int>(i) == m_Index);
}

void DealsTabGui::SetTab(int index) {
    // On the open tab the choice shows at once, as a tap on its button would; otherwise at the next show.
    if (isActiveAndEnabled()) return OnStoreClicked(index);
    m_Index = index;
}

// m_Index is not reset when the tab is hidden, so it opens again on the store chosen last, or on
// the one SetTab stored meanwhile.
void DealsTabGui::Initialize() {
    GUIScreenTab::Initialize();
    UpdateTime(RemainingSeconds(), true);
    InitializeDeals();
    for (size_t i = 0; i < m_BottomButtons.size(); ++i)
        if (m_BottomButtons[i]) m_BottomButtons[i]->Initialize(static_cast<int>(i) == m_Index);
    SetBadges();
}

void DealsTabGui::InitializeDeals() {
    // The clamp keeps the array access in bounds: -1 reads entry 0 and 5 reads entry 2.
    const TabData& tab = m_GuiData[static_cast<size_t>(std::clamp(m_Index, 0, 2))];
    if (m_Title && localization) m_Title->SetText(localization->Localize(tab.locId));
    // The store sets the hue, while the glow keeps the alpha it already has.
    if (m_TitleGlow) m_TitleGlow->SetColor(tab.glowColor.WithAlpha(m_TitleGlow->color().a));
    if (m_DotParticle) m_DotParticle->SetColor(tab.glowColor);
    m_Data = m_DealsManager ? m_DealsManager->data()->guiData()[static_cast<size_t>(std::clamp(m_Index, 0, 2))]
                            : std::vector<Engine::Ref<DealRecordData>>{};
    if (!m_PooledGrid) return;
    // The former store's rows go back before new ones are asked for, and with no deals the grid
    // simply stays empty. m_Data is already replaced here, which is fine because FreeItem works
    // from the item alone.
    m_PooledGrid->MakeEmpty();
    if (!m_Data.empty())
        m_PooledGrid->Initialize(
            static_cast<int>(m_Data.size()), [this](int index) { return GetItem(index); },
            [this](const Engine::Ref<Engine::GameObject>& item) { FreeItem(item); });
}

Engine::Ref<Engine::GameObject> DealsTabGui::GetItem(int index) {
    // An empty ref tells the grid there is no row for this position. The bounds check must come
    // before m_Data is indexed below.
    if (index < 0 || index >= static_cast<int>(m_Data.size()) || !m_Pool || !m_PooledGrid) return {};
    auto row = m_Pool->Rent<DealRowRecordGui>(&m_PooledGrid->transform());
    if (!row) return {};
    row->Initialize(*m_Data[static_cast<size_t>(index)]);
    return Engine::Ref<Engine::GameObject>(&row->gameObject());
}

// Counterpart of the Rent in GetItem: the row type has to be the same in both.
void DealsTabGui::FreeItem(const Engine::Ref<Engine::GameObject>& item) {
    if (m_Pool) m_Pool->ReturnItem<DealRowRecordGui>(item);
}

// Rebinds the rows in place, without a trip through the pool. The record list itself is taken anew
// only in InitializeDeals, and a row whose index lies outside m_Data is left as it is.
void DealsTabGui::UpdateRecords() {
    if (!m_PooledGrid) return;
    for (const auto& [index, row] : m_PooledGrid->GetActiveRecords<DealRowRecordGui>())
        if (index >= 0 && index < static_cast<int>(m_Data.size())) row->Initialize(*m_Data[static_cast<size_t>(index)]);
}

int DealsTabGui::RemainingSeconds() const {
    if (!m_DealsManager) return 0;
    const auto& data = *m_DealsManager->data();
    if (m_Index == 1) return data.weeklyTimeRemaining();
    if (m_Index == 2) return data.monthlyTimeRemaining();
    // Index 0 ends here, as does any value other than 1 and 2.
    return data.dailyTimeRemaining();
}

void DealsTabGui::UpdateTime(int remainingSeconds, bool forced) {
    // Counts whole units of time: with a unit of 3600, 7500 seconds give 2. Update calls this each
    // frame, so the text is formatted again only when the count changes or the caller forces it.
    const int value = remainingSeconds / Tarnwick::Core::TimeTools::GetRelevantSeconds(remainingSeconds);
    if (value == m_Time && !forced) return;
    m_Time = value;
    if (m_Subtitle && localization)
        m_Subtitle->SetText(localization->LocalizeFormat(
            "ID_DealsRestockInX", {Tarnwick::Core::NumberFormatting::FormatTime(remainingSeconds, *localization)}));
}

void DealsTabGui::Update() {
    if (m_Connected) UpdateTime(RemainingSeconds(), false);
}

void DealsTabGui::SetBadges() {
    if (!m_DealsManager) return;
    const auto& data = *m_DealsManager->data();
    const bool badges[] = {data.hasDailyNotification(), data.hasWeeklyNotification(), data.hasMonthlyNotification()};
    // The bound of 3 protects the badges array should the tab have more buttons than stores.
    for (size_t i = 0; i < m_BottomButtons.size() && i < 3; ++i)
        if (m_BottomButtons[i]) m_BottomButtons[i]->SetNotification(badges[i]);
}

void DealsTabGui::OnNotificationChanged(Engine::Ref<GuiNotification> notification) {
    // An empty notification refreshes the badges as well; one of another type is ignored.
    if (!notification || notification.As<DealsGuiNotification>()) SetBadges();
}

// The flag is not looked at: the rows are rebound whichever value it has.
void DealsTabGui::OnPricesUpdated(bool) { UpdateRecords(); }

void DealsTabGui::ConnectEvents() {
    GUIScreenTab::ConnectEvents();
    if (m_KelvoIapManager) m_KelvoIapManager->PricesUpdated.Add(this, &DealsTabGui::OnPricesUpdated);
    if (m_DealsManager) m_DealsManager->DealsUpdated.Add(this, &DealsTabGui::UpdateRecords);
    if (m_GuiNotificationManager)
        m_GuiNotificationManager->UpdateNotification.Add(this, &DealsTabGui::OnNotificationChanged);
    m_Connected = true;
}

void DealsTabGui::DisconnectEvents() {
    // Clearing the flag while testing it makes the removal run once per connect; a repeated call
    // goes straight to the base class.
    if (std::exchange(m_Connected, false)) {
        if (m_KelvoIapManager) m_KelvoIapManager->PricesUpdated.Remove(this, &DealsTabGui::OnPricesUpdated);
        if (m_DealsManager) m_DealsManager->DealsUpdated.Remove(this, &DealsTabGui::UpdateRecords);
        if (m_GuiNotificationManager)
            m_GuiNotificationManager->UpdateNotification.Remove(this, &DealsTabGui::OnNotificationChanged);
    }
    GUIScreenTab::DisconnectEvents();
}

void DealsTabGui::OnDisable() {
    // Rows return to the pool before their records are dropped. The next Initialize fills both
    // again through InitializeDeals.
    if (m_PooledGrid) m_PooledGrid->MakeEmpty();
    m_Data.clear();
    if (m_ShortcutLocationManager) m_ShortcutLocationManager->SetSearchingForNothing();
    GUIScreenTab::OnDisable();
}

}  // namespace Kelvo
