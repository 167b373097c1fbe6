#pragma once

namespace Engine {

class ParticleSystem;

/// Advances every root particle system in the frame's animation step, after the animators, so that effects
/// placed on bones this frame emit from there; nested systems advance with their roots.
class ParticleSystems {
public:
    static void Add(ParticleSystem* system);
    static void Remove(ParticleSystem* system);
    /// Advances every root by the scaled frame time, or the unscaled one for those that ask for it.
    static void Step(float deltaTime, float unscaledDeltaTime);
    static int count();
};

}  // namespace Engine
