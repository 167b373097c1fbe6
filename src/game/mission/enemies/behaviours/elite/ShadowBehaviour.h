#pragma once
#include <optional>

#include "game/mission/enemies/behaviours/BehaviourBase.h"

namespace Engine {
class SceneTrailRenderer;
}

namespace Kelvo {

class ZombieSpawner;

/// How fast a shadow warps and how long it waits between warps.
struct ShadowBehaviourSetup {
    float warpSpeed = 20;
    float warpCooldawn = 0;

    template <class T>
    static void DescribeSetup(Engine::Type<T>& type) {
        type.Field("warpSpeed", &T::warpSpeed).Field("warpCooldawn", &T::warpCooldawn);
    }
};

/// A walker that is all but invisible. A shot shows it; then, unless it already stands at its place, it warps to
/// a free spot beside or behind itself with a trail, or, while it cannot, shows itself for a blink.
class ShadowBehaviour : public BehaviourBase, public ShadowBehaviourSetup {
public:
    static void Describe(Engine::Type<ShadowBehaviour>& type);
    void Construct(Engine::Optional<Engine::Ref<ZombieSpawner>> spawner) { m_ZombieSpawner = std::move(spawner.value); }

    void Initialize(Engine::Ref<Zombie> zombie, Engine::Ref<ZombieAnimator> animator,
                    Engine::Ref<ZombieSkin> skin) override;
    void Update() override;
    void OnDamaged(const DamageInfo& damage) override;

    bool isVisible() const { return m_Visible; }
    float warpCooldawnLeft() const { return m_WarpCooldawnLeft; }
    /// A free, reachable spot beside or behind the shadow, or none after 20 tries.
    std::optional<Engine::Vector3> FindWarpDestination() const;

    static constexpr const char* kWarp = "Warp";

private:
    Engine::Task<> Warp();
    Engine::Task<> Blink();
    void BecomeVisible();
    void BecomeInvisible();
    bool IsFree(Engine::Vector3 position) const;

    Engine::Ref<ZombieSpawner> m_ZombieSpawner;
    Engine::Ref<Engine::SceneTrailRenderer> m_Trail;
    float m_WarpCooldawnLeft = 0;
    bool m_Visible = false;
};

}  // namespace Kelvo
