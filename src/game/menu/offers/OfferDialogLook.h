#pragma once
#include <vector>

#include "engine/scene/Component.h"

namespace Engine {
class GameObject;
class Image;
class UiParticles;
}  // namespace Engine

namespace Kelvo {

class Sunburst;
namespace Offers {
class Offer;
}

/// What stands behind an offer dialog's content in the offer's look: a backdrop and its arrows in the look's
/// background colour, the arrows only where the look wants them, rays in the look's dialog colour and drifting dots
/// in its particle colour, and the banner of a pack that ends the ads.
class OfferDialogLook : public Engine::Component {
public:
    static void Describe(Engine::Type<OfferDialogLook>& type);

    void Apply(const Offers::Offer& offer);

private:
    Engine::Ref<Engine::Image> m_OfferBackground;
    std::vector<Engine::Ref<Engine::Image>> m_OfferArrows;
    Engine::Ref<Sunburst> m_Sunburst;
    Engine::Ref<Engine::UiParticles> m_DotParticle;
    Engine::Ref<Engine::GameObject> m_NoAdsBanner;
};

}  // namespace Kelvo
