#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {
class Image;
}  // namespace Engine

namespace Kelvo {

/// A tintable group of rays and glows behind a hero or a reward. It has no motion of its own: its images turn or
/// pulse by their own animations in the layout.
class Sunburst : public Engine::Component {
public:
    static void Describe(Engine::Type<Sunburst>& type) {
        type.Name("Kelvo::Sunburst")
            .Base<Engine::Component>()
            .Field("m_Glows", &Sunburst::m_Glows)
            .Field("m_NarrowSunBurst", &Sunburst::m_NarrowSunBurst)
            .Field("m_SmallSunBurst", &Sunburst::m_SmallSunBurst)
            .Field("m_WhiteStripes", &Sunburst::m_WhiteStripes);
    }

    /// The glows take the colour and keep their own alpha; the rays take it whole.
    void SetColor(const Engine::Color& color);
    void OverrideWhite(const Engine::Color& color);

private:
    std::vector<Engine::Ref<Engine::Image>> m_Glows;
    std::vector<Engine::Ref<Engine::Image>> m_NarrowSunBurst;
    std::vector<Engine::Ref<Engine::Image>> m_SmallSunBurst;
    std::vector<Engine::Ref<Engine::Image>> m_WhiteStripes;
};

}  // namespace Kelvo
