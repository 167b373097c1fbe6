/*
 * Draws the current growth fund from the manager's data and redraws it as that data changes.
 * Initialize is the hub: it picks the fund, sets the header, shows either the purchase or the
 * purchased part and fills one pooled row per tier. StateChanged runs all of that again, while
 * PricesUpdated refreshes the price alone. The header and row methods count on Initialize having
 * set m_Fund, which the close button clears. m_ShownRecords decides whether rows are refilled in
 * place or built anew.
 */
#include "game/menu/offers/growthfund/GrowthFundDialog.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/core/pools/GuiPool.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/scroll/GUIPooledGrid.h"
#include "game/liveops/growthfunds/GrowthFundTier.h"
#include "game/liveops/growthfunds/GrowthFundsManager.h"
#include "game/liveops/growthfunds/IGrowthFundObjective.h"
#include "game/liveops/store/KelvoIAPManager.h"
#include "game/menu/dialogs/ConfirmDialog.h"
#include "game/menu/offers/OfferBuying.h"
#include "game/menu/offers/growthfund/GrowthFundRewardGuiRecord.h"
#include "game/menu/presets/KelvoColors.h"
#include "game/menu/widgets/Sunburst.h"

namespace Kelvo {

KELVO_REGISTER(GrowthFundDialog);

using Tarnwick::Core::NumberFormatting;

void GrowthFundDialog::Describe(Engine::Type<GrowthFundDialog>& type) {
    using D = GrowthFundDialog;
    type.Name("Kelvo::GrowthFundDialog")
        .Base<Tarnwick::Core::GUIDialog>()
        .Field("m_SackSunburst", &D::m_SackSunburst)
        .Field("m_SackGlow", &D::m_SackGlow)
        .Field("m_SackImage", &D::m_SackImage)
        .Field("m_NoAdsBanner", &D::m_NoAdsBanner)
        .Field("m_SubTitle", &D::m_SubTitle)
        .Field("m_PurchasePart", &D::m_PurchasePart)
        .Field("m_VipPart", &D::m_VipPart)
        .Field("m_VipGetText", &D::m_VipGetText)
        .Field("m_VipPointsIcon", &D::m_VipPointsIcon)
        .Field("m_VipPointsText", &D::m_VipPointsText)
        .Field("m_PurchaseButton", &D::m_PurchaseButton)
        .Field("m_PriceText", &D::m_PriceText)
        .Field("m_PriceLoading", &D::m_PriceLoading)
        .Field("m_PurchasedPart", &D::m_PurchasedPart)
        .Field("m_ObjectivesPooledGrid", &D::m_ObjectivesPooledGrid)
        .Field("m_CloseButton", &D::m_CloseButton);
}

// A dependency that was not supplied stays null here; the methods below test each one before use,
// so the dialog then simply does less.
void GrowthFundDialog::Construct(Engine::Optional<Engine::Ref<GrowthFundsManager>> growthFundsManager,
                                 Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool,
                                 Engine::Optional<Engine::Ref<KelvoIAPManager>> iapManager,
                                 Engine::Optional<Engine::Ref<ConfirmDialog>> confirmDialog) {
    m_GrowthFundsManager = std::move(growthFundsManager.value);
    m_Pool = std::move(pool.value);
    m_KelvoIapManager = std::move(iapManager.value);
    m_ConfirmDialog = std::move(confirmDialog.value);
}

void GrowthFundDialog::Show() {
    // A count of 0 cannot match a fund that has tiers, so the next InitializeRows builds the grid
    // anew instead of refilling rows from an earlier showing. The reset precedes the base call so
    // that it already holds for whatever that call sets off.
    m_ShownRecords = 0;
    GUIDialog::Show();
}

// The click listeners last from here until OnDestroy, unlike the manager events, which come and go
// with ConnectEvents and DisconnectEvents.
void GrowthFundDialog::FirstInitialize() {
    GUIDialog::FirstInitialize();
    if (m_PurchaseButton) m_PurchaseButton->onClick.Add(this, &GrowthFundDialog::OnPurchaseClicked);
    if (m_CloseButton) m_CloseButton->onClick.Add(this, &GrowthFundDialog::OnCloseClicked);
}

void GrowthFundDialog::OnDestroy() {
    if (m_PurchaseButton) m_PurchaseButton->onClick.RemoveAll(this);
    if (m_CloseButton) m_CloseButton->onClick.RemoveAll(this);
    GUIDialog::OnDestroy();
}

void GrowthFundDialog::Initialize() {
    GUIDialog::Initialize();
    // Fetched on each run, so a change of the current fund is picked up. With no fund the method
    // stops here and the widgets keep what they last showed.
    m_Fund = m_GrowthFundsManager ? m_GrowthFundsManager->data()->currentFund() : nullptr;
    if (!m_Fund) return;
    const bool bought = m_Fund->isPurchased();
    InitializeHeader(bought);
    if (m_PurchasePart) m_PurchasePart->SetActive(!bought);
    if (m_PurchasedPart) m_PurchasedPart->SetActive(bought);
    if (!bought) {
        OfferBuying::ShowVipLine({m_VipPart, m_VipGetText, m_VipPointsIcon, m_VipPointsText}, m_Fund->vipPoints(),
                                 "ID_GetVipXForPurchasing", localization.get());
        SetPrice();
    }
    InitializeRows();
    // Left until the header and rows have been drawn from the fund. The test matters because
    // StateChanged brings Initialize back here many times while the dialog is open.
    if (m_Fund->hasNotification()) m_Fund->SolveNotifications();
}

// Needs a non-null m_Fund, which Initialize has checked. The sunburst and the glow exclude each
// other: the first marks a bought fund, the second one still for sale.
void GrowthFundDialog::InitializeHeader(bool bought) {
    if (m_SackSunburst) {
        m_SackSunburst->gameObject().SetActive(bought);
        m_SackSunburst->SetColor(KelvoColors::azureGlow());
    }
    if (m_SackGlow) m_SackGlow->SetActive(!bought);
    const auto tier = m_Fund->currentTier();
    // Without a current tier there is no objective either, and the sack image and subtitle then
    // keep their previous content.
    const auto& objective = tier ? tier->objective() : nullptr;
    if (m_SackImage && objective) m_SackImage->SetSprite(objective->spriteName());
    if (m_NoAdsBanner) m_NoAdsBanner->SetActive(m_Fund->showNoAdsSticker());
    if (m_SubTitle && localization && objective)
        m_SubTitle->SetText(
            localization->LocalizeFormat(objective->subtitleLocId(), {NumberFormatting::Format(m_Fund->totalGold())}));
}

void GrowthFundDialog::InitializeRows() {
    if (!m_ObjectivesPooledGrid) return;
    const int tiers = static_cast<int>(m_Fund->tiers().size());
    // Same number of tiers as last built: the rows stay and only take their tiers again. With 5
    // tiers shown, a state change finds 5 == 5 and refills rows 0 to 4, so the grid is not torn
    // down under the player.
    if (m_ShownRecords == tiers) {
        for (const auto& [index, row] : m_ObjectivesPooledGrid->GetActiveRecords<GrowthFundRewardGuiRecord>())
            if (index >= 0 && index < tiers) row->Initialize(m_Fund->tiers()[static_cast<size_t>(index)]);
        return;
    }
    // The lambdas read m_Fund when the grid calls them, not now, which is why GetRow checks the
    // fund and the index for itself.
    m_ObjectivesPooledGrid->MakeEmpty();
    m_ObjectivesPooledGrid->Initialize(
        tiers, [this](int index) { return GetRow(index); },
        [this](const Engine::Ref<Engine::GameObject>& item) { FreeRow(item); });
    m_ShownRecords = tiers;
}

// Also reached from PricesUpdated, which can arrive after the close button has cleared m_Fund;
// hence a fund check of its own.
void GrowthFundDialog::SetPrice() {
    if (!m_Fund) return;
    const bool loaded = m_Fund->isProductInfoLoaded();
    if (m_PriceLoading) m_PriceLoading->SetActive(!loaded);
    if (!m_PriceText) return;
    // Until the product info is loaded the text is set to empty, so no earlier price stands beside
    // the loading mark.
    const std::string price = loaded ? m_Fund->formattedPrice() : std::string();
    if (!price.empty() && localization) localization->RequestSystemText(price);
    m_PriceText->SetText(price);
}

void GrowthFundDialog::ConnectEvents() {
    GUIDialog::ConnectEvents();
    if (m_GrowthFundsManager) m_GrowthFundsManager->StateChanged.Add(this, &GrowthFundDialog::OnStateChanged);
    if (m_KelvoIapManager) m_KelvoIapManager->PricesUpdated.Add(this, &GrowthFundDialog::OnPricesUpdated);
}

void GrowthFundDialog::DisconnectEvents() {
    if (m_GrowthFundsManager) m_GrowthFundsManager->StateChanged.Remove(this, &GrowthFundDialog::OnStateChanged);
    if (m_KelvoIapManager) m_KelvoIapManager->PricesUpdated.Remove(this, &GrowthFundDialog::OnPricesUpdated);
    GUIDialog::DisconnectEvents();
}

// Starts the purchase without touching the widgets; the bought look appears when StateChanged runs
// Initialize again. If the product info has not loaded, the player gets an error dialog with one
// button instead.
void GrowthFundDialog::OnPurchaseClicked() {
    if (!m_Fund || !m_GrowthFundsManager || m_Fund->isPurchased()) return;
    if (m_Fund->isProductInfoLoaded()) {
        m_GrowthFundsManager->Purchase(*m_Fund);
        return;
    }
    if (!m_ConfirmDialog || !localization) return;
    m_ConfirmDialog->ShowDialog(ConfirmDialog::ConfirmData::CreateOneButtonDialog(
        localization->Localize("ID_Error"), localization->Localize("ID_AndroidStoreIsNotResponding"), nullptr,
        localization->Localize("ID_Ok"), true));
}

void GrowthFundDialog::OnCloseClicked() {
    // From here a late price update, a click on purchase or a row request from the grid finds no
    // fund and does nothing. FreeRow does not look at m_Fund, so rows can still go back to the
    // pool.
    m_Fund = nullptr;
    if (m_GuiModule) m_GuiModule->HideDialog(Engine::Ref<Tarnwick::Core::GUIDialog>(this));
}

// Called by the grid for each row it wants. An empty reference means no row: no fund, an index
// outside the tiers, or nothing to rent from the pool.
Engine::Ref<Engine::GameObject> GrowthFundDialog::GetRow(int index) {
    if (!m_Fund || index < 0 || index >= static_cast<int>(m_Fund->tiers().size()) || !m_Pool || !m_ObjectivesPooledGrid)
        return {};
    auto row = m_Pool->Rent<GrowthFundRewardGuiRecord>(&m_ObjectivesPooledGrid->transform());
    if (!row) return {};
    row->Initialize(m_Fund->tiers()[static_cast<size_t>(index)]);
    return Engine::Ref<Engine::GameObject>(&row->gameObject());
}

void GrowthFundDialog::FreeRow(const Engine::Ref<Engine::GameObject>& item) {
    if (m_Pool) m_Pool->ReturnItem<GrowthFundRewardGuiRecord>(item);
}

}  // namespace Kelvo
