#pragma once

namespace Tarnwick::Core {

/// The operations through which the GUI module drives any window. Windows implement them sealed and forward most
/// of them to overridable operations of their own.
class IGuiWindow {
public:
    virtual ~IGuiWindow() = default;
    virtual void DoShow() = 0;
    virtual void DoHide() = 0;
    virtual void DoBack() = 0;
    virtual void DoReTranslate() = 0;
};

class IGuiScreen : public virtual IGuiWindow {
public:
    virtual void DoEndShowAnimation() = 0;
    virtual void DoEndHideAnimation() = 0;
};

class IGuiDialog : public virtual IGuiWindow {
public:
    virtual void DoShowWithoutAnimation() = 0;
    virtual void DoHideWithoutAnimation() = 0;
    virtual void DoInstantAndRendering(bool show, bool render) = 0;
    virtual void DoFadeInDialogLook() = 0;
    virtual void DoFadeOutDialogLook() = 0;
    virtual void DoEndShowAnimation() = 0;
    virtual void DoEndHideAnimation() = 0;
    virtual void DoStopRendering() = 0;
    virtual void DoResumeRendering() = 0;
};

class IGuiOverlay : public virtual IGuiWindow {
public:
    virtual void DoInstantShow() = 0;
    virtual void DoInstantHide() = 0;
};

class IGuiWidget : public virtual IGuiWindow {
public:
    virtual void DoEndShowAnimation() = 0;
    virtual void DoEndHideAnimation() = 0;
};

}  // namespace Tarnwick::Core
