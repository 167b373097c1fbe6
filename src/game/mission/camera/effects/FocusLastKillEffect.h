#pragma once
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "game/mission/hud/InGameEffect.h"

namespace Kelvo {

class IKillableEntity;
class ILastKillEffect;
class PlayerController;
class Zombie;
class ZombieSpawner;
struct DamageInfo;

/// The end effect of a won mission that shows its last kill: it remembers every kill as it happens, keeps the
/// body of a kill that leaves no enemy standing until the next kill or the end, and at the end aims one of two
/// kill cameras at the last one: the player camera for a kill by the player's own weapon, the others camera for
/// the rest. A kill outside every area where it may be shown shows nothing. The player's weapon is the one the
/// player holds at the kill; a kill before the player holds any counts as another's.
class FocusLastKillEffect : public Engine::Component, public IInGameEffect {
public:
    /// A level rectangle where a kill may be shown.
    struct Area {
        static void Describe(Engine::Type<Area>& type) {
            type.Name("Kelvo::FocusLastKillEffect::Area")
                .Field("center", &Area::center)
                .Field("width", &Area::width)
                .Field("length", &Area::length)
                .Field("angle", &Area::angle);
        }
        Engine::Vector3 center{0};
        float width = 0;
        float length = 0;
        /// Degrees of yaw.
        float angle = 0;

        Engine::Quaternion rotation() const { return Engine::Quaternions::Euler({0, angle, 0}); }
        Engine::Vector3 forward() const { return rotation() * Engine::Vector3(0, 0, 1); }
        Engine::Vector3 right() const { return rotation() * Engine::Vector3(1, 0, 0); }
        /// Inside, edges included, once dropped to the area's height.
        bool Contains(const Engine::Vector3& point) const;
    };

    /// The camera's distance from the spot of a kill whose body is gone.
    static constexpr float kBodyGoneDistance = 3.5f;
    /// Seconds a held body still has to lie once it is let go.
    static constexpr float kBodyHoldSeconds = 0.5f;

    static void Describe(Engine::Type<FocusLastKillEffect>& type);
    void Construct(Engine::Ref<ZombieSpawner> zombieSpawner, Engine::Ref<PlayerController> playerController);

    bool isPlaying() const override;
    void StartPlaying() override;
    void StopPlaying() override;
    KELVO_IN_GAME_EFFECT_EVENTS

    const Engine::Ref<Zombie>& lastKilledEnemy() const { return m_LastKilledEnemy; }
    const Engine::Ref<ILastKillEffect>& currentEffect() const { return m_CurrentEffect; }
    Engine::Vector3 focusPosition() const { return m_FocusPosition; }
    float focusDistance() const { return m_FocusDistance; }

    Engine::Ref<ILastKillEffect> m_CameraEffectOthers;
    Engine::Ref<ILastKillEffect> m_CameraEffectPlayer;
    std::vector<Area> m_RestrictedAreas;
    /// The K key plays the camera on the next kill; a developer's switch, off for players.
    bool m_DeveloperPreview = false;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnSpawned(const Engine::Ref<Zombie>& enemy);
    void OnKilled(const Engine::Ref<IKillableEntity>& killed, const std::optional<DamageInfo>& hit);
    void OnKill(const Engine::Ref<Zombie>& enemy, const DamageInfo& hit);
    void Watch(const Engine::Ref<Zombie>& enemy, bool on);
    void RelayStarted() { EffectStarted.Raise(); }
    void RelayStopped() { EffectStopped.Raise(); }
    bool MayShow(const Engine::Vector3& point) const;
    void HoldLastBody();
    void Relay(bool on);

    Engine::Ref<ZombieSpawner> m_ZombieSpawner;
    Engine::Ref<PlayerController> m_PlayerController;
    Engine::Ref<Zombie> m_LastKilledEnemy;
    Engine::Vector3 m_FocusPosition{0};
    float m_FocusDistance = 0;
    bool m_PlayForNext = false;
    bool m_HoldingBody = false;
    Engine::Ref<ILastKillEffect> m_CurrentEffect;
    bool m_Listening = false;
};

}  // namespace Kelvo
