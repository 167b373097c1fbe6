/*
 * Keeps the managers that a dialog selling an offer works with in protected fields, where the
 * derived dialogs reach them.
 */
#include "game/menu/offers/OfferSellingDialog.h"

#include <utility>

#include "framework/core/sound/SoundsManager.h"
#include "game/liveops/offers/OffersManager.h"
#include "game/liveops/store/KelvoIAPManager.h"
#include "game/menu/dialogs/DialogCache.h"

namespace Kelvo {

KELVO_REGISTER(OfferSellingDialog);

void OfferSellingDialog::Describe(Engine::Type<OfferSellingDialog>& type) {
    type.Name("Kelvo::OfferSellingDialog").Base<GuiDialogLaterClose>();
}

// The dialog cache and the offers manager are required. The store and sound managers are optional,
// so a derived dialog has to test those two fields before using them.
void OfferSellingDialog::Construct(Engine::Ref<DialogCache> dialogCache,
                                   Engine::Ref<Offers::OffersManager> offersManager,
                                   Engine::Optional<Engine::Ref<KelvoIAPManager>> iapManager,
                                   Engine::Optional<Engine::Ref<Tarnwick::Core::SoundsManager>> soundsManager) {
    m_DialogCache = std::move(dialogCache);
    m_OffersManager = std::move(offersManager);
    m_KelvoIapManager = std::move(iapManager.value);
    m_SoundsManager = std::move(soundsManager.value);
}

}  // namespace Kelvo
