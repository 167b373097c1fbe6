/*
 * Runs the shared flow of buying a mode's reset for gold, while derived dialogs supply the list
 * price, the allowance, the VIP bonus and the purchase itself. Initialize looks up the sale and
 * fixes the price from it; ShowPrice draws from those two, so a derived dialog has to call it
 * after the base Initialize. A tap leads to the VIP hint when nothing may be bought, to the gold
 * search when gold is short, and otherwise to the purchase, after which the dialog closes.
 */
#include "game/modes/zones/gui/ModeResetDialog.h"

#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/assets/MenuTexturesLoader.h"
#include "framework/core/sound/SoundsManager.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/references/GUIReference.h"
#include "game/liveops/sales/Sale.h"
#include "game/liveops/sales/SalesManager.h"
#include "game/menu/shop/OutOfVipLevelGuiManager.h"
#include "game/menu/shortcuts/currency/FindCurrencyDialog.h"
#include "game/menu/widgets/sales/PriceAndSaleGui.h"
#include "game/menu/widgets/sales/SaleGui.h"
#include "game/model/data/core/VipData.h"
#include "game/model/vip/VipManager.h"
#include "game/model/wallet/Wallet.h"
#include "game/model/zones/DarkZoneRules.h"
#include "game/modes/campaign/records/GuiParts.h"
#include "game/start/login/PlayerManager.h"

