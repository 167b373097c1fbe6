#pragma once
#include "framework/gui/effects/AnimationData.h"
#include "framework/gui/effects/ButtonAnimation.h"

namespace Tarnwick::Core {

/// Tints a button's images and labels on a click and while it is not interactable. Global colours multiply each
/// element's own; local disable records set their colour outright. Disabling the component puts the saved colours
/// back at once.
class ButtonColor : public ButtonAnimationOf<AnimationDataColor> {
public:
    static void Describe(Engine::Type<ButtonColor>& type) {
        type.Name("Tarnwick::Core::ButtonColor").Base<ButtonAnimationOf<AnimationDataColor>>();
    }

protected:
    void Initialize() override;
    void DeInitialize() override;
    void ClickAnimationGlobal() override;
    void ClickAnimationsLocal() override;
    void DisableAnimationGlobal() override;
    void DisableAnimationsLocal() override;
    void EnableAnimations() override;

private:
    void GetCurrentState();
    void RestoreSavedColors();
    Engine::Tween TweenColor(Engine::Graphic& graphic, const Engine::Color& target, float duration, int loops);
    void SaveAndTween(Engine::Graphic& graphic, const AnimationDataColor& saved, const Engine::Color& target);

    std::vector<AnimationDataColor> m_CurrentColors;
    std::vector<AnimationDataColor> m_SavedColors;
};

}  // namespace Tarnwick::Core
