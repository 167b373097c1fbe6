/*
 * Adds a line to the pack dialog that counts the hero and item cards in a district pack.
 * Initialize lets the base set up the dialog, then builds the line from the offer's two counts.
 */
#include "game/menu/offers/district/OfferDistrictPackDialog.h"

#include "engine/ui/Text.h"
#include "framework/core/assets/MenuTexturesLoader.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/core/pools/GuiPool.h"
#include "framework/core/sound/SoundsManager.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "game/liveops/offers/OffersManager.h"
#include "game/liveops/offers/kinds/DistrictPackOffer.h"
#include "game/liveops/store/KelvoIAPManager.h"
#include "game/menu/dialogs/ConfirmDialog.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/model/wallet/Wallet.h"

namespace Kelvo {

KELVO_REGISTER(OfferDistrictPackDialog);

using Tarnwick::Core::NumberFormatting;

std::string OfferDistrictPackDialog::CardCountText(const Tarnwick::Core::LocalizationModule& localization,
                                                   int32_t heroCards, int32_t itemCards) {
    // The case with both kinds must come first: 3 hero and 5 item cards would otherwise stop at
    // the hero-only text. A count of zero or less drops its kind from the line.
    if (heroCards > 0 && itemCards > 0)
        return localization.LocalizeFormat("ID_XHeroCardsAndYItemCardsTotal",
                                           {NumberFormatting::Format(heroCards), NumberFormatting::Format(itemCards)});
    if (heroCards > 0) return localization.LocalizeFormat("ID_XHeroCardsTotal", {NumberFormatting::Format(heroCards)});
    if (itemCards > 0) return localization.LocalizeFormat("ID_XItemCardsTotal", {NumberFormatting::Format(itemCards)});
    return {};
}

void OfferDistrictPackDialog::Initialize() {
    OfferPackDialog::Initialize();
    // The cast gives null for another kind of offer; the hint is then blanked, so no earlier
    // pack's count remains.
    const auto pack = offer().As<Offers::DistrictPackOffer>();
    if (!m_CardCountHint || !localization) return;
    m_CardCountHint->SetText(pack ? CardCountText(*localization, pack->heroCardCount(), pack->itemCardCount()) : "");
}

}  // namespace Kelvo
