/*
 * Declares a click nudge whose target, axis and duration are configured as fields, with the tween
 * and the resting position kept as private runtime state.
 */
#pragma once
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace Tarnwick::Core {

/// Nudges a button to an anchored coordinate and back on each click.
class ButtonPopUp : public Engine::Component {
public:
    static void Describe(Engine::Type<ButtonPopUp>& type) {
        type.Name("Tarnwick::Core::ButtonPopUp")
            .Base<Engine::Component>()
            .Field("m_RectTransform", &ButtonPopUp::m_RectTransform)
            .Field("m_ClickDuration", &ButtonPopUp::m_ClickDuration)
            .Field("m_PopUpClick", &ButtonPopUp::m_PopUpClick)
            .Field("m_VerticalPop", &ButtonPopUp::m_VerticalPop)
            .Field("m_Button", &ButtonPopUp::m_Button);
    }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnButtonClicked();
    void FinishAnimations();

    Engine::Ref<Engine::RectTransform> m_RectTransform;
    float m_ClickDuration = 0.2f;
    // A coordinate to reach, not a distance: a button resting at 5 on the chosen axis moves 15
    // units to 20 and returns.
    float m_PopUpClick = 20;
    bool m_VerticalPop = true;
    Engine::Ref<Engine::Button> m_Button;
    bool m_ConnectedEvents = false;
    Engine::Tween m_ClickTween;
    bool m_HasClickTween = false;
    // Taken on each enable, and put back whenever a click tween is finished.
    Engine::Vector2 m_Original{0, 0};
};

}  // namespace Tarnwick::Core
