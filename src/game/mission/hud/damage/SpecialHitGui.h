#pragma once
#include "game/mission/hud/damage/HitEffectBase.h"

namespace Engine {
class CanvasGroup;
}

namespace Kelvo {

/// The label of a special hit: a critical hit with its inflated number beside its word, or a head shot that killed,
/// with its word above the number.
class SpecialHitGui : public HitEffectBase {
public:
    enum class Animation { None, Critical, HeadShot };

    static void Describe(Engine::Type<SpecialHitGui>& type);

    void InitializeCritical(float damage, float damageAbsorbed, bool isHeadShot, bool isHeadShotKill,
                            Engine::Ref<KelvoPool> pool, Engine::Ref<Engine::SceneCamera> hudCamera,
                            Engine::Ref<Engine::SceneCamera> playerCamera,
                            const Tarnwick::Core::LocalizationModule* localization, Engine::Vector3 hitPosition,
                            bool isSameElement, ElementType elementType);
    void InitializeHeadShot(Engine::Ref<KelvoPool> pool, Engine::Ref<Engine::SceneCamera> hudCamera,
                            Engine::Ref<Engine::SceneCamera> playerCamera,
                            const Tarnwick::Core::LocalizationModule* localization, Engine::Vector3 hitPosition,
                            float damage, bool isSameElement, ElementType elementType);
    /// Relabels a prepared effect as a stab in the back.
    void BackStabOverride(const Tarnwick::Core::LocalizationModule* localization);

    Animation animation() const { return m_SpecialAnimation; }
    float effectScale() const { return m_EffectScale; }
    const Engine::Ref<Engine::Text>& damageText() const { return m_DamageText; }

private:
    void LateUpdate() override;
    void Begin(Animation animation);
    void LayOut(float numberWidth, float labelWidth);
    void StackLabelOverNumber();
    void AnimateCriticalTexts(float fly, float stay, float fade);
    void StepCritical();
    void StepHeadShot();

    Engine::Ref<Engine::Text> m_DamageText;
    Engine::Ref<Engine::CanvasGroup> m_Group;
    Engine::Color m_DamageMaterialDefault{0, 0, 0, 0.85f};
    Engine::Color m_DamageMaterialArmored{0.05f, 0.15f, 0.45f, 1};
    float m_FlyUpFrames = 12;
    float m_StationaryDelayFrames = 36;
    float m_FadingDurationFrames = 8;
    float m_FlyUpDistance = 1;
    Animation m_SpecialAnimation = Animation::None;
    bool m_AnimationEnd = false;
    float m_EffectScale = 1;
    float m_FlyUpTime = 0;
    float m_StationaryDelay = 0;
    float m_FadingDuration = 0;
    float m_WiderTextsSpacing = 12;
    float m_ClosestTextsSpacing = 1;
    /// How far a head-shot kill's word stands above its number, centre to centre, so that neither covers the other
    /// while the word swells.
    float m_LabelRise = 100;
};

}  // namespace Kelvo
