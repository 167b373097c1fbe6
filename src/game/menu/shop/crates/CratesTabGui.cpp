/*
 * Fills a pooled column with one record per listed crate and routes the records' taps to the crate
 * dialogs. Initialize takes the crate list and the hero crate's sale, then gives the grid GetItem
 * and FreeItem as callbacks to rent and return records. Events from the crates manager go through
 * UpdateContentAsync, which waits until no dialog is moving before it refreshes the records or
 * rebuilds the column. Update runs the countdowns and replaces an ended sale. These paths share
 * m_Crates, so a grid index refers to the list taken at the last Initialize.
 */
#include "game/menu/shop/crates/CratesTabGui.h"

#include "engine/scene/GameObject.h"
#include "engine/tasks/Wait.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "framework/core/pools/GuiPool.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/scroll/GUIPooledGrid.h"
#include "game/liveops/crates/CratesManager.h"
#include "game/liveops/sales/SalesManager.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/shop/crates/CrateInfoDialog.h"
#include "game/menu/shop/crates/CrateOpenDialog.h"
#include "game/menu/shop/crates/CrateRecord.h"
#include "game/menu/shortcuts/currency/FindCurrencyDialog.h"
#include "game/menu/tutorial/chain/GuiTutorialOpenCrate.h"
#include "game/model/heroes/HeroManager.h"
#include "game/model/wallet/Wallet.h"
#include "game/modes/campaign/CampaignManager.h"
#include "game/modes/tutorial/TutorialManager.h"
#include "game/start/profile/PlayerDetailManager.h"

