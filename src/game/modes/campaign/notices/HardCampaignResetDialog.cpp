/*
 * Sells further plays of a Hard mission by resetting its wins. Initialize takes the mission from
 * the dialog cache, works out the price under a running sale and fills the texts; OnResetClicked
 * then checks the reset limit and the wallet before it asks CampaignManager for the reset. Both
 * share m_Campaign, m_Sale and m_PurchasePrice, so the amount shown is the amount checked and
 * passed on. Update runs Initialize again once the sale stops being active.
 */
#include "game/modes/campaign/notices/HardCampaignResetDialog.h"

#include "game/menu/shortcuts/currency/FindCurrencyDialog.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/gui/references/GUIReference.h"
#include "game/liveops/sales/SalesManager.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/hub/Menu.h"
#include "game/menu/shop/OutOfVipLevelGuiManager.h"
#include "game/menu/widgets/sales/SaleGui.h"
#include "game/model/data/core/VipData.h"
#include "game/model/data/core/WalletData.h"
#include "game/model/vip/VipGuiBonus.h"
#include "game/model/vip/VipManager.h"
#include "game/model/wallet/Wallet.h"
#include "game/model/zones/DarkZoneRules.h"
#include "game/modes/campaign/CampaignManager.h"
#include "game/start/login/PlayerManager.h"

