#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Engine {
class Image;
}

namespace Kelvo {

/// The winged title decoration of the hero-pack offers, also shown over a new hero's presentation: six wings on
/// each side that sweep in from their start places, overshoot and settle. The right wings mirror the left ones.
class OfferHeroPackTopWingsGui : public Engine::Component {
public:
    static void Describe(Engine::Type<OfferHeroPackTopWingsGui>& type) {
        type.Name("Kelvo::OfferHeroPackTopWingsGui")
            .Base<Engine::Component>()
            .Field("m_LeftWings", &OfferHeroPackTopWingsGui::m_LeftWings)
            .Field("m_RightWings", &OfferHeroPackTopWingsGui::m_RightWings);
    }
    static constexpr int kWings = 6;

    void Initialize() { PrepareForAnimation(); }
    /// The wings at their start places.
    void PrepareForAnimation();
    /// Sweeps the wings to their final places, in frames of `frame` seconds.
    void Animate(float frame);
    /// The wings at their final places, without animation.
    void ShowEnd();
    /// Stops the sweep where it stands.
    void BeforeHide();

private:
    void PlaceAll(float (*x)(int wing));

    std::vector<Engine::Ref<Engine::Image>> m_LeftWings;
    std::vector<Engine::Ref<Engine::Image>> m_RightWings;
    std::vector<Engine::Tween> m_TweenList;
};

}  // namespace Kelvo
