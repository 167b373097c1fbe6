#pragma once
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Engine {
class CanvasGroup;
class SceneCamera;
}  // namespace Engine

namespace Kelvo {

/// The camera of the mission HUD. Every marker that hangs over something in the world (health bars, damage
/// numbers, indicators) is its child and stands at a point of its view; switching its rendering off hides them
/// all at once, and its fades show and hide the whole HUD: the HUD's screen and, through a group on the camera's
/// own object, the markers with it.
class HudCamera : public Engine::Component {
public:
    static void Describe(Engine::Type<HudCamera>& type);

    /// The camera on the same object.
    Engine::Ref<Engine::SceneCamera> renderCamera();
    bool renderingEnabled() const;
    void SetRenderingEnabled(bool enabled);
    /// Fades the HUD out over a quarter second and then switches its canvas off; unscaled, so it runs in a pause.
    void HideHUD();
    /// Switches the canvas on at once and fades the HUD in over half a second.
    void UnhideHUD();

private:
    void OnDestroy() override { m_ActiveTweener.Kill(); }
    void SwitchCanvas(bool on);
    /// The group over the markers, on the camera's own object; none leaves them shown through the fades.
    Engine::Ref<Engine::CanvasGroup> markersGroup();
    /// Gives the markers the HUD screen's alpha.
    void MarkersFollow();

    Engine::Ref<Engine::SceneCamera> m_RenderCamera;
    Engine::Ref<Engine::CanvasGroup> m_CanvasGroup;
    Engine::Ref<Engine::CanvasGroup> m_MarkersGroup;
    Engine::Tween m_ActiveTweener;
};

}  // namespace Kelvo
