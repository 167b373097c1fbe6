#pragma once
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/gui/windows/GUIWindow.h"

namespace Tarnwick::Core {

/// A window shown above everything else, animated or at once; the back key reaches it first unless it opts out.
class GUIOverlay : public GUIWindow, public virtual IGuiOverlay {
public:
    static void Describe(Engine::Type<GUIOverlay>& type) {
        type.Name("Tarnwick::Core::GUIOverlay")
            .Base<GUIWindow>()
            .Interface<IGuiOverlay>()
            .Field("m_Canvas", &GUIOverlay::m_Canvas)
            .Field("m_CanvasGroup", &GUIOverlay::m_CanvasGroup);
    }

    bool isOverlayShown() const { return m_IsOverlayShown; }
    virtual bool isIncludedInBackButtonSystem() const { return true; }

    void DoInstantShow() final { InstantShow(); }
    void DoInstantHide() final { InstantHide(); }

protected:
    void Show() override;
    void Hide() override;
    void FindAnimators() override;
    void InstantShow();
    void InstantHide();

    Engine::Ref<Engine::CanvasGroup> m_CanvasGroup;

private:
    Engine::Ref<Engine::Canvas> m_Canvas;
    bool m_IsOverlayShown = false;
};

}  // namespace Tarnwick::Core
