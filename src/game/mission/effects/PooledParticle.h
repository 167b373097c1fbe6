#pragma once
#include <functional>
#include <optional>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/world/rendering/SceneParticles.h"
#include "framework/core/pools/ObjectPool.h"

namespace Kelvo {

/// How a pooled effect is shown; every value is optional.
struct PooledParticleParameters {
    std::optional<Engine::Color> color;
    std::optional<float> lifetime;
    std::optional<Engine::Vector3> scale;
    std::function<bool()> killCondition;
    std::optional<bool> changeStartColor;
    std::optional<float> speed;
};

/// A one-shot effect from a pool: it plays, follows a target when it has one, and gives itself back to its pool
/// when its lifetime runs out, its kill condition holds or its target goes.
class PooledParticle : public Engine::Component, public Tarnwick::Core::IPooledObject {
public:
    static void Describe(Engine::Type<PooledParticle>& type) {
        type.Name("Kelvo::PooledParticle")
            .Base<Engine::Component>()
            .Interface<Tarnwick::Core::IPooledObject>()
            .Field("particles", &PooledParticle::m_Particles)
            .Field("startColor", &PooledParticle::m_StartColor);
    }

    Engine::Ref<Tarnwick::Core::ObjectPool> pool() const override { return m_Pool.Lock(); }
    void SetPool(const Engine::Ref<Tarnwick::Core::ObjectPool>& pool) override {
        m_Pool = Engine::Weak<Tarnwick::Core::ObjectPool>(pool.get());
    }

    void Play(std::optional<float> lifetime = {}, std::function<bool()> killCondition = {});
    void SetColor(Engine::Color color);
    void SetStartColor(Engine::Color color);
    void SetSpeed(float speed);
    /// The wait before the first emission of every system of the effect, those already waiting included.
    void SetStartDelay(float seconds);
    void ConfigureSnap(Engine::Transform* target, Engine::Quaternion offset);
    /// Stops emitting; what is out finishes within a second.
    void Hide();
    void ScaleFromToByDistance(Engine::Vector3 startScale, Engine::Vector3 finalScale, float distanceForFullScale);
    float remainingLifetime() const { return m_Lifetime; }

    Engine::Event<> BeginPlay;

private:
    void OnEnable() override;
    void Update() override;
    void Snap();
    void End();

    Engine::Weak<Tarnwick::Core::ObjectPool> m_Pool;
    Engine::Ref<Engine::SceneParticles> m_Particles;
    /// One effect played in several colours: each template of it names the colour its particles start in; a
    /// colour without alpha keeps the effect's own.
    Engine::Color m_StartColor{0, 0, 0, 0};
    float m_Lifetime = 0;
    Engine::Weak<Engine::Transform> m_SnapTransform;
    bool m_HasSnap = false;
    Engine::Quaternion m_Offset{1, 0, 0, 0};
    std::function<bool()> m_KillCondition;
    bool m_IsScalingByDistance = false;
    float m_DistanceForFullScale = 1;
    Engine::Vector3 m_SpawnPos{};
    std::optional<Engine::Vector3> m_DefaultScale;
    Engine::Vector3 m_StartScale{1, 1, 1};
    Engine::Vector3 m_FinalScale{1, 1, 1};
};

}  // namespace Kelvo
