#pragma once
#include "engine/render/Lighting.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/RenderWorld.h"

#include <random>

namespace Engine::Testing {

/// A street at dusk and at night made of boxes and prisms: buildings with lit windows, lamps, wrecks, rubble
/// and a few shambling figures. It shows what the renderer's look is; the dressed street comes from the art.
class StreetShowcase {
public:
    static LightingSet Dusk();
    static LightingSet Night();

    /// Fills a world: scenery as static batches, the figures as instances of their own.
    void Build(RenderWorld& world);

private:
    Ref<Material> Lit(Color color, Color emission = {0, 0, 0, 0});
    void Buildings(RenderWorld& world, float side);
    void Lamp(RenderWorld& world, const Vector3& base, float side);
    void Wreck(RenderWorld& world, const Vector3& at, float turn, Color paint);
    void Rubble(RenderWorld& world);
    void Figure(RenderWorld& world, const Vector3& at, float turn);
    float Random(float low, float high) { return std::uniform_real_distribution<float>(low, high)(m_Random); }

    std::mt19937 m_Random{7};
    MeshBuilder m_Scenery;
    Ref<Material> m_Surface;
    Ref<Material> m_Window;
    Ref<Material> m_Lamp;
    Ref<Material> m_Eyes;
};

}  // namespace Engine::Testing
