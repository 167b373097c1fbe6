#pragma once
#include "engine/scene/Component.h"

namespace Kelvo {

/// The winged title decoration of the hero-pack offers, also shown over a new hero's presentation.
// TODO(offers): the wings' opening animation comes with the hero-pack offers; until then the decoration stands in
// its final pose from the start, so showing that pose and hiding need nothing.
class OfferHeroPackTopWingsGui : public Engine::Component {
public:
    static void Describe(Engine::Type<OfferHeroPackTopWingsGui>& type) {
        type.Name("Kelvo::OfferHeroPackTopWingsGui").Base<Engine::Component>();
    }
    /// The decoration in its final pose, without animation.
    void ShowEnd() {}
    void BeforeHide() {}
};

}  // namespace Kelvo
