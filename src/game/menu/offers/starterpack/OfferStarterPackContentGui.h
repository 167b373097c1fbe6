#pragma once
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/WidgetNames.h"
#include "framework/gui/GuiServiceNames.h"

namespace Kelvo {

class ConfirmDialog;
class Hero;
class HeroLookGui;
class HeroTypeHexLook;
class OfferStarterPackButtonLook;
class OfferStarterPackStarGui;
namespace Offers {
class StoreOffer;
}

/// One side of the starter pack: its store offer's name, its hero large with name, stars, power, type badges, weapon
/// and ability, the extra currency of the exclusive side and the buy button; bought out, it is covered.
class OfferStarterPackContentGui : public Engine::Component {
public:
    using BuyPack = std::function<void(Engine::Ref<Offers::StoreOffer>)>;
    static void Describe(Engine::Type<OfferStarterPackContentGui>& type);
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                   Engine::Optional<Engine::Ref<ConfirmDialog>> confirmDialog);

    void Initialize(Engine::Ref<Offers::StoreOffer> storeOffer, Engine::Ref<Hero> hero, bool isValueLook,
                    BuyPack buyPack, bool isExclusive);
    void SetButton(bool isInteractable);
    void BeforeHide();

    /// Where the first tier star stands from the side's edge: past the name, its margin and the first half star.
    static float FirstStarX(float nameWidth) { return nameWidth + 55 + 16 + 18; }
    static constexpr float kStarSpacing = 36;

private:
    void OnDestroy() override;
    void SetContent(const Offers::StoreOffer& storeOffer, Hero& hero, bool isValueLook, bool isExclusive);
    void SetStars(const Hero& hero, bool isExclusive);
    void SetExclusiveRewards(const Offers::StoreOffer& storeOffer, bool isExclusive);
    void SetSide(bool isRight);
    void OnBuyClicked();

    Engine::Ref<Engine::GameObject> m_PurchasedOverlay;
    Engine::Ref<Engine::Image> m_BackgroundUnderlay;
    Engine::Ref<Engine::Text> m_Title;
    Engine::Ref<Engine::Text> m_HeroName;
    std::vector<Engine::Ref<OfferStarterPackStarGui>> m_HeroStars;
    Engine::Ref<Engine::Image> m_HeroWeaponType;
    Engine::Ref<Engine::Text> m_HeroPower;
    Engine::Ref<HeroLookGui> m_HeroLook;
    Engine::Ref<HeroTypeHexLook> m_HeroElementTypeIcon;
    Engine::Ref<HeroTypeHexLook> m_HeroWeaponTypeIcon;
    Engine::Ref<HeroTypeHexLook> m_HeroFactionTypeIcon;
    Engine::Ref<Engine::RectTransform> m_NoAdsRectTransform;
    Engine::Ref<Engine::Image> m_HeroWeaponGlow;
    Engine::Ref<Engine::Text> m_HeroWeapon;
    Engine::Ref<Engine::Image> m_HeroAbilityGlow;
    Engine::Ref<Engine::Text> m_HeroAbility;
    Engine::Ref<Engine::GameObject> m_ExclusiveRewardsPart;
    Engine::Ref<Engine::Image> m_HardCurrencyIcon;
    Engine::Ref<Engine::Text> m_HardCurrencyValue;
    Engine::Ref<Engine::Image> m_SoftCurrencyIcon;
    Engine::Ref<Engine::Text> m_SoftCurrencyValue;
    Engine::Ref<OfferStarterPackButtonLook> m_BottomButton;

    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Ref<ConfirmDialog> m_ConfirmDialog;
    Engine::Ref<Offers::StoreOffer> m_StoreOffer;
    BuyPack m_BuyPack;
    bool m_ConnectedEvents = false;
};

}  // namespace Kelvo
