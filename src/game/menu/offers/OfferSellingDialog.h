#pragma once
#include "engine/core/Ref.h"
#include "game/menu/shop/GuiDialogLaterClose.h"

namespace Tarnwick::Core {
class SoundsManager;
}  // namespace Tarnwick::Core

namespace Kelvo {

class DialogCache;
class KelvoIAPManager;
namespace Offers {
class OffersManager;
}  // namespace Offers

/// What the pack dialogs that sell an offer at the phone's store work with: the offer and its opening from the
/// dialog cache, the offers that buy, the store's products and the dialog's sounds. Their close control appears
/// late, as for every purchase dialog.
class OfferSellingDialog : public GuiDialogLaterClose {
public:
    static void Describe(Engine::Type<OfferSellingDialog>& type);
    void Construct(Engine::Ref<DialogCache> dialogCache, Engine::Ref<Offers::OffersManager> offersManager,
                   Engine::Optional<Engine::Ref<KelvoIAPManager>> iapManager,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::SoundsManager>> soundsManager);

protected:
    Engine::Ref<DialogCache> m_DialogCache;
    Engine::Ref<Offers::OffersManager> m_OffersManager;
    Engine::Ref<KelvoIAPManager> m_KelvoIapManager;
    Engine::Ref<Tarnwick::Core::SoundsManager> m_SoundsManager;
};

}  // namespace Kelvo
