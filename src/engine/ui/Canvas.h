#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

class RectTransform;
class SceneCamera;

/// The root of a tree of graphics drawn over the screen. A root canvas is 1080 units wide on a portrait window
/// and 1920 high on a wide one (the other side follows the window's aspect), scaled to whole-window pixels, so
/// its world space is screen pixels with the origin at the bottom left. Canvases draw in `sortOrder`, then in
/// the order they were enabled. A nested canvas draws within its parent's order unless it overrides sorting;
/// a disabled canvas draws nothing and takes no pointers, while its objects and components run on.
///
/// A root canvas given a `worldCamera` (a HUD camera) is what that camera sees: the canvas frames the camera,
/// orthographic over the screen from `planeDistance` in front of the canvas, so that a point of the camera's
/// world (a marker placed at a viewport point of the camera, at any depth between its clip planes) is the
/// canvas point drawn there. Give the camera a culling mask of its own layer, and do not make it the canvas's
/// parent: the canvas moves it.
class Canvas : public Component {
public:
    // Described beside the camera's class, which the header leaves out.
    static void Describe(Type<Canvas>& type);

    /// The window's drawable size in pixels, shared by every root canvas; sizes below 1 are taken as 1.
    static void SetScreenSize(Vector2Int size);
    static Vector2Int screenSize();

    int sortOrder() const { return m_SortOrder; }
    void SetSortOrder(int order) { m_SortOrder = order; }
    bool overrideSorting() const { return m_OverrideSorting; }
    void SetOverrideSorting(bool on) { m_OverrideSorting = on; }
    bool isRootCanvas() const;
    const Ref<SceneCamera>& worldCamera() const { return m_WorldCamera; }
    void SetWorldCamera(Ref<SceneCamera> camera) { m_WorldCamera = std::move(camera); }
    float planeDistance() const { return m_PlaneDistance; }
    void SetPlaneDistance(float distance) { m_PlaneDistance = distance; }
    /// Canvas units to pixels.
    float scaleFactor() const;
    /// The canvas's size in its units.
    Vector2 size() const;
    RectTransform& rectTransform() const;

    /// The canvases that draw on their own, in drawing order, with their sizes brought up to date.
    static std::vector<Canvas*> SortedCanvases();
    /// The same into a list the caller keeps, so a frame allocates nothing.
    static void SortedCanvases(std::vector<Canvas*>& sorted);
    /// The canvas a component draws in: the nearest enabled one above it, or none when a disabled one is met
    /// first.
    static Canvas* Of(const Component& component);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void FitScreen();
    void FrameCamera(Vector2 screen) const;

    int m_SortOrder = 0;
    bool m_OverrideSorting = false;
    float m_ReferenceWidth = 1080;
    float m_ReferenceHeight = 1920;
    Ref<SceneCamera> m_WorldCamera;
    float m_PlaneDistance = 100;
    uint64_t m_EnableStamp = 0;
};

}  // namespace Engine
