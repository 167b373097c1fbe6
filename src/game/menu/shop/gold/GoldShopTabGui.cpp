/*
 * Lays out one list of rows from the daily-gold looks, the store's packs and the free-gold card,
 * and lets a pooled table ask for a record, its size and its return by row index. m_Data is what
 * those callbacks share, so it has to be complete before the table is initialized. Events then
 * take one of two ways: a change that keeps the rows refreshes the active records in place, while
 * one that may alter them lays the whole list again. The VIP header works from its own copy of
 * level, points and limits, which tweens move towards the manager's data.
 */
#include "game/menu/shop/gold/GoldShopTabGui.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "framework/core/pools/GuiPool.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/scroll/GUIPooledTable.h"
#include "game/liveops/dailygold/DailyGoldManager.h"
#include "game/liveops/sales/Sale.h"
#include "game/liveops/sales/SalesManager.h"
#include "game/liveops/store/GoldStore.h"
#include "game/liveops/store/GoldStoreItem.h"
#include "game/liveops/store/KelvoIAPManager.h"
#include "game/menu/shop/gold/DailyGoldGuiRecord.h"
#include "game/menu/shop/gold/FreeGoldGuiRecord.h"
#include "game/menu/shop/gold/GoldGuiRecord.h"
#include "game/menu/shop/gold/GoldRecordData.h"
#include "game/menu/shop/gold/GoldStoreItemLook.h"
#include "game/menu/shop/vip/VipInfoDialog.h"
#include "game/menu/shop/vip/VipPointsText.h"
#include "game/menu/widgets/ScaledTextImageBackground.h"
#include "game/menu/widgets/VipBadge.h"
#include "game/menu/widgets/sales/SuperSaleTimerGui.h"
#include "game/model/data/core/VipData.h"
#include "game/model/vip/VipManager.h"

