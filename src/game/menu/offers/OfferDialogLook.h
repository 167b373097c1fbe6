#pragma once
#include <vector>

#include "engine/scene/Component.h"

namespace Engine {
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
/// in its particle colour.
class OfferDialogLook : public Engine::Component {
public:
    static void Describe(Engine::Type<OfferDialogLook>& type);

    void Apply(const Offers::Offer& offer);

private:
    Engine::Ref<Engine::Image> m_OfferBackground;
    std::vector<Engine::Ref<Engine::Image>> m_OfferArrows;
    Engine::Ref<Sunburst> m_Sunburst;
    Engine::Ref<Engine::UiParticles> m_DotParticle;
};

}  // namespace Kelvo
