#pragma once
#include "engine/scene/Component.h"
#include "framework/core/pools/ObjectPool.h"
#include "game/mission/enemies/DamageInfo.h"

namespace Engine {
class Material;
class MeshRenderer;
class Rigidbody;
class SceneTrailRenderer;
}  // namespace Engine

namespace Kelvo {

class DropType;

/// One pooled piece an enemy sheds: thrown from the wound mostly upwards, it trails a streak and goes back to its
/// pool after a while.
class DropItem : public Engine::Component, public Tarnwick::Core::IPooledObject {
public:
    static void Describe(Engine::Type<DropItem>& type);

    /// Places the piece at the hit and throws it, in the material given.
    void Preset(const DamageInfo& dmgInfo, Engine::Ref<DropType> dropType, Engine::Ref<Engine::Material> material);
    /// Back to its pool; a piece without one is destroyed.
    void ReturnToPool();
    /// The direction a hit throws a piece: mostly up, leaning round the hit's normal, more with a blast.
    static Engine::Vector3 ThrowDirection(const DamageInfo& info, float r1, float r2);

    Engine::Ref<Tarnwick::Core::ObjectPool> pool() const override { return m_Pool.Lock(); }
    void SetPool(const Engine::Ref<Tarnwick::Core::ObjectPool>& pool) override { m_Pool = pool; }
    const Engine::Ref<DropType>& dropType() const { return m_DropType; }
    Engine::Ref<Engine::MeshRenderer> meshRenderer() const;

private:
    void StartTrail();

    Engine::Ref<DropType> m_DropType;
    Engine::Weak<Tarnwick::Core::ObjectPool> m_Pool;
    /// Counts the throws: a timer of an earlier throw leaves a piece that was thrown again alone.
    uint32_t m_Throws = 0;
};

/// Throws pieces off an enemy on its hits and its death, as its kind's drop settings say.
class ImpactDrop : public Engine::Component {
public:
    static void Describe(Engine::Type<ImpactDrop>& type);

    void ReceiveHit(const DamageInfo& info, const Engine::Ref<class KelvoPool>& pool,
                    const Engine::Ref<class DropItemsInfo>& dropInfo, const Engine::Ref<class ZombieSkin>& skin);
    void Killed(const DamageInfo& info, const Engine::Ref<KelvoPool>& pool, const Engine::Ref<DropItemsInfo>& dropInfo,
                const Engine::Ref<ZombieSkin>& skin);

private:
    static void Drop(const DamageInfo& info, const Engine::Ref<KelvoPool>& pool, const Engine::Ref<DropType>& type,
                     int count, const Engine::Ref<ZombieSkin>& skin);
};

}  // namespace Kelvo
