#pragma once
#include <string>
#include <vector>

#include "engine/core/Type.h"
#include "engine/render/Lighting.h"

namespace Engine {

void Describe(EnumType<AmbientMode>& type);
void Describe(EnumType<FogMode>& type);

/// One light setting: sky, ambient, fog and sun, and the baked light it names by resource path (probes, light
/// maps by slot, the reflection cube). A scene's `Lighting` component keeps one, and so can a settings asset of
/// its own file; either puts it on the render world with `ApplyAs`.
class LightingSettings {
public:
    /// The fields, under the same names for every class that keeps a setting.
    template <class T>
    static void DescribeFields(Type<T>& type) {
        type.Field("sunDirection", &LightingSettings::m_SunDirection)
            .Field("sunColor", &LightingSettings::m_SunColor)
            .Field("sunIntensity", &LightingSettings::m_SunIntensity)
            .Field("skyTop", &LightingSettings::m_SkyTop)
            .Field("skyHorizon", &LightingSettings::m_SkyHorizon)
            .Field("skyBottom", &LightingSettings::m_SkyBottom)
            .Field("ambientMode", &LightingSettings::m_AmbientMode)
            .Field("ambientSky", &LightingSettings::m_AmbientSky)
            .Field("ambientEquator", &LightingSettings::m_AmbientEquator)
            .Field("ambientGround", &LightingSettings::m_AmbientGround)
            .Field("fog", &LightingSettings::m_Fog)
            .Field("fogMode", &LightingSettings::m_FogMode)
            .Field("fogColor", &LightingSettings::m_FogColor)
            .Field("fogDensity", &LightingSettings::m_FogDensity)
            .Field("fogStart", &LightingSettings::m_FogStart)
            .Field("fogEnd", &LightingSettings::m_FogEnd)
            .Field("rimColor", &LightingSettings::m_RimColor)
            .Field("rimStrength", &LightingSettings::m_RimStrength)
            .Field("glowIntensity", &LightingSettings::m_GlowIntensity)
            .Field("shadowDistance", &LightingSettings::m_ShadowDistance)
            .Field("probes", &LightingSettings::m_Probes)
            .Field("lightmaps", &LightingSettings::m_Lightmaps)
            .Field("reflection", &LightingSettings::m_Reflection);
    }

    /// The setting applied last, while its owner lives; none otherwise.
    static LightingSettings* current();

    /// Makes this the setting of the render world now, under `name`; `owner` is the object that keeps it.
    void ApplyAs(const Object& owner, std::string name);
    LightingSet ToSet(std::string name) const;
    /// For pictures from far away (a map from above), or a machine too slow for fog, before applying.
    void SetFog(bool on) { m_Fog = on; }
    void SetShadowDistance(float metres) { m_ShadowDistance = metres; }
    /// The baked light the setting names, read once per file: probes, light maps by slot, the reflection cube.
    Ref<LightProbes> probes() const;
    std::vector<Ref<LightMap>> lightmaps() const;
    Ref<ReflectionCube> reflection() const;
    /// Makes the cube at `key` what shiny surfaces mirror from now on, in place of the applied setting's own, until
    /// a setting is applied again. False, with an error line, when the key names no cube of six square faces.
    static bool UseCustomReflection(const std::string& key);

protected:
    ~LightingSettings() = default;

private:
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
