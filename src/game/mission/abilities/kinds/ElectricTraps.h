#pragma once
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"
#include "framework/core/pools/ObjectPool.h"
#include "game/mission/enemies/IGameEntity.h"

namespace Engine {
class BoxCollider;
}
namespace Tarnwick::Core {
class SoundEntryBase;
class SoundsManager;
}  // namespace Tarnwick::Core

namespace Kelvo {

class DestroyableObject;
class DestroyableObjectsTrigger;

/// One electrified rectangle on the ground: four corner posts, four crackling strips along its edges and a box
/// that hears who stands inside. Everything that steps in takes an electric hit at once, and one more at every
/// full second while it stays, until the trap's time is over; then it closes with a click and goes back to its
/// pool.
class ElectricTraps : public Engine::Component, public Tarnwick::Core::IPooledObject {
public:
    static void Describe(Engine::Type<ElectricTraps>& type);
    void Construct(Engine::Ref<Tarnwick::Core::SoundsManager> soundsManager) {
        m_SoundsManager = std::move(soundsManager);
    }

    Engine::Ref<Tarnwick::Core::ObjectPool> pool() const override { return m_Pool.Lock(); }
    void SetPool(const Engine::Ref<Tarnwick::Core::ObjectPool>& pool) override {
        m_Pool = Engine::Weak<Tarnwick::Core::ObjectPool>(pool.get());
    }

    /// Lays the trap at a place, stretched to the bounds (local to the place), for `duration` seconds.
    void Spawn(Engine::Ref<IGameEntity> owner, Engine::Vector3 position, Engine::Quaternion rotation,
               Engine::Bounds bounds, float duration, float damage);
    /// Moves the posts, strips and box to the bounds, all local to the trap.
    void Match(const Engine::Bounds& bounds);
    bool working() const { return m_Working; }
    float damage() const { return m_Damage; }

private:
    void Awake() override;
    void OnDestroy() override;
    Engine::Task<> Work(float duration);
    void OnObjectDetected(const Engine::Ref<DestroyableObject>& object, const Engine::Vector3& at);
    void DoDamage(DestroyableObject& object);

    std::vector<Engine::Ref<Engine::Transform>> m_Corners;
    std::vector<Engine::Ref<Engine::Transform>> m_Particles;
    Engine::Vector3 m_ParticlesOffset{0, 0.2f, 0};
    Engine::Ref<Engine::BoxCollider> m_BoxCollider;
    Engine::Ref<DestroyableObjectsTrigger> m_DestroyableObjectsTrigger;
    Engine::Ref<Tarnwick::Core::SoundEntryBase> m_DestroySound;
    Engine::Ref<Tarnwick::Core::SoundEntryBase> m_LoopSound;
    Engine::Ref<Tarnwick::Core::SoundsManager> m_SoundsManager;
    Engine::Ref<IGameEntity> m_Owner;
    float m_Damage = 100;
    bool m_Working = false;
    bool m_LoopPlaying = false;
    Engine::Weak<Tarnwick::Core::ObjectPool> m_Pool;
};

}  // namespace Kelvo