namespace Kelvo {

KELVO_REGISTER(GoldShopTabGui);

namespace {
// The pulse time covers one way of the level number's scaling; with its two yoyo loops the whole
// pulse takes 0.6 seconds.
constexpr float kPointsSeconds = 1, kLevelPulseSeconds = 0.3f, kPointsIconGap = 15;
}  // namespace

// Names the members that come from outside the code, the widgets and the look definitions. The
// managers are absent because Construct sets them, and the row list and VIP numbers because they
// are worked out at run time.
void GoldShopTabGui::Describe(Engine::Type<GoldShopTabGui>& type) {
    using T = GoldShopTabGui;
    type.Name("Kelvo::GoldShopTabGui")
        .Base<Tarnwick::Core::GUIScreenTab>()
        .Field("m_LookDefinitions", &T::m_LookDefinitions)
        .Field("m_VipButton", &T::m_VipButton)
        .Field("m_VipLevelHeader", &T::m_VipLevelHeader)
        .Field("m_VipBackground", &T::m_VipBackground)
        .Field("m_VipLevelText", &T::m_VipLevelText)
        .Field("m_VipPointsIcon", &T::m_VipPointsIcon)
        .Field("m_VipProgressText", &T::m_VipProgressText)
        .Field("m_VipBar", &T::m_VipBar)
        .Field("m_ScrollRectTransform", &T::m_ScrollRectTransform)
        .Field("m_PooledTable", &T::m_PooledTable)
        .Field("m_SuperSaleTimerGui", &T::m_SuperSaleTimerGui);
}

// Any dependency may be missing: its reference then stays empty, and the methods that use it check
// first and leave their part of the tab out.
void GoldShopTabGui::Construct(Engine::Optional<Engine::Ref<VipManager>> vipManager,
                               Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool,
                               Engine::Optional<Engine::Ref<GoldStore>> goldStore,
                               Engine::Optional<Engine::Ref<Sales::SalesManager>> salesManager,
                               Engine::Optional<Engine::Ref<KelvoIAPManager>> iapManager,
                               Engine::Optional<Engine::Ref<DailyGoldManager>> dailyGoldManager,
                               Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu) {
    // Keeps a reference to the dialog, not the dialog itself; OnVipClicked asks for its value at
    // the moment of the click.
    if (menu.value) m_VipInfoDialog = menu.value->Reference<VipInfoDialog>();
    m_VipManager = std::move(vipManager.value);
    m_Pool = std::move(pool.value);
    m_GoldStore = std::move(goldStore.value);
    m_SalesManager = std::move(salesManager.value);
    m_KelvoIapManager = std::move(iapManager.value);
    m_DailyGoldManager = std::move(dailyGoldManager.value);
}

// The click handler is tied to the tab's lifetime and is taken off in OnDestroy, unlike the
// manager events, which ConnectEvents and DisconnectEvents add and remove.
void GoldShopTabGui::FirstInitialize() {
    if (m_VipButton) m_VipButton->onClick.Add(this, &GoldShopTabGui::OnVipClicked);
}

void GoldShopTabGui::OnDestroy() {
    // The tweens' callbacks hold a bare pointer to this tab, so none may outlive it.
    KillTweens();
    if (m_VipButton) m_VipButton->onClick.Remove(this, &GoldShopTabGui::OnVipClicked);
    GUIScreenTab::OnDestroy();
}

void GoldShopTabGui::OnDisable() {
    // Every record goes back to the pool; the subscriptions end with the tab's hide.
    if (m_PooledTable) m_PooledTable->MakeEmpty();
    // This can stop the points halfway through a run. That does no lasting harm, because
    // InitializeVip copies the true values from the data again.
    KillTweens();
    GUIScreenTab::OnDisable();
}

// Tweens that ended by themselves stay in the list until this call, hence the check for active
// ones before killing.
void GoldShopTabGui::KillTweens() {
    for (auto& tween : m_Tweens)
        if (tween.IsActive()) tween.Kill();
    m_Tweens.clear();
}

// With no dialog reference, or a reference without a value, the click does nothing.
void GoldShopTabGui::OnVipClicked() {
    if (const auto dialog = m_VipInfoDialog ? m_VipInfoDialog->Value() : nullptr)
        m_GuiModule->ShowDialog(dialog.As<Tarnwick::Core::GUIDialog>());
}

// The order matters. Record width and sale are settled before the table is initialized, since
// ItemSize and GetItem use them. The table is emptied before the rows are replaced, because its
// active records still answer to the old indices.
void GoldShopTabGui::Initialize() {
    GUIScreenTab::Initialize();
    InitializeVip();
    if (m_ScrollRectTransform) m_WidthForRecord = m_ScrollRectTransform->size().x;
    m_GoldBonusSale = m_SalesManager ? m_SalesManager->GetSale(Sales::SaleBonusType::GoldStoreBonus) : nullptr;
    if (m_PooledTable) m_PooledTable->MakeEmpty();
    BuildRecords();
    if (m_PooledTable)
        m_PooledTable->Initialize(
            static_cast<int>(m_Data.size()), [this](int index) { return GetItem(index); },
            [this](const Engine::Ref<Engine::GameObject>& item) { FreeItem(item); },
            [this](int index) { return ItemSize(index); });
    SetSaleLook();
}

// The order of the pushes is the order on screen. With two daily looks and six packs, rows 0 and 1
// are daily cards, 2 to 7 are packs and 8 is the free-gold card. That last row needs no manager,
// so the list has at least one row.
void GoldShopTabGui::BuildRecords() {
    m_Data.clear();
    if (m_DailyGoldManager)
        for (const auto state : m_DailyGoldManager->GetCurrentLook())
            m_Data.push_back(Engine::New<GoldDailyGoldRecordData>(state));
    if (m_GoldStore)
        for (const auto& item : m_GoldStore->storeItems()) m_Data.push_back(Engine::New<GoldStoreItemRecordData>(item));
    m_Data.push_back(Engine::New<GoldFreeGoldRecordData>());
}

// Switches the timer and the list's top edge together, so that the list makes room exactly when
// the timer is there. Called on every Initialize and again when a sale ends.
void GoldShopTabGui::SetSaleLook() {
    const bool sale = m_GoldBonusSale != nullptr;
    if (m_SuperSaleTimerGui) {
        m_SuperSaleTimerGui->gameObject().SetActive(sale);
        if (sale) m_SuperSaleTimerGui->Initialize(*m_GoldBonusSale);
    }
    // Only the top edge moves, by 130 units between the two looks; the right edge keeps its
    // offset, so the record width measured in Initialize still holds.
    if (m_ScrollRectTransform)
        m_ScrollRectTransform->SetOffsetMax({m_ScrollRectTransform->offsetMax().x, sale ? kSaleListTop : kListTop});
}

// Turns a row into a rented record by the row's type. An index out of range, a missing pool or
// table, a failed rent or a row of another type gives an empty reference.
Engine::Ref<Engine::GameObject> GoldShopTabGui::GetItem(int index) {
    if (index < 0 || index >= static_cast<int>(m_Data.size()) || !m_Pool || !m_PooledTable) return {};
    const auto& data = m_Data[static_cast<size_t>(index)];
    Engine::Transform* parent = &m_PooledTable->transform();
    if (const auto pack = data.As<GoldStoreItemRecordData>()) {
        auto record = m_Pool->Rent<GoldGuiRecord>(parent);
        if (!record) return {};
        // A rented record may have shown another row before, so it is filled from its row on every
        // rent, with the sale held at that moment.
        record->Initialize(pack->item, m_LookDefinitions, m_GoldBonusSale);
        return Engine::Ref<Engine::GameObject>(&record->gameObject());
    }
    if (const auto daily = data.As<GoldDailyGoldRecordData>()) {
        auto record = m_Pool->Rent<DailyGoldGuiRecord>(parent);
        if (!record) return {};
        record->Initialize(daily->state);
        return Engine::Ref<Engine::GameObject>(&record->gameObject());
    }
    if (data.As<GoldFreeGoldRecordData>()) {
        auto record = m_Pool->Rent<FreeGoldGuiRecord>(parent);
        if (!record) return {};
        record->Initialize();
        return Engine::Ref<Engine::GameObject>(&record->gameObject());
    }
    return {};
}

// The table hands back a plain game object, so the pool is given the record types it may be. They
// must match the ones GetItem rents: a new kind of row needs its record added in both places.
void GoldShopTabGui::FreeItem(const Engine::Ref<Engine::GameObject>& item) {
    if (m_Pool) m_Pool->ReturnItem<GoldGuiRecord, DailyGoldGuiRecord, FreeGoldGuiRecord>(item);
}

// The gap is counted into the row's own size. A pack takes 420 + 36 = 456 units, a daily card in
// its Details look 410 + 36 = 446 and in another look 276 + 36 = 312. An index out of range takes
// no room.
Engine::Vector2 GoldShopTabGui::ItemSize(int index) const {
    if (index < 0 || index >= static_cast<int>(m_Data.size())) return {0, 0};
    return {m_WidthForRecord, m_Data[static_cast<size_t>(index)]->height() + kRecordGap};
}

// Fills the active records again from their rows without touching m_Data or the table's sizes. It
// therefore suits changes of price, sale or card state, but not a change in the number or height
// of rows; those need Rebuild.
void GoldShopTabGui::UpdateRecords() {
    if (!m_PooledTable) return;
    for (const auto& [index, record] : m_PooledTable->GetActiveRecords<GoldGuiRecord>()) {
        const auto pack = index >= 0 && index < static_cast<int>(m_Data.size())
                              ? m_Data[static_cast<size_t>(index)].As<GoldStoreItemRecordData>()
                              : nullptr;
        // An index that no longer leads to a pack row gives the record a null pack, whereas the
        // daily records below are left as they were in that case.
        record->Initialize(pack ? pack->item : nullptr, m_LookDefinitions, m_GoldBonusSale);
    }
    for (const auto& [index, record] : m_PooledTable->GetActiveRecords<DailyGoldGuiRecord>()) {
        const auto daily = index >= 0 && index < static_cast<int>(m_Data.size())
                               ? m_Data[static_cast<size_t>(index)].As<GoldDailyGoldRecordData>()
                               : nullptr;
        if (daily) record->Initialize(daily->state);
    }
    for (const auto& [index, record] : m_PooledTable->GetActiveRecords<FreeGoldGuiRecord>()) record->Initialize();
}

// An inactive tab skips the work.
void GoldShopTabGui::Rebuild() {
    if (isActiveAndEnabled()) Initialize();
}

void GoldShopTabGui::OnDailyGoldClaimed(bool) {
    // On the plan's last day the plans come back, or yesterday's missed portion stays: the list is laid anew.
    const auto& data = m_DailyGoldManager->data();
    if (data->isLastDay() && data->claimedYesterday()) return Rebuild();
    for (const auto& row : m_Data)
        if (const auto daily = row.As<GoldDailyGoldRecordData>();
            daily && daily->state == DailyGoldManager::State::Claim)
            daily->state = DailyGoldManager::State::Claimed;
    UpdateRecords();
}

// Watches for the end of the sale already held. With none held it returns at once, and a sale is
// next looked up by Initialize.
void GoldShopTabGui::Update() {
    // A bonus sale that ends while the tab is open takes its timer and its marks with it.
    if (!m_GoldBonusSale || m_GoldBonusSale->isActive()) return;
    // The manager is asked again instead of the sale just being dropped, so another gold bonus
    // sale that it returns takes over the timer and the marks.
    m_GoldBonusSale = m_SalesManager ? m_SalesManager->GetSale(Sales::SaleBonusType::GoldStoreBonus) : nullptr;
    SetSaleLook();
    UpdateRecords();
}

// Copies the VIP state and shows it at once, without a tween. The copies matter later:
// OnPointsChanged compares the level with m_VipLevelNumber, and AnimatePointsTo starts from
// m_VipPoints.
void GoldShopTabGui::InitializeVip() {
    const auto data = m_VipManager ? m_VipManager->data() : nullptr;
    if (!data) return;
    m_VipLevelNumber = data->displayLevelNumber();
    m_VipPoints = data->points();
    m_VipMaxPoints = data->currentMaxPoints();
    m_VipPreviousMaxPoints = data->previousMaxPoints();
    if (m_VipPreviousMaxPoints == m_VipMaxPoints) {
        Engine::Log::Error("Same vip points for two levels {} and {}", m_VipLevelNumber, m_VipLevelNumber - 1);
        // Equal limits would leave the bar a span of zero. With both at 500, the lower one becomes
        // -1 and the span 501, so AnimatePointsTo can still divide by it.
        m_VipPreviousMaxPoints = -1;
    }
    if (m_VipLevelHeader && localization) m_VipLevelHeader->SetText(localization->Localize("ID_VIPLevel"));
    VipBadge::Show(m_VipBackground.get(), m_VipLevelText.get(), m_VipLevelNumber);
    SetVipPointsText();
    if (m_VipBar) m_VipBar->SetValue(data->progress(), false);
}

// Shows the copied points, not the manager's, so the text can follow a running tween step by step.
void GoldShopTabGui::SetVipPointsText() {
    const auto data = m_VipManager ? m_VipManager->data() : nullptr;
    if (!m_VipProgressText || !data) return;
    auto& rect = *m_VipProgressText->GetComponent<Engine::RectTransform>();
    // At the highest level there is no next limit to count towards: with a maximum of 10, level 9
    // shows points and icon, level 10 the message alone.
    const bool below = m_VipLevelNumber < data->maxDisplayLevel();
    if (m_VipPointsIcon) m_VipPointsIcon->SetActive(below);
    if (below) {
        VipPointsText::Show(*m_VipProgressText, m_VipPointsIcon.get(), m_VipPoints, m_VipMaxPoints, kPointsIconGap);
        return;
    }
    const std::string reached = localization ? localization->Localize("ID_MaxVipLevelReached") : std::string();
    // Centred on its own, with no icon beside it.
    m_VipProgressText->SetText("<color=#FED42D>" + reached + "</color>");
    rect.SetAnchoredPosition({0, rect.anchoredPosition().y});
}

// Runs the shown points to the given number, starting from whatever is shown when the tween reads
// it. Each step sets the number, the bar and the text together, so they agree.
void GoldShopTabGui::AnimatePointsTo(int finalNumber, float dur) {
    m_Tweens.push_back(Engine::Tween::To(
                           this, [this] { return static_cast<float>(m_VipPoints); },
                           [this](float value) {
                               m_VipPoints = static_cast<int>(value);
                               // The bar counts within the current level only. With limits 100 and
                               // 300, 150 points give (150 - 100) / (300 - 100) = 0.25. The limits
                               // are read at every step, so they must be switched before a run for
                               // a new level begins.
                               const float span = static_cast<float>(m_VipMaxPoints - m_VipPreviousMaxPoints);
                               if (m_VipBar && span != 0)
                                   m_VipBar->SetValue(static_cast<float>(m_VipPoints - m_VipPreviousMaxPoints) / span,
                                                      false);
                               SetVipPointsText();
                           },
                           static_cast<float>(finalNumber), dur)
                           .SetUpdate(true));
}

// Compares the data's level with the copied one to tell a plain gain from a new level. Say the old
// level runs from 100 to 300, the new one from 300 to 600, and the points go from 280 to 330: the
// first run goes to 300 and fills the bar, the second goes from 300 to 330 and ends at 30 / 300 =
// 0.1.
void GoldShopTabGui::OnPointsChanged() {
    const auto data = m_VipManager ? m_VipManager->data() : nullptr;
    if (!data) return;
    if (data->displayLevelNumber() == m_VipLevelNumber) return AnimatePointsTo(data->points(), kPointsSeconds);
    // A new level: the bar fills to its end first, then starts again from nothing.
    AnimatePointsTo(m_VipMaxPoints, kPointsSeconds);
    // AnimatePointsTo has just pushed its tween, so the last one in the list is the run to the old
    // limit.
    m_Tweens.back().OnComplete([this] {
        // The data is read afresh when the bar is full, so points gained during the first run
        // count as well. After a jump of several levels the bar goes straight to the newest one.
        const auto vip = m_VipManager->data();
        m_VipLevelNumber = vip->displayLevelNumber();
        m_VipMaxPoints = vip->currentMaxPoints();
        m_VipPreviousMaxPoints = vip->previousMaxPoints();
        // The second run starts from the shown points, so they are put at the new level's lower
        // limit, where the bar stands at zero.
        m_VipPoints = m_VipPreviousMaxPoints;
        if (m_VipBar) m_VipBar->SetValue(0, false);
        AnimatePointsTo(vip->points(), kPointsSeconds);
    });
}

// Updates the badge but leaves m_VipLevelNumber alone. If it stored the new level, OnPointsChanged
// would see no difference and run the points on against the old limits.
void GoldShopTabGui::OnVipLevelUp(int, int) {
    if (!m_VipManager || !m_VipManager->data()) return;
    VipBadge::Show(m_VipBackground.get(), m_VipLevelText.get(), m_VipManager->data()->displayLevelNumber());
    if (!m_VipLevelText) return;
    // The second, backward loop brings the number back from 1.1 to the scale it started with.
    m_Tweens.push_back(Engine::UiTweens::ScaleTo(m_VipLevelText->transform(), {1.1f, 1.1f, 1.1f}, kLevelPulseSeconds)
                           .SetLoops(2, Engine::LoopType::Yoyo)
                           .SetUpdate(true));
}

// Takes over the new level directly, with no filling bar or pulse.
void GoldShopTabGui::OnDebugLevelChanged(int, int) { InitializeVip(); }

// Refreshes the records whether or not the update succeeded.
void GoldShopTabGui::OnPricesUpdated(bool) { UpdateRecords(); }

// A claim of the day's gold goes to its own handler, which may get by with a refresh. Yesterday's
// claim and a purchase of daily gold may change which cards there are, so they rebuild the list.
void GoldShopTabGui::ConnectEvents() {
    if (const auto data = m_VipManager ? m_VipManager->data() : nullptr) {
        data->VipLevelUp.Add(this, &GoldShopTabGui::OnVipLevelUp);
        data->DebugLevelChanged.Add(this, &GoldShopTabGui::OnDebugLevelChanged);
        data->PointsChanged.Add(this, &GoldShopTabGui::OnPointsChanged);
    }
    if (m_KelvoIapManager) m_KelvoIapManager->PricesUpdated.Add(this, &GoldShopTabGui::OnPricesUpdated);
    if (m_GoldStore) m_GoldStore->GoldInApPPurchaseFinished.Add(this, &GoldShopTabGui::UpdateRecords);
    if (m_DailyGoldManager) {
        m_DailyGoldManager->ClaimedReward.Add(this, &GoldShopTabGui::OnDailyGoldClaimed);
        m_DailyGoldManager->ClaimedYesterdayReward.Add(this, &GoldShopTabGui::Rebuild);
        m_DailyGoldManager->PurchasedInAp.Add(this, &GoldShopTabGui::Rebuild);
    }
    m_Connected = true;
}

// Mirrors ConnectEvents, so an event added there has to be removed here too. The exchange lets it
// run once per connection: a call without a connection, or a second one, does nothing.
void GoldShopTabGui::DisconnectEvents() {
    if (!std::exchange(m_Connected, false)) return;
    if (const auto data = m_VipManager ? m_VipManager->data() : nullptr) {
        data->VipLevelUp.Remove(this, &GoldShopTabGui::OnVipLevelUp);
        data->DebugLevelChanged.Remove(this, &GoldShopTabGui::OnDebugLevelChanged);
        data->PointsChanged.Remove(this, &GoldShopTabGui::OnPointsChanged);
    }
    if (m_KelvoIapManager) m_KelvoIapManager->PricesUpdated.Remove(this, &GoldShopTabGui::OnPricesUpdated);
    if (m_GoldStore) m_GoldStore->GoldInApPPurchaseFinished.Remove(this, &GoldShopTabGui::UpdateRecords);
    if (m_DailyGoldManager) {
        m_DailyGoldManager->ClaimedReward.Remove(this, &GoldShopTabGui::OnDailyGoldClaimed);
        m_DailyGoldManager->ClaimedYesterdayReward.Remove(this, &GoldShopTabGui::Rebuild);
        m_DailyGoldManager->PurchasedInAp.Remove(this, &GoldShopTabGui::Rebuild);
    }
}

}  // namespace Kelvo