namespace Kelvo {

KELVO_REGISTER(ModeResetDialog);

namespace {
using GuiParts::SetActive;
constexpr const char* kResetIcon = "kelvo-menu-refresh-ico-big";
}  // namespace

void ModeResetDialog::Describe(Engine::Type<ModeResetDialog>& type) {
    using D = ModeResetDialog;
    type.Name("Kelvo::ModeResetDialog")
        .Base<NoticeDialog>()
        .Field("m_RemainingText", &D::m_RemainingText)
        .Field("m_ResetButton", &D::m_ResetButton)
        .Field("m_OutOfResetsButton", &D::m_OutOfResetsButton)
        .Field("m_VipPart", &D::m_VipPart)
        .Field("m_VipLevelText", &D::m_VipLevelText)
        .Field("m_PriceAndSale", &D::m_PriceAndSale)
        .Field("m_SaleBadge", &D::m_SaleBadge)
        .Field("m_ResetSound", &D::m_ResetSound);
}

void ModeResetDialog::Construct(Engine::Optional<Engine::Ref<Wallet>> wallet,
                                Engine::Optional<Engine::Ref<Sales::SalesManager>> sales,
                                Engine::Optional<Engine::Ref<VipManager>> vipManager,
                                Engine::Optional<Engine::Ref<OutOfVipLevelGuiManager>> outOfVip,
                                Engine::Optional<Engine::Ref<Tarnwick::Core::SoundsManager>> sounds,
                                Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu) {
    m_Wallet = std::move(wallet.value);
    m_Sales = std::move(sales.value);
    m_VipManager = std::move(vipManager.value);
    m_OutOfVip = std::move(outOfVip.value);
    m_Sounds = std::move(sounds.value);
    if (menu.value) m_FindCurrencyDialog = menu.value->Reference<FindCurrencyDialog>();
}

void ModeResetDialog::FirstInitialize() {
    NoticeDialog::FirstInitialize();
    if (std::exchange(m_ButtonsConnected, true)) return;
    if (m_ResetButton) m_ResetButton->onClick.Add(this, &ModeResetDialog::OnResetClicked);
    // Both buttons share one handler, which asks MayBuy again at the tap, so the outcome follows
    // the allowance at that moment and not the button that was showing.
    if (m_OutOfResetsButton) m_OutOfResetsButton->onClick.Add(this, &ModeResetDialog::OnResetClicked);
}

void ModeResetDialog::Initialize() {
    NoticeDialog::Initialize();
    m_Sale = m_Sales ? m_Sales->GetSale(Sales::SaleBonusType::ResettingDiscount) : nullptr;
    // The result is kept so that the price shown and the price charged are the same number.
    // Without a sale the modifier is 1.
    m_PurchasePrice = SalePrice(ListPrice(), m_Sale ? m_Sale->modifier() : 1.0f);
    ShowIcon(kResetIcon);
}

int32_t ModeResetDialog::SalePrice(int32_t listPrice, float modifier) const {
    // The dark-zone formula is the default; a mode whose server reckons differently overrides this
    // method.
    return DarkZoneRules::SalePrice(listPrice, modifier);
}

void ModeResetDialog::ShowRemaining(const std::string& text) {
    if (m_RemainingText) m_RemainingText->SetText(text);
}

void ModeResetDialog::ShowVipPart(int32_t resetsLeft) {
    // -1 stands for no level to offer. With 2 resets left the lookup is skipped, next stays -1 and
    // the part is hidden, whatever text was set; a level is shown just when no reset is left and
    // the lookup gives one above 0.
    int next = -1;
    if (resetsLeft == 0 && m_VipManager && m_VipManager->data())
        next = m_VipManager->data()->NextLevelIncrease(VipBonusType());
    if (m_VipLevelText && localization) m_VipLevelText->SetText(localization->LocalizeFormat("ID_VipX", {next}));
    SetActive(m_VipPart, resetsLeft == 0 && next > 0);
}

void ModeResetDialog::ShowPrice(bool shown) {
    // The price part gets the sale as a pointer that may be null, while the badge takes a
    // reference and so is filled in just when there is a sale.
    if (shown && m_PriceAndSale) m_PriceAndSale->Initialize(m_PurchasePrice, ListPrice(), m_Sale.get());
    SetActive(m_SaleBadge, shown && m_Sale != nullptr);
    if (shown && m_Sale && m_SaleBadge) m_SaleBadge->Initialize(*m_Sale, true);
}

void ModeResetDialog::ShowResetAction() {
    // Even a free renewal waits for a reset left today, as the tap does.
    const bool mayBuy = MayBuy();
    if (m_ResetButton) m_ResetButton->gameObject().SetActive(mayBuy);
    if (m_OutOfResetsButton) m_OutOfResetsButton->gameObject().SetActive(!mayBuy);
}

void ModeResetDialog::Update() {
    // A sale that ends while the dialog is open takes its price with it.
    if (m_Sale && !m_Sale->isActive()) Initialize();
}

void ModeResetDialog::OnResetClicked() {
    // Asked before the price, so a used-up allowance leads to the VIP hint and not to a search for
    // gold that could not help.
    if (!MayBuy()) {
        if (m_OutOfVip) m_OutOfVip->ShowOutOf(VipBonusType(), VipBonusKind());
        return;
    }
    // A free renewal goes to Purchase with price 0 and no sale id, and skips the gold check below.
    // A paid one passes the price fixed in Initialize, along with the sale's id if there is a
    // sale.
    const int32_t price = IsFree() ? 0 : m_PurchasePrice;
    // Too little gold leaves this dialog open under the search for more.
    if (!IsFree() &&
        !FindCurrencyDialog::HasEnoughOrShow(m_FindCurrencyDialog ? m_FindCurrencyDialog->Value() : nullptr,
                                             m_Wallet ? m_Wallet->data() : nullptr, CurrencyType::Hard, price))
        return;
    // Played after the checks, so a refused tap does not sound like a reset.
    if (m_Sounds && m_ResetSound) m_Sounds->PlayMenuSound(m_ResetSound, false, 0);
    Purchase(price, m_Sale && !IsFree() ? std::optional<std::string>(m_Sale->saleId()) : std::nullopt);
    OnCloseClicked();
}

void ModeResetDialog::OnDestroy() {
    // Handlers are removed by owner, so one call for each button is enough. The flag is cleared so
    // that a later FirstInitialize would connect them again.
    if (std::exchange(m_ButtonsConnected, false)) {
        if (m_ResetButton) m_ResetButton->onClick.RemoveAll(this);
        if (m_OutOfResetsButton) m_OutOfResetsButton->onClick.RemoveAll(this);
    }
    NoticeDialog::OnDestroy();
}

}  // namespace Kelvo
