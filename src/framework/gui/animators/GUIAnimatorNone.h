#pragma once
#include "engine/tasks/Task.h"
#include "framework/gui/animators/GUIAnimator.h"

namespace Tarnwick::Core {

/// An animator without visuals: a show or hide lasts until the end of the frame, so the state machines still see
/// one busy frame.
class GUIAnimatorNone : public GUIAnimator {
public:
    static void Describe(Engine::Type<GUIAnimatorNone>& type) {
        type.Name("Tarnwick::Core::GUIAnimatorNone").Base<GUIAnimator>();
    }

    bool isBusy() const override { return m_IsBusy; }
    void AnimateShow() override;
    void AnimateHide() override;
    void EndShowAnimation() override;
    void EndHideAnimation() override;
    void InstantEndState(bool show) override;

private:
    Engine::Task<> DoRoutine(bool hide);

    bool m_IsBusy = false;
};

}  // namespace Tarnwick::Core
