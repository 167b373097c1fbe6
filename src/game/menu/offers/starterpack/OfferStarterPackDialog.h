#pragma once
#include <cstdint>

#include "engine/ui/WidgetNames.h"
#include "game/menu/offers/OfferCountdown.h"
#include "game/menu/offers/OfferSellingDialog.h"

namespace Tarnwick::Core {
class SoundEntryBase;
class SoundsManager;
}  // namespace Tarnwick::Core

namespace Kelvo {

class ConfirmDialog;
class DialogCache;
class KelvoIAPManager;
class OfferStarterPackContentGui;
class ValueStickerInOfferGui;
namespace Offers {
class OffersManager;
class StarterPackOffer;
class StoreOffer;
}  // namespace Offers

/// The starter pack: its basic offer on the left and its exclusive one on the right, each with its hero and buy
/// button, "or" between them while both can be bought, one value sticker and one countdown. Opened by a trigger its
/// close control appears only after the configured delay.
class OfferStarterPackDialog : public OfferSellingDialog {
public:
    static void Describe(Engine::Type<OfferStarterPackDialog>& type);
    void Construct(Engine::Optional<Engine::Ref<ConfirmDialog>> confirmDialog);

    const Engine::Ref<Offers::StarterPackOffer>& offer() const { return m_Offer; }
    /// The element colour of the hero of the store offer's first hero card; white without one.
    static Engine::Color HeroColor(const Offers::StoreOffer& storeOffer);

protected:
    void OnDestroy() override;
    void OnDisable() override;
    void Show() override;
    void FirstInitialize() override;
    void Initialize() override;
    void ConnectEvents() override;
    void DisconnectEvents() override;
    void Update() override;

private:
    void UpdateTime(int32_t remainingSeconds, bool forced);
    void SetButtons(bool isInteractable);
    void BuyPack(Engine::Ref<Offers::StoreOffer> storeOffer);
    void OnCloseClicked();
    void OnIapInitializationCompleted(bool success);

    Engine::Ref<Engine::Image> m_LeftHeroGlow;
    Engine::Ref<Engine::Image> m_RightHeroGlow;
    Engine::Ref<Engine::Text> m_OrAndText;
    Engine::Ref<OfferStarterPackContentGui> m_BasicContent;
    Engine::Ref<OfferStarterPackContentGui> m_ExclusiveContent;
    Engine::Ref<ValueStickerInOfferGui> m_ValueStickerInOfferGui;
    Engine::Ref<Engine::Image> m_MiniIcon;
    Engine::Ref<Engine::Text> m_OfferEndTime;
    Engine::Ref<Engine::CanvasGroup> m_BottomCanvasGroup;
    Engine::Ref<Engine::Button> m_CloseButton;
    Engine::Ref<Tarnwick::Core::SoundEntryBase> m_ShowUpSound;

    Engine::Ref<ConfirmDialog> m_ConfirmDialog;

    Engine::Ref<Offers::StarterPackOffer> m_Offer;
    OfferCountdown m_Countdown{"ID_OfferEndsInX"};
    bool m_IsActive = false;
};

}  // namespace Kelvo
