#pragma once
#include "engine/scene/Component.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class LocalizationModule;
}

namespace Kelvo {

class Hero;
class OfferStarterPackButtonLook;
namespace Offers {
class StoreOffer;
}

/// The buy button of one side of the upgraded hero offer: what it unlocks above the starter pack's button look, the
/// upgraded side in gold, the level-1 side in azure.
class OfferUpgradedHeroButtonGui : public Engine::Component {
public:
    static void Describe(Engine::Type<OfferUpgradedHeroButtonGui>& type);
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization);

    /// `offerIndex` 0 sells the hero at level 1, 1 the hero raised to `upgradeLevel`.
    void Initialize(const Offers::StoreOffer& storeOffer, int offerIndex, const Hero& hero, int32_t upgradeLevel,
                    bool isValueLook);
    Engine::Ref<Engine::Button> button() const;

private:
    Engine::Ref<Engine::Text> m_HeaderText;
    Engine::Ref<OfferStarterPackButtonLook> m_Look;
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
};

}  // namespace Kelvo
