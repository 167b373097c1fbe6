#pragma once
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/LightMap.h"
#include "engine/render/LightProbes.h"
#include "engine/render/ReflectionCube.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

enum class AmbientMode : uint8_t { Flat, Gradient };
enum class FogMode : uint8_t { Linear, Exponential };

/// Everything about a place's light that can be swapped at once: day and night of the same street are two of
/// these. Colours are linear.
struct LightingSet {
    std::string name;
    /// The direction the sunlight travels, from the sun towards the ground.
    Vector3 sunDirection{-0.4f, -0.6f, 0.7f};
    Color sunColor{1, 0.9f, 0.75f, 1};
    float sunIntensity = 1.1f;
    float sunDiscSize = 0.03f;

    Color skyTop{0.25f, 0.45f, 0.8f, 1};
    Color skyHorizon{0.75f, 0.8f, 0.85f, 1};
    Color skyBottom{0.3f, 0.3f, 0.32f, 1};

    AmbientMode ambientMode = AmbientMode::Gradient;
    /// The flat ambient colour, and the sky one in gradient mode.
    Color ambientSky{0.45f, 0.5f, 0.6f, 1};
    Color ambientEquator{0.35f, 0.35f, 0.38f, 1};
    Color ambientGround{0.2f, 0.18f, 0.16f, 1};

    bool fog = true;
    FogMode fogMode = FogMode::Linear;
    Color fogColor{0.75f, 0.8f, 0.85f, 1};
    float fogDensity = 0.02f;
    float fogStart = 15;
    float fogEnd = 90;

    /// Light on the edges that face away from the eye, so figures stand out against the fog.
    Color rimColor{1, 0.95f, 0.9f, 1};
    float rimStrength = 0.35f;
    /// Glow added around emissive surfaces.
    float glowIntensity = 1;
    /// The place's baked light for moving things, which then take it in place of the ambient gradient.
    Ref<LightProbes> probes;
    /// Baked light maps by slot, which renderers name with their `lightmapIndex`.
    std::vector<Ref<LightMap>> lightmaps;
    /// What materials with a `_Reflectivity` above 0 mirror.
    Ref<ReflectionCube> reflection;
};

/// A light that fades to nothing at its range.
class PointLight : public Object {
public:
    Vector3 position{0};
    Color color{1, 0.8f, 0.5f, 1};
    float intensity = 1;
    float range = 8;
    bool enabled = true;
};

}  // namespace Engine
