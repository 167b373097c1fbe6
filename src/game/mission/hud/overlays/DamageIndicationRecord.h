#pragma once
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Engine {
class Image;
class RectTransform;
}  // namespace Engine

namespace Kelvo {

class GameCamera;
class KelvoPool;
class PlayerController;
struct DamageInfo;

/// One hit on the player: an arc on a ring around the screen's centre, towards the attacker, wider for heavier
/// hits, fading out; it goes back to its pool when the fade ends.
class DamageIndicationRecord : public Engine::Component {
public:
    static void Describe(Engine::Type<DamageIndicationRecord>& type);

    void ShowDamageIndication(Engine::Ref<KelvoPool> pool, const PlayerController& player, const GameCamera* camera,
                              const DamageInfo& info);
    /// The arc's width in degrees for a hit of this share of the maximum health.
    float SectorFor(float share) const;
    /// Radians from straight ahead to the attacker: 0 ahead, -pi/2 right, pi/2 left, pi behind.
    static float DirectionAngle(const Engine::Vector3& toAttacker, const Engine::Vector3& right,
                                const Engine::Vector3& forward);

private:
    void OnDestroy() override { m_Tween.Kill(); }
    void Release();

    Engine::Ref<Engine::RectTransform> m_Transform;
    Engine::Ref<Engine::Image> m_Image;
    float m_Duration = 2;
    float m_LowDamagePercent = 0.05f;
    float m_MediumDamagePercent = 0.075f;
    float m_LowDamageSector = 25;
    float m_MediumDamageSector = 35;
    float m_HighDamageSector = 50;
    Engine::Ref<KelvoPool> m_Pool;
    Engine::Tween m_Tween;
};

}  // namespace Kelvo
