#pragma once
#include "framework/gui/effects/AnimationData.h"
#include "framework/gui/effects/ButtonAnimation.h"

namespace Tarnwick::Core {

/// Scales parts of a button on a click and while it is not interactable; the records' scales are absolute.
/// Disabling the component puts the saved scales back, so a button never keeps its disabled size for good.
class ButtonScale : public ButtonAnimationOf<AnimationDataTransform> {
public:
    static void Describe(Engine::Type<ButtonScale>& type) {
        type.Name("Tarnwick::Core::ButtonScale").Base<ButtonAnimationOf<AnimationDataTransform>>();
    }

protected:
    void Initialize() override;
    void DeInitialize() override;
    void ClickAnimationGlobal() override { ClickOne(m_ClickGlobal); }
    void ClickAnimationsLocal() override;
    void DisableAnimationGlobal() override { DisableOne(m_DisableGlobal); }
    void DisableAnimationsLocal() override;
    void EnableAnimations() override;

private:
    void ClickOne(const AnimationDataTransform& record);
    void DisableOne(const AnimationDataTransform& record);
    static Engine::Tween TweenScale(Engine::Transform& transform, const Engine::Vector3& target, float duration,
                                    int loops);

    std::vector<AnimationDataTransform> m_SavedScales;
};

}  // namespace Tarnwick::Core
