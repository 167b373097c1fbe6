#pragma once
#include "framework/gui/windows/IGuiWindow.h"

namespace Tarnwick::Core {

/// What a tabbed dialog asks of its pages.
class IGuiDialogTab : public virtual IGuiWindow {
public:
    virtual void DoFirstInitialize() = 0;
    virtual void DoShowTabWithoutAnimation() = 0;
    virtual void DoFadeInTabLook() = 0;
    virtual void DoFadeOutTabLook() = 0;
};

/// What a tabbed screen asks of its pages.
class IGuiScreenTab : public virtual IGuiScreen {
public:
    virtual void DoFirstInitialize() = 0;
};

}  // namespace Tarnwick::Core
