#pragma once
#include "engine/core/Math.h"
#include "engine/particles/ParticleValues.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class SimulationSpace : uint8_t { Local, World };

struct MainModule {
    /// Seconds of one cycle of emission.
    float duration = 5;
    bool loop = true;
    MinMaxCurve startDelay = 0.f;
    MinMaxCurve startLifetime = 5.f;
    MinMaxCurve startSpeed = 5.f;
    MinMaxCurve startSize = 1.f;
    /// Degrees about the view direction.
    MinMaxCurve startRotation = 0.f;
    MinMaxGradient startColor;
    /// Times the world's gravity.
    MinMaxCurve gravityModifier = 0.f;
    SimulationSpace simulationSpace = SimulationSpace::Local;
    float simulationSpeed = 1;
    int maxParticles = 1000;
    bool playOnAwake = true;
};

struct ParticleBurst {
    float time = 0;
    MinMaxCurve count = 30.f;
    int cycles = 1;
    float interval = 0.01f;
    float probability = 1;
};

struct EmissionModule {
    bool enabled = true;
    /// Particles a second, over the cycle's normalised time.
    MinMaxCurve rateOverTime = 10.f;
    /// Particles a metre the emitter moves.
    MinMaxCurve rateOverDistance = 0.f;
    std::vector<ParticleBurst> bursts;
};

enum class ShapeType : uint8_t { Point, Sphere, Hemisphere, Cone, Box, Mesh };

struct ShapeModule {
    bool enabled = true;
    ShapeType type = ShapeType::Cone;
    float radius = 1;
    /// The cone's half-angle in degrees; 0 is a straight beam.
    float angle = 25;
    Vector3 boxSize{1};
    /// Points on the surface alone, not inside.
    bool shell = false;
    /// 0 leaves directions as the shape gives them, 1 makes them random.
    float randomDirection = 0;
    Vector3 position{0};
    /// Degrees, as pitch, yaw, roll.
    Vector3 rotation{0};
    Vector3 scale{1};
    /// For Mesh: the surface's triangles, three corners each, in the system's space.
    std::vector<Vector3> meshTriangles;
};

struct VelocityOverLifetimeModule {
    bool enabled = false;
    MinMaxCurve x, y, z;
    SimulationSpace space = SimulationSpace::Local;
};

struct ColorOverLifetimeModule {
    bool enabled = false;
    MinMaxGradient color;
};

struct SizeOverLifetimeModule {
    bool enabled = false;
    MinMaxCurve size = 1.f;
};

struct RotationOverLifetimeModule {
    bool enabled = false;
    /// Degrees a second.
    MinMaxCurve angularVelocity = 0.f;
};

struct TrailModule {
    bool enabled = false;
    /// The share of particles that leave a trail.
    float ratio = 1;
    /// Seconds a trail point lasts.
    MinMaxCurve lifetime = 0.3f;
    float minVertexDistance = 0.1f;
    /// Width along the trail (0 at the head, 1 at the tail), times the particle's size.
    MinMaxCurve widthOverTrail = 1.f;
    MinMaxGradient colorOverTrail;
    bool inheritParticleColor = true;
};

enum class ParticleRenderMode : uint8_t { Billboard, StretchedBillboard, HorizontalBillboard };
enum class ParticleBlend : uint8_t { Additive, Alpha };

struct ParticleRendererModule {
    ParticleRenderMode mode = ParticleRenderMode::Billboard;
    /// The material the renderer draws the quads with.
    std::string material = "ParticleAdditive";
    ParticleBlend blend = ParticleBlend::Additive;
    /// Stretched billboards: length = size * lengthScale + speed * velocityScale.
    float lengthScale = 1;
    float velocityScale = 0;
    /// Draws later than systems with a lower value.
    int sortingOrder = 0;
};

/// The settings of one particle system and of the systems nested in it, read from `content/particles/*.xml`.
struct ParticleSystemDefinition {
    std::string name;
    MainModule main;
    EmissionModule emission;
    ShapeModule shape;
    VelocityOverLifetimeModule velocityOverLifetime;
    ColorOverLifetimeModule colorOverLifetime;
    SizeOverLifetimeModule sizeOverLifetime;
    RotationOverLifetimeModule rotationOverLifetime;
    TrailModule trails;
    ParticleRendererModule renderer;
    /// Where a nested system sits in its parent.
    Vector3 localPosition{0};
    Vector3 localRotation{0};
    std::vector<ParticleSystemDefinition> children;

    /// Empty (no name), with an error line giving the path, line and field, when the file is bad.
    static ParticleSystemDefinition Load(const std::string& path);
    static ParticleSystemDefinition Parse(std::string_view xml, const std::string& where);
    bool valid() const { return !name.empty(); }
};

}  // namespace Engine
