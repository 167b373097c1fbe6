#pragma once
#include <string>

#include "engine/render/Lighting.h"
#include "engine/scene/Component.h"

namespace Engine {

void Describe(EnumType<AmbientMode>& type);
void Describe(EnumType<FogMode>& type);

/// A scene's light setting: sky, ambient, fog and sun, applied to the render world when it is enabled or told
/// to. A street's day and night are two of these on one object; `Apply` swaps them at run time. The sun's
/// colour and direction go to the directional `Light` when there is one.
class Lighting : public Component {
public:
    static void Describe(Type<Lighting>& type) {
        type.Name("Engine::Lighting")
            .Base<Component>()
            .Field("name", &Lighting::m_Name)
            .Field("applyOnEnable", &Lighting::m_ApplyOnEnable)
            .Field("sunDirection", &Lighting::m_SunDirection)
            .Field("sunColor", &Lighting::m_SunColor)
            .Field("sunIntensity", &Lighting::m_SunIntensity)
            .Field("skyTop", &Lighting::m_SkyTop)
            .Field("skyHorizon", &Lighting::m_SkyHorizon)
            .Field("skyBottom", &Lighting::m_SkyBottom)
            .Field("ambientMode", &Lighting::m_AmbientMode)
            .Field("ambientSky", &Lighting::m_AmbientSky)
            .Field("ambientEquator", &Lighting::m_AmbientEquator)
            .Field("ambientGround", &Lighting::m_AmbientGround)
            .Field("fog", &Lighting::m_Fog)
            .Field("fogMode", &Lighting::m_FogMode)
            .Field("fogColor", &Lighting::m_FogColor)
            .Field("fogDensity", &Lighting::m_FogDensity)
            .Field("fogStart", &Lighting::m_FogStart)
            .Field("fogEnd", &Lighting::m_FogEnd)
            .Field("rimColor", &Lighting::m_RimColor)
            .Field("rimStrength", &Lighting::m_RimStrength)
            .Field("glowIntensity", &Lighting::m_GlowIntensity)
            .Field("shadowDistance", &Lighting::m_ShadowDistance)
            .Field("probes", &Lighting::m_Probes)
            .Field("lightmaps", &Lighting::m_Lightmaps)
            .Field("reflection", &Lighting::m_Reflection);
    }

    /// The setting applied last, if it is still there.
    static Ref<Lighting> current();
    /// The enabled setting of that name on any object.
    static Ref<Lighting> Find(std::string_view name);

    const std::string& name() const { return m_Name; }
    /// Makes this the setting of the render world now.
    void Apply();
    LightingSet ToSet() const;
    /// For pictures from far away (a map from above), before `Apply`.
    void SetFog(bool on) { m_Fog = on; }
    void SetShadowDistance(float metres) { m_ShadowDistance = metres; }
    /// Off leaves applying to whoever owns the setting.
    void SetApplyOnEnable(bool on) { m_ApplyOnEnable = on; }
    /// The baked light the setting names, read once per file: probes, light maps by slot, the reflection cube.
    Ref<LightProbes> probes() const;
    std::vector<Ref<LightMap>> lightmaps() const;
    Ref<ReflectionCube> reflection() const;

private:
    void OnEnable() override;
    void OnDisable() override;

    std::string m_Name = "day";
    bool m_ApplyOnEnable = true;
    LightingSet m_Defaults;
    Vector3 m_SunDirection = m_Defaults.sunDirection;
    Color m_SunColor = m_Defaults.sunColor;
    float m_SunIntensity = m_Defaults.sunIntensity;
    Color m_SkyTop = m_Defaults.skyTop, m_SkyHorizon = m_Defaults.skyHorizon, m_SkyBottom = m_Defaults.skyBottom;
    AmbientMode m_AmbientMode = m_Defaults.ambientMode;
    Color m_AmbientSky = m_Defaults.ambientSky, m_AmbientEquator = m_Defaults.ambientEquator,
          m_AmbientGround = m_Defaults.ambientGround;
    bool m_Fog = m_Defaults.fog;
    FogMode m_FogMode = m_Defaults.fogMode;
    Color m_FogColor = m_Defaults.fogColor;
    float m_FogDensity = m_Defaults.fogDensity, m_FogStart = m_Defaults.fogStart, m_FogEnd = m_Defaults.fogEnd;
    Color m_RimColor = m_Defaults.rimColor;
    float m_RimStrength = m_Defaults.rimStrength, m_GlowIntensity = m_Defaults.glowIntensity;
    float m_ShadowDistance = 35;
    /// The baked light probes of the place ("art/lighting/street_day"), none when empty.
    std::string m_Probes;
    /// Light maps by slot ("art/lighting/street_ao"), read from PNG pictures.
    std::vector<std::string> m_Lightmaps;
    /// The place's reflection cube ("art/lighting/street_day_reflection"): six faces side by side in a PNG.
    std::string m_Reflection;
};

}  // namespace Engine
