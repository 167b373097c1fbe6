#pragma once
#include <array>

#include "engine/core/Math.h"

namespace Kelvo {

struct SpringSettings;

/// A damped spring on a 3-vector stepped once per physics step, with soft forces spread over later steps. The
/// camera keeps three: the eye position, the shakes and kicks, and the rotation kicks.
class CameraSpring {
public:
    static constexpr size_t kSoftForceFrames = 120;

    /// Stiffness on all three axes; velocity kept per step is 1 - damping.
    void Load(const SpringSettings& settings);
    /// Moves at once; below a time scale of 1 the force is first divided by it, so a slowed game kicks alike.
    void AddForce(const Engine::Vector3& force, float timeScale);
    /// Spreads a force evenly over the next steps, at most `kSoftForceFrames` of them.
    void AddSoftForce(const Engine::Vector3& force, int frames);
    /// Velocity to zero, soft forces dropped; the state stays.
    void Stop();
    void Step(float timeScale);

    Engine::Vector3 state{0};
    Engine::Vector3 velocity{0};
    Engine::Vector3 restState{0};
    Engine::Vector3 stiffness{0.01f};
    Engine::Vector3 damping{0.75f};
    float maxVelocity = 10000;
    float minVelocity = 0;
    Engine::Vector3 minState{-10000};
    Engine::Vector3 maxState{10000};

private:
    void Accelerate(const Engine::Vector3& force);
    void Move(float timeScale);

    std::array<Engine::Vector3, kSoftForceFrames> m_SoftForces{};
};

}  // namespace Kelvo
