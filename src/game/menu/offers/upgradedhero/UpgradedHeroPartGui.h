#pragma once
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Engine {
class Button;
class GameObject;
class RectTransform;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class LocalizationModule;
}

namespace Kelvo {

class Hero;
class HeroLookGui;
class OfferUpgradedHeroButtonGui;
namespace Offers {
class StoreOffer;
}

/// One hero side of the upgraded hero offer: its level, the hero's big picture on rays of its element, the no-ads
/// banner and the side's buy button. The upgraded side breathes while the dialog rests.
class UpgradedHeroPartGui : public Engine::Component {
public:
    static void Describe(Engine::Type<UpgradedHeroPartGui>& type);
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization);

    /// Starts loading the hero's picture; another hero cancels the load of the one before.
    void Initialize(const Offers::StoreOffer& offer, int offerIndex, Engine::Ref<Hero> hero, int32_t level,
                    bool isValueLook, bool showNoAds);
    void PrepareAnimations();
    void StartAnimations();
    void BeforeHide();
    Engine::Ref<Engine::Button> button() const;

    static constexpr float kBreatheLow = 0.925f;
    static constexpr float kBreatheHigh = 1.09f;

private:
    void StopTween();

    Engine::Ref<Engine::Text> m_Level;
    Engine::Ref<HeroLookGui> m_HeroLook;
    Engine::Ref<Engine::RectTransform> m_HeroRectTransform;
    Engine::Ref<Engine::GameObject> m_NoAdsBanner;
    Engine::Ref<OfferUpgradedHeroButtonGui> m_OfferUpgradedHeroButtonGui;
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Tween m_Breathe;
};

}  // namespace Kelvo
