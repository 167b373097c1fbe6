#pragma once
#include <string>

#include "engine/core/Curve.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Kelvo {

/// The pooled HUD record of a world health bar: the health fill, an armour fill, an over-heal strip above the
/// maximum, a flash over the part just lost and an elite icon. The fills are laid out for a bar 150 units wide
/// centred on the record.
class HealthBarIndicator : public Engine::Component {
public:
    static constexpr float kWidth = 150;

    static void Describe(Engine::Type<HealthBarIndicator>& type);

    void SetProgress(float hp, float maxHp, bool forceShow);
    Engine::Tween AnimateProgress(float hp, float maxHp, bool isSameElement, bool forceShow);
    void AnimateArmorProgress(float armor, float maxArmor);
    void EnableArmor(bool state);
    void SetColor(Engine::Color color);
    void SetEliteIcon(const std::string& iconName);
    void ShowEliteIcon(bool show);
    void SetText(const std::string& text);
    void SetBgColor(Engine::Color color);
    /// Completes the fill, kills the flash and puts both flash strips back.
    void StopAnimations();

    bool alwaysShow = false;
    const Engine::Ref<Engine::Image>& progress() const { return m_Progress; }
    const Engine::Ref<Engine::Image>& progressOverHeal() const { return m_ProgressOverHeal; }
    const Engine::Ref<Engine::Image>& progressArmor() const { return m_ProgressArmor; }
    const Engine::Ref<Engine::Image>& hitImage() const { return m_HitImage; }
    bool shown() const;

private:
    void OnDisable() override;
    void Show(bool show);
    void ShowOverHeal(bool show);
    void ResetFlashes();
    Engine::Tween AnimateBar(float to, float from, Engine::Image& progress, Engine::Image& hit, bool isSameElement);

    Engine::Ref<Engine::Text> m_Text;
    Engine::Ref<Engine::Image> m_Progress;
    Engine::Ref<Engine::Image> m_Bg;
    Engine::Ref<Engine::Image> m_EliteIcon;
    Engine::Ref<Engine::Image> m_BgOverheal;
    Engine::Ref<Engine::Image> m_ProgressOverHeal;
    Engine::Ref<Engine::Image> m_ShadowOverHeal;
    Engine::Ref<Engine::Image> m_ProgressArmor;
    Engine::Ref<Engine::Image> m_HitImage;
    Engine::Ref<Engine::Image> m_HitOverHealImage;
    Engine::AnimationCurve m_AlphaCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    Engine::Tween m_ProgressTween;
    Engine::Tween m_HitTween;
    Engine::Tween m_HitTransformTween;
    Engine::Tween m_OverHealHide;
    float m_PreviousHp = 0;
    float m_PreviousArmor = 0;
};

}  // namespace Kelvo
