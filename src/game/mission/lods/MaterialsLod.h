#pragma once
#include <vector>

#include "engine/scene/Component.h"

namespace Engine {
class Material;
class MeshRenderer;
}  // namespace Engine

namespace Kelvo {

class MaterialsLodManager;

/// One renderer's material slots.
struct Materials {
    std::vector<Engine::Ref<Engine::Material>> materials;
};

/// A piece of scenery that draws with cheaper materials from afar: each of its renderers has a far set, and the
/// manager swaps between that and the set it was made with as the camera comes and goes.
class MaterialsLod : public Engine::Component {
public:
    static void Describe(Engine::Type<MaterialsLod>& type);
    void Construct(Engine::Ref<MaterialsLodManager> manager) { m_Manager = std::move(manager); }

    /// Renderer i draws with set i from now on; the sets are shared, never copied.
    void ReplaceMaterials(const std::vector<std::vector<Engine::Ref<Engine::Material>>>& sets);
    /// One far set per inner list, in the renderers' order.
    void AssignReplaceMaterials(const std::vector<std::vector<Engine::Ref<Engine::Material>>>& sets);

    std::vector<Engine::Ref<Engine::MeshRenderer>> renderers;
    std::vector<Materials> replaceMaterials;
    /// Multiplies the squared distance: above 1 the far set comes nearer.
    float squareDistScale = 1;

private:
    void Start() override;

    Engine::Ref<MaterialsLodManager> m_Manager;
};

}  // namespace Kelvo
