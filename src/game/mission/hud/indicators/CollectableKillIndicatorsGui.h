#pragma once
#include <optional>
#include <vector>

#include "engine/core/Curve.h"
#include "game/mission/hud/indicators/IndicatorsGuiBase.h"

namespace Engine {
class RectTransform;
}

namespace Kelvo {

class BubbleBossProgressReporter;
class Hud;
class KelvoPool;
class MissionModes;
class Zombie;

/// One flying kill icon with its trail, from a kill's place to the mission progress panel.
class CollectableKillIndicatorGuiRecord : public Engine::Component {
public:
    static void Describe(Engine::Type<CollectableKillIndicatorGuiRecord>& type);

    /// The icon and the trail at their authored size times the screen's width over 1080 pixels.
    void Resize();
    void BeginMovement(Engine::Vector2 startPosition, Engine::Vector2 movementDirection);
    void UpdateMovement(const Engine::AnimationCurve& movementEase, float lifetime, Engine::Vector2 endPosition);
    float elapsedTime() const { return m_EllapsedTime; }
    /// The trail's turn for a direction of flight: it points back along the path, whichever way is up.
    static float TrailAngle(Engine::Vector2 direction);

private:
    void SetTransform(Engine::Vector2 position, Engine::Vector2 direction);

    Engine::Ref<Engine::RectTransform> m_RectTransform;
    Engine::Ref<Engine::RectTransform> m_IconTransform;
    Engine::Ref<Engine::RectTransform> m_TrailTransform;
    std::optional<Engine::Vector2> m_IconDefaultSize;
    std::optional<Engine::Vector2> m_TrailDefaultSize;
    float m_EllapsedTime = 0;
    Engine::Vector2 m_StartPosition{0};
};

/// Sends an icon flying from each kill that breaks a bubble boss's protection to the mission progress panel, so
/// that the player sees the kill being collected. Silent while the running mission counts anything else.
class CollectableKillIndicatorsGui : public IndicatorsGuiBase {
public:
    static void Describe(Engine::Type<CollectableKillIndicatorsGui>& type);
    void Construct(Engine::Ref<KelvoPool> kelvoPool, Engine::Ref<Hud> hud, Engine::Ref<MissionModes> missionModes);

    void FirstInitialize();
    void BeforeDestroy();
    const std::vector<Engine::Ref<CollectableKillIndicatorGuiRecord>>& indicatorsInMotion() const {
        return m_IndicatorsInMotion;
    }

private:
    void Update() override;
    void UpdateProgressReporter(const Engine::Ref<Engine::Object>& reporter);
    void OnZombieKilled(const Engine::Ref<Zombie>& zombie);
    Engine::Vector2 IndicatorsEndPosition();
    void GiveBack(const Engine::Ref<CollectableKillIndicatorGuiRecord>& icon);
    void FinaliseAll();

    float m_Lifetime = 0.4f;
    Engine::AnimationCurve m_MovementEase = Engine::AnimationCurve::UnitEaseInOut();
    Engine::Weak<Hud> m_Hud;
    Engine::Weak<KelvoPool> m_KelvoPool;
    Engine::Ref<MissionModes> m_MissionModes;
    Engine::Ref<BubbleBossProgressReporter> m_ProgressReporter;
    std::vector<Engine::Ref<CollectableKillIndicatorGuiRecord>> m_IndicatorsInMotion;
};

}  // namespace Kelvo