namespace Kelvo {

KELVO_REGISTER(HardCampaignResetDialog);

namespace {
constexpr const char* kResetIcon = "kelvo-menu-refresh-ico-big";
}

void HardCampaignResetDialog::Describe(Engine::Type<HardCampaignResetDialog>& type) {
    type.Name("Kelvo::HardCampaignResetDialog")
        .Base<NoticeDialog>()
        .Field("m_BuysRemaining", &HardCampaignResetDialog::m_BuysRemaining)
        .Field("m_ResetButton", &HardCampaignResetDialog::m_ResetButton)
        .Field("m_VipPart", &HardCampaignResetDialog::m_VipPart)
        .Field("m_VipLevelText", &HardCampaignResetDialog::m_VipLevelText)
        .Field("m_PriceText", &HardCampaignResetDialog::m_PriceText)
        .Field("m_SaleBadge", &HardCampaignResetDialog::m_SaleBadge);
}

// Menu, the VIP level dialog manager and the sales manager are optional and may end up null, so
// the methods below test them before each use.
void HardCampaignResetDialog::Construct(Engine::Ref<Wallet> wallet, Engine::Ref<DialogCache> dialogCache,
                                        Engine::Ref<CampaignManager> campaignManager,
                                        Engine::Ref<VipManager> vipManager, Engine::Optional<Engine::Ref<Menu>> menu,
                                        Engine::Optional<Engine::Ref<OutOfVipLevelGuiManager>> outOfVipLevel,
                                        Engine::Optional<Engine::Ref<Sales::SalesManager>> sales) {
    m_Wallet = std::move(wallet);
    m_DialogCache = std::move(dialogCache);
    m_CampaignManager = std::move(campaignManager);
    m_VipManager = std::move(vipManager);
    m_Menu = std::move(menu.value);
    m_OutOfVipLevel = std::move(outOfVipLevel.value);
    m_Sales = std::move(sales.value);
}

int32_t HardCampaignResetDialog::PriceWithModifier(int32_t basePrice, float modifier) {
    return DarkZoneRules::SalePrice(basePrice, modifier);
}

void HardCampaignResetDialog::FirstInitialize() {
    NoticeDialog::FirstInitialize();
    // Adding the handler a second time would make one click run OnResetClicked twice.
    if (m_ButtonsConnected) return;
    if (m_ResetButton) m_ResetButton->onClick.Add(this, &HardCampaignResetDialog::OnResetClicked);
    m_ButtonsConnected = true;
}

void HardCampaignResetDialog::Initialize() {
    NoticeDialog::Initialize();
    m_Campaign = m_DialogCache ? m_DialogCache->hardCampaignReset() : nullptr;
    // Leaving here keeps the old texts. OnResetClicked tests the same three references, so a click
    // without a mission buys nothing.
    if (!m_Campaign || !m_CampaignManager || !localization) return;
    m_Sale = m_Sales ? m_Sales->GetSale(Sales::SaleBonusType::ResettingDiscount) : nullptr;
    const int32_t basePrice = m_CampaignManager->GetHardCampaignResetPrice(*m_Campaign);
    // A modifier of 1 stands for no sale, so both cases go through the same price calculation.
    m_PurchasePrice = PriceWithModifier(basePrice, m_Sale ? m_Sale->modifier() : 1.0f);
    // The badge needs both a sale and a price above zero; a reset that is free anyway shows no
    // discount.
    if (m_SaleBadge) m_SaleBadge->gameObject().SetActive(m_Sale != nullptr && m_PurchasePrice > 0);
    if (m_Sale && m_SaleBadge) m_SaleBadge->Initialize(*m_Sale, true);
    const int32_t limit = m_CampaignManager->maxHardCampaignResets();
    const int32_t bought = m_Campaign->resetsPurchased();
    ShowIcon(kResetIcon);
    // With a limit of 3 and 1 reset bought, the text gets 2.
    if (m_BuysRemaining) m_BuysRemaining->SetText(localization->LocalizeFormat("ID_BuysRemainingX", {limit - bought}));
    // -1 means that no VIP level is to be offered. The lookup runs only once the limit is reached,
    // and the next > 0 test below keeps the VIP part hidden otherwise.
    int next = -1;
    if (bought == limit && m_VipManager && m_VipManager->data())
        next = m_VipManager->data()->NextLevelIncrease(Engine::TypeOf<VipGuiBonusHardMissionReset>());
    if (m_VipLevelText) m_VipLevelText->SetText(localization->LocalizeFormat("ID_VipX", {next}));
    if (m_VipPart) m_VipPart->SetActive(bought == limit && next > 0);
    if (m_PriceText)
        m_PriceText->SetText(m_PurchasePrice < 1 ? localization->Localize("ID_Free")
                                                 : Tarnwick::Core::NumberFormatting::Format(m_PurchasePrice));
}

void HardCampaignResetDialog::OnResetClicked() {
    if (!m_Campaign || !m_CampaignManager || !localization) return;
    // The limit is tested at the click, before the wallet, so a player who has no resets left is
    // told about VIP levels and not about missing currency.
    if (!m_CampaignManager->CanResetHardCampaign(*m_Campaign)) {
        // The day's resets are spent: the dialog names the VIP level that raises the limit, or says none does.
        if (m_OutOfVipLevel)
            m_OutOfVipLevel->ShowOutOf(Engine::TypeOf<VipGuiBonusHardMissionReset>(),
                                       VipGuiBonus::CAMPAIGN_HARD_RESETS_NUMBER);
        return;
    }
    // Without a menu there is no currency dialog to hand over, and null is passed instead.
    const auto findCurrency = m_Menu ? m_Menu->Reference<FindCurrencyDialog>()->Value() : nullptr;
    if (!m_Wallet ||
        !FindCurrencyDialog::HasEnoughOrShow(findCurrency, m_Wallet->data(), CurrencyType::Hard, m_PurchasePrice))
        return;
    // The sale id goes along only when a price is paid: a running sale with a price of 0 sends no
    // id, as does a reset without a sale.
    m_CampaignManager->ResetHardCampaignWins(
        m_Campaign->missionId(), m_PurchasePrice,
        m_Sale && m_PurchasePrice > 0 ? std::optional(m_Sale->saleId()) : std::nullopt);
    OnCloseClicked();
}

// Initialize fetches the sale afresh, so price, badge and m_Sale change together and the next
// click uses the new amount.
void HardCampaignResetDialog::Update() {
    // A sale that ends while the dialog is open takes its price with it.
    if (m_Sale && !m_Sale->isActive()) Initialize();
}

// Undoes FirstInitialize, so that the button keeps no handler for a destroyed dialog. The flag is
// set even when the layout has no button, hence the second test.
void HardCampaignResetDialog::OnDestroy() {
    NoticeDialog::OnDestroy();
    if (m_ButtonsConnected && m_ResetButton)
        m_ResetButton->onClick.Remove(this, &HardCampaignResetDialog::OnResetClicked);
}

}  // namespace Kelvo
