#pragma once
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {
class MeshRenderer;
}

namespace Kelvo {

/// Slides a renderer's texture across its surface at a steady rate: running water, smoke in a sign, a conveyor.
class MaterialScroll : public Engine::Component {
public:
    static void Describe(Engine::Type<MaterialScroll>& type);

private:
    void Update() override;

    Engine::Ref<Engine::MeshRenderer> m_Renderer;
    Engine::Vector2 m_AnimSpeed{0};
};

}  // namespace Kelvo
