#pragma once
#include "framework/gui/windows/GUIWindow.h"

namespace Tarnwick::Core {

/// A window of the dialog stack. Besides its show and hide it has a look animator, which fades its look out while
/// two other dialogs cover it and back in when it comes up again, and it stops drawing while covered.
class GUIDialog : public GUIWindow, public virtual IGuiDialog {
public:
    static void Describe(Engine::Type<GUIDialog>& type) {
        type.Name("Tarnwick::Core::GUIDialog")
            .Base<GUIWindow>()
            .Interface<IGuiDialog>()
            .Field("m_SimpleAnimator", &GUIDialog::m_SimpleAnimator);
    }

    bool isBusy() const override;
    bool isRendering() const { return m_IsRendering; }

    void DoShowWithoutAnimation() final { ShowWithoutAnimation(); }
    void DoHideWithoutAnimation() final { windowAnimator->EndHideAnimation(); }
    void DoInstantAndRendering(bool show, bool render) final;
    void DoFadeInDialogLook() final { FadeInDialogLook(); }
    void DoFadeOutDialogLook() final { FadeOutDialogLook(); }
    void DoEndShowAnimation() final { EndShowAnimation(); }
    void DoEndHideAnimation() final { EndHideAnimation(); }
    void DoStopRendering() final { StopRendering(); }
    void DoResumeRendering() final { ResumeRendering(); }

protected:
    void OnDestroy() override;
    void OnBack() override;
    /// The look animator a template left empty is the first other animator beneath the dialog.
    void FindAnimators() override;
    virtual void ShowWithoutAnimation();
    virtual void FadeInDialogLook();
    virtual void FadeOutDialogLook();
    virtual void EndShowAnimation() { windowAnimator->EndShowAnimation(); }
    virtual void EndHideAnimation() { windowAnimator->EndHideAnimation(); }
    virtual void StopRendering();
    virtual void ResumeRendering();

private:
    void SetCanvasesEnabled(bool enabled);

    Engine::Ref<GUIAnimator> m_SimpleAnimator;
    bool m_IsRendering = true;
};

}  // namespace Tarnwick::Core
