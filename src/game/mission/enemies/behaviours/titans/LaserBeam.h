#pragma once
#include "engine/scene/Component.h"
#include "framework/core/pools/ObjectPool.h"

namespace Engine {
class SceneLineRenderer;
class SceneParticles;
}  // namespace Engine

namespace Kelvo {

/// A two-point beam with a glow at each end: a drone's beam on a titan's bubble, or a strike from the sky.
class LaserBeam : public Engine::Component, public Tarnwick::Core::IPooledObject {
public:
    static constexpr float kStrikeHeight = 40;
    static void Describe(Engine::Type<LaserBeam>& type);

    /// Puts the beam between the two points and shows it.
    void UpdateLaserBeam(Engine::Vector3 startPosition, Engine::Vector3 endPosition);
    /// Strikes down from where it stands to the point's height, then gives itself back to its pool.
    void CastFromTheTop(Engine::Vector3 endPos);
    bool isCasting = false;

    Engine::Ref<Tarnwick::Core::ObjectPool> pool() const override { return m_Pool.Lock(); }
    void SetPool(const Engine::Ref<Tarnwick::Core::ObjectPool>& pool) override { m_Pool = pool; }

protected:
    void LateUpdate() override;
    virtual void FollowEnds() {}
    const Engine::Ref<Engine::SceneParticles>& endGlow() const { return m_EndGlow; }

private:
    void MoveVertically(Engine::Transform& glow, float height, float duration, std::function<void()> done);
    void Finish();

    Engine::Ref<Engine::SceneLineRenderer> m_LaserBeam;
    Engine::Ref<Engine::SceneParticles> m_StartGlow;
    Engine::Ref<Engine::SceneParticles> m_EndGlow;
    Engine::Weak<Tarnwick::Core::ObjectPool> m_Pool;
};

/// The monstrosity's strike: electric trails and sparks run with the beam's lower end.
class LaserBeamMonstrosity : public LaserBeam {
public:
    static void Describe(Engine::Type<LaserBeamMonstrosity>& type);

private:
    void FollowEnds() override;

    Engine::Ref<Engine::SceneParticles> m_ElectricTrails;
    Engine::Ref<Engine::SceneParticles> m_ElectricSparks;
};

}  // namespace Kelvo
