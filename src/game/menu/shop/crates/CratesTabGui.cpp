#include "game/menu/shop/crates/CratesTabGui.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "framework/core/pools/GuiPool.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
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
        .Field("m_List", &CratesTabGui::m_List)
        .Field("m_NoCrates", &CratesTabGui::m_NoCrates)
        .Field("m_ScrollRect", &CratesTabGui::m_ScrollRect)
        .Field("isTutorial", &CratesTabGui::isTutorial);
}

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

void CratesTabGui::Initialize() {
    GUIScreenTab::Initialize();
    FreeRecords();
    m_Stale = false;
    isTutorial = m_OpenCrateTutorial && m_OpenCrateTutorial->isRunning();
    const auto crates = m_CratesManager->data()->GetCrates(isTutorial);
    m_HeroCrateSale =
        m_SalesManager ? m_SalesManager->GetSale(Sales::SaleBonusType::HeroCrateDiscount) : Engine::Ref<Sales::Sale>();
    const auto& sale = m_HeroCrateSale;
    CrateRecord::Actions actions{[this](CrateData& crate) { ShowInfo(crate); },
                                 [this](CrateData& crate) { OpenFree(crate); },
                                 [this](CrateData& crate, int32_t row, const Engine::Ref<Sales::Sale>& crateSale) {
                                     Buy(crate, row, crateSale);
                                 }};
    if (m_Pool && m_List)
        for (const auto& crate : crates)
            if (auto record = m_Pool->Rent<CrateRecord>(&m_List->transform())) {
                record->Initialize(crate, sale, actions);
                m_Records.push_back(std::move(record));
            }
    if (m_NoCrates) m_NoCrates->SetActive(crates.empty());
}

void CratesTabGui::FreeRecords() {
    for (const auto& record : m_Records) {
        record->BeforeHide();
        if (m_Pool) m_Pool->Return(record.As<Engine::Component>());
    }
    m_Records.clear();
}

void CratesTabGui::Update() {
    // An ended sale's discount is no longer the price.
    if (m_HeroCrateSale && !m_HeroCrateSale->isActive()) m_Stale = true;
    // A purchase or claim changes counters, prices and the list; refresh once the dialogs have settled.
    if (m_Stale && m_GuiModule->isDialogInIdleState()) {
        Initialize();
        return;
    }
    for (const auto& record : m_Records) record->UpdateCountdown(false);
}

void CratesTabGui::OnCrateRequestFinished(const Engine::Ref<Tarnwick::Core::ServerAction>&) { m_Stale = true; }

void CratesTabGui::OnFreeCratesChanged() { m_Stale = true; }

void CratesTabGui::OnTutorialUpdate() { Initialize(); }

void CratesTabGui::OnCurrencyChanged(CurrencyType currency, int32_t, int32_t change, TransactionTag) {
    if (currency == CurrencyType::PrimaryEventToken && change > 0) m_Stale = true;
}

void CratesTabGui::TutorialDisableScroll() {
    if (m_ScrollRect) m_ScrollRect->SetEnabled(false);
}

Engine::Ref<Engine::RectTransform> CratesTabGui::tutorialFreeOpenButton() const {
    return m_Records.empty() ? nullptr : m_Records.front()->openFreeCrateButtonRectTransform();
}

void CratesTabGui::ShowInfo(CrateData& crate) {
    m_DialogCache->SetCrate(Engine::Ref<CrateData>(&crate));
    if (auto dialog = m_CrateInfoDialog ? m_CrateInfoDialog->Value() : nullptr)
        m_GuiModule->ShowDialog(dialog.As<Tarnwick::Core::GUIDialog>());
}

void CratesTabGui::OpenFree(CrateData& crate) {
    CrateInfoDialog::OpenFree(crate, *m_CratesManager, *m_DialogCache, m_CrateOpenDialog.get());
}

void CratesTabGui::Buy(CrateData& crate, int32_t row, const Engine::Ref<Sales::Sale>& sale) {
    CrateInfoDialog::BuyOrFindCurrency(crate, row, sale, *m_CratesManager, *m_DialogCache, *m_Wallet,
                                       m_FindCurrencyDialog.get(), m_CrateOpenDialog.get());
}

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
    FreeRecords();
}

}  // namespace Kelvo
