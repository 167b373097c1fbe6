#pragma once
#include "engine/scene/Component.h"
#include "engine/ui/Graphic.h"

namespace Engine {
class Graphic;
class Image;
class Text;
}  // namespace Engine

namespace Kelvo {

class Hero;

/// A hero's big card: the element's ground, the faction's ground, the portrait and, where the card has room for it,
/// the hero's name; dimmed and drained of colour while the hero is locked.
class HeroCardSimplified : public Engine::Component {
public:
    static void Describe(Engine::Type<HeroCardSimplified>& type) {
        type.Name("Kelvo::HeroCardSimplified")
            .Base<Engine::Component>()
            .Field("m_Background", &HeroCardSimplified::m_Background)
            .Field("m_FactionBackground", &HeroCardSimplified::m_FactionBackground)
            .Field("m_Portrait", &HeroCardSimplified::m_Portrait)
            .Field("m_Name", &HeroCardSimplified::m_Name)
            .Field("m_DotParticle", &HeroCardSimplified::m_DotParticle)
            .Field("m_ElementParticle", &HeroCardSimplified::m_ElementParticle);
    }
    /// No hero leaves the card as it was.
    void Initialize(const Hero* hero);
    void SetLocked(bool locked);

private:
    Engine::Ref<Engine::Image> m_Background;
    Engine::Ref<Engine::Image> m_FactionBackground;
    Engine::Ref<Engine::Image> m_Portrait;
    Engine::Ref<Engine::Text> m_Name;
    Engine::Ref<Engine::Graphic> m_DotParticle;
    Engine::Ref<Engine::Graphic> m_ElementParticle;
};

}  // namespace Kelvo
