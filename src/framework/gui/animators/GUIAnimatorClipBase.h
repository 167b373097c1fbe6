#pragma once
#include "engine/tasks/Task.h"
#include "framework/gui/animators/GUIAnimator.h"
#include "framework/gui/animators/GuiClipAnimation.h"

namespace Tarnwick::Core {

/// Plays a window's show and hide clips. In game time it waits for the clip to finish; while the clock stands still
/// (or when asked) it steps the clip itself by the frame's unscaled step, taking over from wherever the clip was.
class GUIAnimatorClipBase : public GUIAnimator {
public:
    static void Describe(Engine::Type<GUIAnimatorClipBase>& type) {
        type.Name("Tarnwick::Core::GUIAnimatorClipBase")
            .Base<GUIAnimator>()
            .Field("m_ClipShow", &GUIAnimatorClipBase::m_ClipShow)
            .Field("m_ClipHide", &GUIAnimatorClipBase::m_ClipHide);
    }

    bool isBusy() const override { return m_IsBusy; }
    void AnimateShow() override;
    void AnimateHide() override;
    void EndShowAnimation() override;
    void EndHideAnimation() override;
    void InstantEndState(bool show) override;

protected:
    template <class Derived>
    static auto animField() {
        return static_cast<Engine::Ref<GuiClipAnimation> Derived::*>(&GUIAnimatorClipBase::m_Anim);
    }
    virtual bool switchesObject() const = 0;
    virtual bool forcesUnscaledTime() const = 0;

private:
    void Animate(bool hide);
    Engine::Task<> WaitForClip(bool hide);
    Engine::Task<> StepInRealTime(bool hide, float startProgress);
    void Finish(bool hide);
    void SetObjectActive(bool active);
    static bool clockStands();

    Engine::Ref<GuiClipAnimation> m_Anim;
    Engine::Ref<GuiAnimationClip> m_ClipShow;
    Engine::Ref<GuiAnimationClip> m_ClipHide;
    bool m_IsBusy = false;
    float m_ProgressTime = 0;
};

/// Plays show and hide clips and switches the object: active from the start of a show to the end of a hide.
class GUIAnimatorVantorAnim : public GUIAnimatorClipBase {
public:
    static void Describe(Engine::Type<GUIAnimatorVantorAnim>& type) {
        type.Name("Tarnwick::Core::GUIAnimatorVantorAnim")
            .Base<GUIAnimatorClipBase>()
            .Field("m_Anim", animField<GUIAnimatorVantorAnim>())
            .Field("m_ForceInUnscaledTime", &GUIAnimatorVantorAnim::m_ForceInUnscaledTime);
    }

protected:
    bool switchesObject() const override { return true; }
    bool forcesUnscaledTime() const override { return m_ForceInUnscaledTime; }

private:
    bool m_ForceInUnscaledTime = false;
};

/// Plays show and hide clips and leaves the object's activation to others.
class GUIAnimatorOnlyVantorAnimation : public GUIAnimatorClipBase {
public:
    static void Describe(Engine::Type<GUIAnimatorOnlyVantorAnimation>& type) {
        type.Name("Tarnwick::Core::GUIAnimatorOnlyVantorAnimation")
            .Base<GUIAnimatorClipBase>()
            .Field("m_Animator", animField<GUIAnimatorOnlyVantorAnimation>());
    }

protected:
    bool switchesObject() const override { return false; }
    bool forcesUnscaledTime() const override { return false; }
};

}  // namespace Tarnwick::Core
