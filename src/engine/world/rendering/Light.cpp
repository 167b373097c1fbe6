/*
 * Feeds lights to the render world: point lights as objects of their own, directional ones through
 * the shared sun settings. Enabling adds the light to its list and PushToRenderWorld copies its
 * current values over.
 */
#include "engine/world/rendering/Light.h"

#include <vector>

#include "engine/render/RenderWorld.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"

namespace Engine {

KELVO_REGISTER(Light);

void Describe(EnumType<LightType>& type) {
    type.Value("Directional", LightType::Directional).Value("Point", LightType::Point);
}

namespace {

std::vector<Light*>& Suns() {
    static std::vector<Light*> suns;
    return suns;
}

}  // namespace

// With several suns enabled, the one enabled last is returned.
Ref<Light> Light::sun() { return Suns().empty() ? Ref<Light>() : Ref<Light>(Suns().back()); }

void Light::OnEnable() {
    RenderedComponent::OnEnable();
    if (m_Type == LightType::Directional)
        Suns().push_back(this);
    else
        WorldRendering::world().Add(m_Point);
}

void Light::OnDisable() {
    RenderedComponent::OnDisable();
    // Cleans up both kinds whatever m_Type says, since SetType may have changed it since OnEnable.
    std::erase(Suns(), this);
    WorldRendering::world().Remove(m_Point);
}

void Light::PushToRenderWorld() {
    if (m_Type == LightType::Directional) {
        LightingSet& lighting = WorldRendering::world().lighting;
        lighting.sunDirection = transform().forward();
        lighting.sunColor = m_Color;
        lighting.sunIntensity = m_Intensity;
        // Shadows are a setting of the whole renderer, taken from the sun; a point light's flag is
        // not read here.
        if (Renderer* renderer = WorldRendering::renderer()) renderer->settings.shadows = m_Shadows;
        return;
    }
    m_Point->position = transform().position();
    m_Point->color = m_Color;
    m_Point->intensity = m_Intensity;
    m_Point->range = m_Range;
}

}  // namespace Engine
