#pragma once
#include <vector>

#include "engine/core/Curve.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Engine {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace Kelvo {

/// One of the deals tab's three store buttons at its bottom: raised and lit while its store is shown, dimmed
/// otherwise, with a badge while its store has a free deal left.
class DealButtonGui : public Engine::Component {
public:
    static void Describe(Engine::Type<DealButtonGui>& type);

    void Initialize(bool isSelected);
    void Animate(bool isSelected);
    void SetNotification(bool hasNotification);
    const Engine::Ref<Engine::Button>& button() const { return m_Button; }

    static constexpr float m_Duration = 0.25f, kRaiseDuration = 0.33325f;

private:
    struct Look {
        float alpha, backgroundAlpha, dimmedAlpha, iconY, iconScale, textY, textScale;
    };
    static Look LookOf(bool isSelected);
    void OnDisable() override;
    void KillTweens();

    Engine::Ref<Engine::Button> m_Button;
    Engine::Ref<Engine::Image> m_Background;
    Engine::Ref<Engine::Image> m_Glow;
    Engine::Ref<Engine::Image> m_Icon;
    Engine::Ref<Engine::CanvasGroup> m_CanvasGroup;
    Engine::Ref<Engine::Text> m_Text;
    Engine::Ref<Engine::GameObject> m_Notification;
    Engine::AnimationCurve m_ImageCurve = Engine::AnimationCurve::UnitEaseInOut();
    std::vector<Engine::Tween> m_TweenList;
};

}  // namespace Kelvo