namespace Kelvo {

KELVO_REGISTER(CratesTabGui);

void CratesTabGui::Describe(Engine::Type<CratesTabGui>& type) {
    type.Name("Kelvo::CratesTabGui")
        .Base<Tarnwick::Core::GUIScreenTab>()
        .Field("m_PooledGrid", &CratesTabGui::m_PooledGrid)
        .Field("m_NoCrates", &CratesTabGui::m_NoCrates)
        .Field("m_Scroll", &CratesTabGui::m_Scroll)
        .Field("isTutorial", &CratesTabGui::isTutorial);
}

// Only the crates manager, the dialog cache and the wallet are required. Without a pool the column
// gets no records, without a sales manager no sale is shown, and without a menu the three dialog
// references stay null.
void CratesTabGui::Construct(Engine::Ref<CratesManager> cratesManager, Engine::Ref<DialogCache> dialogCache,
                             Engine::Ref<Wallet> wallet, Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool,
                             Engine::Optional<Engine::Ref<Sales::SalesManager>> salesManager,
                             Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu,
                             Engine::Optional<Engine::Ref<GuiTutorialOpenCrate>> openCrateTutorial) {
    m_OpenCrateTutorial = std::move(openCrateTutorial.value);
    m_CratesManager = std::move(cratesManager);
    m_DialogCache = std::move(dialogCache);
    m_Wallet = std::move(wallet);
    m_Pool = std::move(pool.value);
    m_SalesManager = std::move(salesManager.value);
    if (menu.value) {
        m_FindCurrencyDialog = menu.value->Reference<FindCurrencyDialog>();
        m_CrateOpenDialog = menu.value->Reference<CrateOpenDialog>();
        m_CrateInfoDialog = menu.value->Reference<CrateInfoDialog>();
    }
}

namespace {

// A sale on the hero crate puts its badge on the buy buttons: every record grows to make room for it.
constexpr float kRecordHeight = 602, kSaleRecordHeight = 628;
// The foot grows by the same 26 as a record does: 628 - 602 = 52 - 26.
constexpr float kListFoot = 26, kSaleListFoot = 52;

}  // namespace

void CratesTabGui::Initialize() {
    GUIScreenTab::Initialize();
    // Set before GetCrates, which picks the list by it. UpdateContentAsync passes the stored value
    // again, so the two counts it compares come from the same kind of list.
    isTutorial = m_OpenCrateTutorial && m_OpenCrateTutorial->isRunning();
    m_Crates = m_CratesManager->data()->GetCrates(isTutorial);
    m_HeroCrateSale =
        m_SalesManager ? m_SalesManager->GetSale(Sales::SaleBonusType::HeroCrateDiscount) : Engine::Ref<Sales::Sale>();
    if (m_NoCrates) m_NoCrates->SetActive(m_Crates.empty());
    if (!m_PooledGrid) return;
    // The old records go before the height, the foot and the callbacks change, so the new column
    // is built with one set of sizes.
    m_PooledGrid->MakeEmpty();
    m_PooledGrid->SetRecordHeight(m_HeroCrateSale ? kSaleRecordHeight : kRecordHeight);
    m_PooledGrid->SetBottomRightOffset(m_HeroCrateSale ? kSaleListFoot : kListFoot);
    m_PooledGrid->Initialize(
        static_cast<int>(m_Crates.size()), [this](int index) { return GetItem(index); },
        [this](const Engine::Ref<Engine::GameObject>& item) { FreeItem(item); });
}

// A pooled record may have shown another crate before, so it gets its crate, the current sale and
// its callbacks on every rent.
Engine::Ref<Engine::GameObject> CratesTabGui::GetItem(int index) {
    if (index < 0 || static_cast<size_t>(index) >= m_Crates.size() || !m_Pool) return {};
    const auto record = m_Pool->Rent<CrateRecord>(&m_PooledGrid->transform());
    if (!record) return {};
    record->Initialize(m_Crates[static_cast<size_t>(index)], m_HeroCrateSale, RecordActions());
    return Engine::Ref<Engine::GameObject>(&record->gameObject());
}

// Returns the item under CrateRecord, the type GetItem rents; the two must change together.
void CratesTabGui::FreeItem(const Engine::Ref<Engine::GameObject>& item) {
    if (m_Pool) m_Pool->ReturnItem<CrateRecord>(item);
}

// The callbacks capture a plain this, so a record must not call them once the tab is gone.
CrateRecord::Actions CratesTabGui::RecordActions() {
    return {[this](CrateData& crate) { ShowInfo(crate); }, [this](CrateData& crate) { OpenFree(crate); },
            [this](CrateData& crate, int32_t row, const Engine::Ref<Sales::Sale>& crateSale) {
                Buy(crate, row, crateSale);
            }};
}

// Works from the stored m_Crates and fetches no new list; a grid index beyond it is skipped.
void CratesTabGui::UpdateRecords() {
    if (!m_PooledGrid) return;
    for (const auto& [index, record] : m_PooledGrid->GetActiveRecords<CrateRecord>())
        if (index >= 0 && static_cast<size_t>(index) < m_Crates.size())
            record->Initialize(m_Crates[static_cast<size_t>(index)], m_HeroCrateSale, RecordActions());
}

Engine::Task<> CratesTabGui::UpdateContentAsync() {
    // Only a weak reference lives across the waits, so the coroutine can end when the tab is
    // destroyed meanwhile.
    const Engine::Weak<CratesTabGui> self(this);
    co_await Engine::Wait::NextFrame();
    auto tab = self.Lock();
    while (tab && tab->m_GuiModule && !tab->m_GuiModule->isDialogInIdleState()) {
        // The strong reference is dropped before each wait, or a long-open dialog would keep the
        // tab alive.
        tab = {};
        co_await Engine::Wait::NextFrame();
        tab = self.Lock();
    }
    // A tab switched off during the wait has had its column emptied by OnDisable, so it is not
    // filled again here.
    if (!tab || !tab->isActiveAndEnabled()) co_return;
    // The same number of crates keeps the column and its scroll; a crate that came or went builds it anew.
    if (tab->m_CratesManager->data()->GetCrates(tab->isTutorial).size() == tab->m_Crates.size())
        tab->UpdateRecords();
    else
        tab->Initialize();
}

void CratesTabGui::Update() {
    // An ended sale's discount is no longer the price; the records' height waits for the next build.
    if (m_HeroCrateSale && !m_HeroCrateSale->isActive()) {
        // The sales manager needs no check here: Initialize gets a sale only through it, so a held
        // sale proves it is set.
        m_HeroCrateSale = m_SalesManager->GetSale(Sales::SaleBonusType::HeroCrateDiscount);
        UpdateRecords();
    }
    if (!m_PooledGrid) return;
    // Unforced, so a record redraws its text only when the shown value changes, although this runs
    // on every update.
    for (const auto& [index, record] : m_PooledGrid->GetActiveRecords<CrateRecord>()) record->UpdateCountdown(false);
}

void CratesTabGui::OnCrateRequestFinished(const Engine::Ref<Tarnwick::Core::ServerAction>&) {
    UpdateContentAsync().Forget();
}

void CratesTabGui::OnFreeCratesChanged() { UpdateContentAsync().Forget(); }

void CratesTabGui::OnTutorialUpdate() { Initialize(); }

// Only a gain refreshes the records; spending event tokens, or a change in another currency, does
// nothing here.
void CratesTabGui::OnCurrencyChanged(CurrencyType currency, int32_t, int32_t change, TransactionTag) {
    if (currency == CurrencyType::PrimaryEventToken && change > 0) UpdateRecords();
}

void CratesTabGui::TutorialDisableScroll() {
    if (m_Scroll) m_Scroll->SetEnabled(false);
}

// Searches just the grid's active records, so the result is also null while the record of index 0
// is not among them.
Engine::Ref<Engine::RectTransform> CratesTabGui::tutorialFreeOpenButton() const {
    if (!m_PooledGrid) return nullptr;
    for (const auto& [index, record] : m_PooledGrid->GetActiveRecords<CrateRecord>())
        if (index == 0) return record->openFreeCrateButtonRectTransform();
    return nullptr;
}

// The crate reaches the dialog through m_DialogCache and not as an argument, so it is set before
// the dialog is shown.
void CratesTabGui::ShowInfo(CrateData& crate) {
    m_DialogCache->SetCrate(Engine::Ref<CrateData>(&crate));
    if (auto dialog = m_CrateInfoDialog ? m_CrateInfoDialog->Value() : nullptr)
        m_GuiModule->ShowDialog(dialog.As<Tarnwick::Core::GUIDialog>());
}

void CratesTabGui::OpenFree(CrateData& crate) {
    CrateInfoDialog::OpenFree(crate, *m_CratesManager, *m_DialogCache, m_CrateOpenDialog.get());
}

// Uses the static helper of CrateInfoDialog, so a purchase follows the same path from a record as
// from there. Both dialog references may be null when Construct got no menu.
void CratesTabGui::Buy(CrateData& crate, int32_t row, const Engine::Ref<Sales::Sale>& sale) {
    CrateInfoDialog::BuyOrFindCurrency(crate, row, sale, *m_CratesManager, *m_DialogCache, *m_Wallet,
                                       m_FindCurrencyDialog.get(), m_CrateOpenDialog.get());
}

// Each handler added here is bound to this tab and has its removal in DisconnectEvents; a new
// event needs both. The base connects first and disconnects last.
void CratesTabGui::ConnectEvents() {
    GUIScreenTab::ConnectEvents();
    m_CratesManager->CrateRequestFinished.Add(this, &CratesTabGui::OnCrateRequestFinished);
    m_CratesManager->NotificationUpdated.Add(this, &CratesTabGui::OnFreeCratesChanged);
    if (m_OpenCrateTutorial) m_OpenCrateTutorial->UpdateShopScreen.Add(this, &CratesTabGui::OnTutorialUpdate);
    m_Wallet->data()->CurrencyChanged.Add(this, &CratesTabGui::OnCurrencyChanged);
}

void CratesTabGui::DisconnectEvents() {
    m_CratesManager->CrateRequestFinished.RemoveAll(this);
    m_CratesManager->NotificationUpdated.RemoveAll(this);
    if (m_OpenCrateTutorial) m_OpenCrateTutorial->UpdateShopScreen.RemoveAll(this);
    m_Wallet->data()->CurrencyChanged.Remove(this, &CratesTabGui::OnCurrencyChanged);
    GUIScreenTab::DisconnectEvents();
}

void CratesTabGui::OnDisable() {
    GUIScreenTab::OnDisable();
    // Leaves no active records for Update to count down until the column is built again.
    if (m_PooledGrid) m_PooledGrid->MakeEmpty();
}

}  // namespace Kelvo
