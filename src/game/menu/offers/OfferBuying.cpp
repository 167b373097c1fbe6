/*
 * Fills the price, discount and VIP widgets that a caller passes in, and takes an offer through
 * the checks before its purchase. The display functions use only their arguments, so different
 * layouts can share them, and widgets a layout lacks may be null where they are passed as
 * pointers. A purchase goes from Buy through CanStart, which splits gold offers from in-app ones,
 * and reaches the offers manager only when that returns true.
 */
#include "game/menu/offers/OfferBuying.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/references/GUIReference.h"
#include "framework/gui/tools/GuiTools.h"
#include "game/liveops/offers/OffersManager.h"
#include "game/liveops/offers/kinds/Offer.h"
#include "game/menu/dialogs/ConfirmDialog.h"
#include "game/menu/shortcuts/currency/FindCurrencyDialog.h"
#include "game/model/data/core/WalletData.h"
#include "game/model/wallet/Wallet.h"

namespace Kelvo {

// The gold and store widgets exclude each other: a gold offer shows the coin and amount, an in-app
// offer the store price. The loading sign stands in only while an in-app offer's product info is
// not there yet.
void OfferBuying::ShowPrice(const PriceParts& parts, const Offers::Offer& offer,
                            Tarnwick::Core::LocalizationModule* localization) {
    const bool inApp = offer.isInApP();
    const bool loaded = inApp && offer.isProductInfoLoaded();
    if (parts.goldIcon) parts.goldIcon->gameObject().SetActive(!inApp);
    if (parts.goldPrice) {
        parts.goldPrice->gameObject().SetActive(!inApp);
        const std::string gold = Tarnwick::Core::NumberFormatting::Format(offer.hardPrice());
        // With a coin the two are centred as a group with a gap of 12; without one only the text
        // is set.
        if (parts.goldIcon)
            Tarnwick::Core::GuiTools::CenterIconAndAmount(*parts.goldIcon, *parts.goldPrice, gold, 12, 0);
        else
            parts.goldPrice->SetText(gold);
    }
    if (parts.loading) parts.loading->SetActive(inApp && !loaded);
    if (!parts.storePrice) return;
    parts.storePrice->gameObject().SetActive(inApp);
    // The formatted price is read only once the product info is loaded. Until then the text is
    // emptied, so a price from an earlier offer can't stay beside the loading sign.
    const std::string price = loaded ? offer.formattedPrice() : std::string();
    if (!price.empty() && localization) localization->RequestSystemText(price);
    parts.storePrice->SetText(price);
}

void OfferBuying::ShowDiscount(const DiscountParts& parts, bool shown, float discount, const std::string& previousPrice,
                               Tarnwick::Core::LocalizationModule* localization) {
    if (parts.part) parts.part->SetActive(shown);
    // The part is already switched by now, so without localization it may be visible with the
    // texts it had before.
    if (!shown || !localization) return;
    if (parts.off)
        parts.off->SetText(localization->LocalizeFormat(
            "ID_XPercentOff", {Tarnwick::Core::NumberFormatting::FormatPercentRounded(discount)}));
    if (!parts.previousPrice) return;
    if (!previousPrice.empty()) localization->RequestSystemText(previousPrice);
    parts.previousPrice->SetText(previousPrice);
    // The slash follows the text but never exceeds its box: in a box 120 wide, a price of 90 gives
    // a slash of 90 and a price of 150 gives 120. The new text must be set first, as the width is
    // measured from it.
    if (parts.slash)
        parts.slash->rectTransform().SetSizeWithCurrentAnchors(
            Engine::RectTransform::Axis::Horizontal,
            std::min(parts.previousPrice->preferredWidth(), parts.previousPrice->rectTransform().size().x));
}

// The amount must already hold its text, since both the centring and the slash's width are taken
// from it. With a coin 40 wide and an amount using 60, the slash is 40 + 1 + 60 = 101, so it
// crosses both.
void OfferBuying::CentrePreviousGoldPrice(Engine::Image& coin, Engine::Text& amount, Engine::Image* slash) {
    constexpr float kSpace = 1;
    // Where the group's centre stands from the anchor the coin and the amount share.
    constexpr float kOffset = 164;
    Tarnwick::Core::GuiTools::CenterIconAndAmount(coin, amount, amount.text(), kSpace, kOffset);
    if (slash)
        slash->rectTransform().SetSizeWithCurrentAnchors(
            Engine::RectTransform::Axis::Horizontal,
            coin.rectTransform().size().x + kSpace + Tarnwick::Core::GuiTools::UsedWidth(amount));
}

// Zero or fewer points hide the whole line. The texts are set only when all three widgets and the
// localization are there, since they are laid out together.
void OfferBuying::ShowVipLine(const VipParts& parts, int32_t vipPoints, const char* pointsTextId,
                              const Tarnwick::Core::LocalizationModule* localization) {
    if (parts.part) parts.part->SetActive(vipPoints > 0);
    if (vipPoints <= 0 || !parts.get || !parts.icon || !parts.points || !localization) return;
    Tarnwick::Core::GuiTools::CenterTextWithIconInside(
        *parts.get, *parts.icon, *parts.points, localization->Localize("ID_GetVipPointsX"),
        localization->LocalizeFormat(pointsTextId, {Tarnwick::Core::NumberFormatting::Format(vipPoints)}), 12, 0);
}

OfferBuying::OfferBuying(const Engine::Ref<Tarnwick::Core::GUIMenu>& menu, Engine::Ref<Wallet> wallet,
                         Engine::Ref<ConfirmDialog> confirmDialog)
    : m_Wallet(std::move(wallet)), m_ConfirmDialog(std::move(confirmDialog)) {
    // Keeps the menu's reference, not the dialog itself; its value is read each time a gold
    // purchase is checked.
    if (menu) m_FindCurrencyDialog = menu->Reference<FindCurrencyDialog>();
}

// Not a pure query: a false result for an in-app offer also brings up the store error, so call it
// only when the player really tries to buy.
bool OfferBuying::CanStart(const Offers::Offer& offer, const Tarnwick::Core::LocalizationModule* localization) const {
    if (!offer.isInApP())
        return FindCurrencyDialog::HasEnoughOrShow(m_FindCurrencyDialog ? m_FindCurrencyDialog->Value() : nullptr,
                                                   m_Wallet ? m_Wallet->data() : nullptr, CurrencyType::Hard,
                                                   offer.hardPrice());
    if (offer.isProductInfoLoaded()) return true;
    ShowStoreNotResponding(m_ConfirmDialog.get(), localization);
    return false;
}

void OfferBuying::Buy(const Engine::Ref<Offers::Offer>& offer, Offers::OffersManager& offersManager,
                      const Tarnwick::Core::LocalizationModule* localization) const {
    // An offer can end while it is still on screen, so its activity is checked at the touch; one
    // that has ended is ignored without a message and before any dialog.
    if (!offer || !offer->isActive() || !CanStart(*offer, localization)) return;
    offersManager.BuyOffer(offer->offer(), 0, false);
}

void OfferBuying::ShowStoreNotResponding(ConfirmDialog* confirmDialog,
                                         const Tarnwick::Core::LocalizationModule* localization) {
    // Without a dialog or localization nothing is shown, yet CanStart still refuses the purchase.
    if (!confirmDialog || !localization) return;
    confirmDialog->ShowDialog(ConfirmDialog::ConfirmData::CreateOneButtonDialog(
        localization->Localize("ID_Error"), localization->Localize("ID_AndroidStoreIsNotResponding"), nullptr,
        localization->Localize("ID_Ok"), true));
}

}  // namespace Kelvo
