#pragma once
#include "engine/core/Math.h"

#include <cstdint>

namespace Engine {

/// One live particle, in its system's simulation space. The seed is its own: effects that track particles
/// from frame to frame (trails, attractors) know it by its seed, and its random picks come from it.
struct Particle {
    Vector3 position{0};
    Vector3 velocity{0};
    float startLifetime = 1;
    float remainingLifetime = 1;
    float startSize = 1;
    /// Degrees about the view direction, and degrees a second.
    float rotation = 0;
    float angularVelocity = 0;
    Color startColor;
    uint32_t randomSeed = 0;

    /// 0 at birth, 1 at death.
    float normalizedAge() const { return startLifetime > 0 ? 1 - remainingLifetime / startLifetime : 1; }
};

/// A corner of a drawn particle quad or trail, in world space (or canvas units for the UI).
struct ParticleVertex {
    Vector3 position{0};
    Color color;
    Vector2 uv{0};
};

/// The camera's place and axes, which billboards face.
struct ParticleView {
    Vector3 eye{0};
    Vector3 right{1, 0, 0};
    Vector3 up{0, 1, 0};
    Vector3 forward{0, 0, 1};

    static ParticleView FromCamera(const Matrix4& cameraToWorld);
    /// For the UI canvas: x right, y up, facing the screen.
    static ParticleView Canvas() { return {}; }
};

}  // namespace Engine
