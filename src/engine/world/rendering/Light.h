#pragma once
#include "engine/render/Lighting.h"
#include "engine/world/rendering/WorldRendering.h"

namespace Engine {

enum class LightType : uint8_t { Directional, Point };
void Describe(EnumType<LightType>& type);

/// A light at its transform. A directional one is the sun: it shines along its transform's forward axis, with
/// the shadows it asks for; a point one lights what is within its range.
class Light : public RenderedComponent {
public:
    static void Describe(Type<Light>& type) {
        type.Name("Engine::Light")
            .Base<RenderedComponent>()
            .Field("type", &Light::m_Type)
            .Field("color", &Light::m_Color)
            .Field("intensity", &Light::m_Intensity)
            .Field("range", &Light::m_Range)
            .Field("shadows", &Light::m_Shadows);
    }

    /// The enabled directional light, if any.
    static Ref<Light> sun();

    LightType type() const { return m_Type; }
    void SetType(LightType type) { m_Type = type; }
    const Color& color() const { return m_Color; }
    void SetColor(const Color& color) { m_Color = color; }
    float intensity() const { return m_Intensity; }
    void SetIntensity(float intensity) { m_Intensity = intensity; }
    float range() const { return m_Range; }
    void SetRange(float range) { m_Range = range; }
    bool shadows() const { return m_Shadows; }
    void SetShadows(bool shadows) { m_Shadows = shadows; }

    void PushToRenderWorld() override;

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<PointLight> m_Point = New<PointLight>();
    LightType m_Type = LightType::Point;
    Color m_Color{1, 0.9f, 0.75f, 1};
    float m_Intensity = 1;
    float m_Range = 10;
    bool m_Shadows = true;
};

}  // namespace Engine
