#pragma once
#include <string_view>

#include "engine/tasks/Task.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/gui/animators/GUIAnimator.h"

namespace Tarnwick::Core {

/// The linear canvas-group fade that both fading animators run. The fade value survives from one animation to the
/// next, so a reversed fade goes on from where the last one stopped. The kinds decide whether the object's
/// activation and the group's interactable flag follow the fade.
class GUIAnimatorFadeBase : public GUIAnimator {
public:
    static void Describe(Engine::Type<GUIAnimatorFadeBase>& type) {
        type.Name("Tarnwick::Core::GUIAnimatorFadeBase")
            .Base<GUIAnimator>()
            .Field("canvasGroup", &GUIAnimatorFadeBase::m_CanvasGroup)
            .Field("fadeInTime", &GUIAnimatorFadeBase::m_FadeInTime)
            .Field("fadeOutTime", &GUIAnimatorFadeBase::m_FadeOutTime);
    }

    bool isBusy() const override { return m_IsBusy; }
    void AnimateShow() override;
    void AnimateHide() override;
    void EndShowAnimation() override;
    void EndHideAnimation() override;
    void InstantEndState(bool show) override;

    float fade() const { return m_Fade; }
    float fadeInTime() const { return m_FadeInTime; }

protected:
    void Awake() override;
    virtual bool switchesObject() const = 0;
    virtual bool setsInteractable() const = 0;
    virtual std::string_view logName() const = 0;

private:
    Engine::Task<> ShowWorker();
    Engine::Task<> HideWorker();
    void SetInteractable(bool interactable);
    void SetObjectActive(bool active);
    static float Step(float seconds);
    Engine::CanvasGroup& group();

    Engine::Ref<Engine::CanvasGroup> m_CanvasGroup;
    float m_FadeInTime = 0.15f;
    float m_FadeOutTime = 0.15f;
    float m_Fade = 0;
    bool m_IsBusy = false;
};

/// Fades a window in and out and switches its object: active from the start of a show to the end of a hide.
class GUIAnimatorFade : public GUIAnimatorFadeBase {
public:
    static void Describe(Engine::Type<GUIAnimatorFade>& type) {
        type.Name("Tarnwick::Core::GUIAnimatorFade")
            .Base<GUIAnimatorFadeBase>()
            .Field("setInteractable", &GUIAnimatorFade::m_SetInteractable);
    }

protected:
    bool switchesObject() const override { return true; }
    bool setsInteractable() const override { return m_SetInteractable; }
    std::string_view logName() const override { return "AnimatorFade"; }

private:
    bool m_SetInteractable = true;
};

/// Fades a look without touching interaction; switches the object only when asked. Dialogs fade their look with
/// it while other dialogs cover them.
class GUIAnimatorSimpleFade : public GUIAnimatorFadeBase {
public:
    static void Describe(Engine::Type<GUIAnimatorSimpleFade>& type) {
        type.Name("Tarnwick::Core::GUIAnimatorSimpleFade")
            .Base<GUIAnimatorFadeBase>()
            .Field("setGameObject", &GUIAnimatorSimpleFade::m_SetGameObject);
    }

protected:
    bool switchesObject() const override { return m_SetGameObject; }
    bool setsInteractable() const override { return false; }
    std::string_view logName() const override { return "AnimatorSimpleFade"; }

private:
    bool m_SetGameObject = false;
};

}  // namespace Tarnwick::Core
