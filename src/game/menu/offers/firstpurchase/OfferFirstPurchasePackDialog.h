#pragma once
#include <cstdint>

#include "game/menu/offers/OfferCountdown.h"
#include "game/menu/shop/GuiDialogLaterClose.h"

namespace Engine {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class GUIMenu;
class GUIPooledGrid;
template <class T>
class GUIReference;
class GuiPool;
class SoundEntryBase;
class SoundsManager;
}  // namespace Tarnwick::Core

namespace Kelvo {

class DialogCache;
class OfferFirstPurchaseHeroGui;
class ShopScreen;
namespace Offers {
class FirstInAppPackOffer;
class OffersManager;
}  // namespace Offers

/// The first-purchase bonus: its hero, its reward cards and its time left. Before the player has bought at the
/// phone's store it advertises the bonus as a one-time offer and leads to the shop's offers; afterwards it claims the
/// pack for nothing. The look is chosen each time the dialog opens.
class OfferFirstPurchasePackDialog : public GuiDialogLaterClose {
public:
    static void Describe(Engine::Type<OfferFirstPurchasePackDialog>& type);
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool, Engine::Ref<DialogCache> dialogCache,
                   Engine::Ref<Offers::OffersManager> offersManager,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::SoundsManager>> soundsManager,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu);

    const Engine::Ref<Offers::FirstInAppPackOffer>& offer() const { return m_Offer; }
    /// The claim look: the back key claims, unless the claim cannot succeed any more.
    bool claimLook() const;
    enum class BackReaction { Claim, Close, CloseOnceShown };
    /// In the claim look the close control is hidden: the back key claims while the bonus runs and its last claim
    /// has not failed, and closes otherwise, so that a refused or expired bonus never traps the player. The offer
    /// look closes as any delayed-close dialog does.
    static BackReaction BackReactionOf(bool claimLook, bool active, bool claimFailed);

protected:
    void OnDestroy() override;
    void OnDisable() override;
    void Show() override;
    void OnBack() override;
    void FirstInitialize() override;
    void Initialize() override;
    void ConnectEvents() override;
    void DisconnectEvents() override;
    void Update() override;

private:
    void UpdateTime(int32_t remainingSeconds, bool forced);
    void OnClaimClicked();
    void OnGoToOffers();
    void OnCloseClicked();
    void OnOffersGenerated();

    Engine::Ref<Engine::Text> m_Title;
    Engine::Ref<Engine::Text> m_Description;
    Engine::Ref<Tarnwick::Core::GUIPooledGrid> m_PooledGrid;
    Engine::Ref<OfferFirstPurchaseHeroGui> m_Hero;
    Engine::Ref<Engine::Button> m_ClaimButton;
    Engine::Ref<Engine::Button> m_GoToOffersButtons;
    Engine::Ref<Engine::GameObject> m_OneTimeOfferPart;
    Engine::Ref<Engine::Image> m_OfferMiniIcon;
    Engine::Ref<Engine::Text> m_OfferEndTime;
    Engine::Ref<Engine::CanvasGroup> m_BottomCanvasGroup;
    Engine::Ref<Engine::Button> m_CloseButton;
    Engine::Ref<Tarnwick::Core::SoundEntryBase> m_ShowUpSound;

    Engine::Ref<Tarnwick::Core::GuiPool> m_Pool;
    Engine::Ref<Tarnwick::Core::SoundsManager> m_SoundsManager;
    Engine::Ref<DialogCache> m_DialogCache;
    Engine::Ref<Offers::OffersManager> m_OffersManager;
    Engine::Ref<Tarnwick::Core::GUIReference<ShopScreen>> m_ShopScreen;

    Engine::Ref<Offers::FirstInAppPackOffer> m_Offer;
    OfferCountdown m_Countdown{"ID_OfferEndsInX"};
    bool m_IsActive = false;
    bool m_ClaimSent = false;
    bool m_ClaimFailed = false;
};

}  // namespace Kelvo
