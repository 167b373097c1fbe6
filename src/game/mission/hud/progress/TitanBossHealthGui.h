#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Engine {
class GameObject;
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class LocalizationModule;
}

namespace Kelvo {

class TitanBossHealthReporter;

/// A titan's health on the HUD: a bar tinted by its element, its hit points, the time until it retreats and a heart
/// that breaks each time it loses a life. A big hit flashes over the part of the bar just lost.
class TitanBossHealthGui : public Engine::Component {
public:
    /// The unit of the heart's animation times.
    static constexpr float FRAME = 1.0f / 60.0f;

    static void Describe(Engine::Type<TitanBossHealthGui>& type);
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization) {
        m_Localization = std::move(localization.value);
    }

    void Initialize(Engine::Ref<TitanBossHealthReporter> reporter);
    void DoUpdate();
    /// The sprite of the titan kind's icon while it shows; empty while its holder is off.
    std::string shownTitanTypeSprite() const;
    /// Whether a loss from one number of hit points to another is big enough to flash: a hundredth of the maximum.
    static bool ProcessHpChanged(int32_t previousHp, int32_t newHp, int32_t maxHp);

private:
    void OnDestroy() override;
    void SetUpLook();
    void ShowTitanTypeIcon();
    void UpdateTime(bool forced);
    void UpdateBar(bool forced);
    void UpdateHp(bool forced);
    void SetBrokenHearts(int32_t brokenHearts);
    void AnimateDamageFlash(float damagePercentage, int32_t newHp, int32_t maxHp);
    void AnimateHeartBroken(int32_t brokenHearts);
    static void Stop(std::vector<Engine::Tween>& tweens, bool complete);

    Engine::Ref<Engine::Text> m_TimeText;
    Engine::Ref<Engine::GameObject> m_TitanTypeIconParent;
    Engine::Ref<Engine::Image> m_TitanTypeIcon;
    Engine::Ref<Engine::Image> m_GlowColored;
    Engine::Ref<Engine::RectTransform> m_GlowPieceRectTransform;
    Engine::Ref<Engine::Text> m_HeartsBrokenNumberText;
    Engine::Ref<Engine::Image> m_HeartBrokenLeftPart;
    Engine::Ref<Engine::Image> m_HeartBrokenRightPart;
    Engine::Ref<Engine::RectTransform> m_HeartFullRectTransform;
    Engine::Ref<Engine::Image> m_ProgressFillBackground;
    /// The health bar, filled from the left by the titan's health ratio.
    Engine::Ref<Engine::Image> m_ProgressFill;
    Engine::Ref<Engine::Text> m_HealthText;
    Engine::Ref<Engine::RectTransform> m_FillParentRectTransform;
    Engine::Ref<Engine::Text> m_HeartBrokenText;
    Engine::Ref<Engine::CanvasGroup> m_ProgressCanvasGroup;
    Engine::Ref<Engine::Image> m_DamageFlash;
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Ref<TitanBossHealthReporter> m_Reporter;
    int32_t m_Hp = 0;
    int32_t m_ShownTime = -1;
    int32_t m_HeartsBroken = 0;
    std::vector<Engine::Tween> m_HeartBrokenTweens;
    std::vector<Engine::Tween> m_DamageFlashTweens;
};

}  // namespace Kelvo
