#pragma once
#include <string>

#include "game/mission/hud/damage/HitEffectBase.h"

namespace Kelvo {

struct DamageInfo;

/// A plain damage number: it flies up from the hit, swings along a half arc, swelling halfway, waits and fades.
class DamageNumberGui : public HitEffectBase {
public:
    static void Describe(Engine::Type<DamageNumberGui>& type);

    void ShowDamage(Engine::Ref<KelvoPool> pool, float damage, float damageAbsorbed, Engine::Vector3 hitPosition,
                    Engine::Ref<Engine::SceneCamera> hudCamera, Engine::Ref<Engine::SceneCamera> playerCamera,
                    const Tarnwick::Core::LocalizationModule* localization, const DamageInfo& damageInfo,
                    bool isSameElement, const std::string& textId);
    float damageScale() const { return m_DamageScale; }
    /// The scale for a point of the arc, 0..1, before the distance's share.
    float ArcScale(float progress) const;

private:
    void LateUpdate() override;
    void SetNumber(float damage, float damageAbsorbed, const DamageInfo& info, bool isSameElement);
    void PlaceIcons(bool showElement, bool showHeadShot);

    Engine::Color m_DamageMaterialDefault{0, 0, 0, 0.85f};
    Engine::Color m_DamageMaterialArmored{0.05f, 0.15f, 0.45f, 1};
    float m_FlyUpFrames = 12;
    float m_RotateFrames = 24;
    float m_StationaryDelayFrames = 36;
    float m_FadingDurationFrames = 17;
    float m_FlyUpDistance = 1;
    float m_RotateDistance = 0.3f;
    float m_MaxScale = 2;
    Engine::Vector3 m_StartRandomMove{0};
    float m_DamageScale = 1;
    float m_FlyUpTime = 0;
    float m_RotateTime = 0;
    float m_StationaryDelay = 0;
    float m_FadingDuration = 0;
};

}  // namespace Kelvo
