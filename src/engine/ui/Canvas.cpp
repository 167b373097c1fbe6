/*
 * Keeps one shared registry of enabled canvases plus the screen size, and turns it into the list
 * of canvases to draw. OnEnable and OnDisable keep the registry's raw pointers current, and
 * SortedCanvases refits each root canvas to the screen as it collects it. Set the screen size
 * before asking for that list, or the roots are fitted to the old one.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/rendering/SceneCamera.h"

namespace Engine {

void Canvas::Describe(Type<Canvas>& type) {
    type.Name("Engine::Canvas")
        .Base<Component>()
        .Field("sortOrder", &Canvas::m_SortOrder)
        .Field("overrideSorting", &Canvas::m_OverrideSorting)
        .Field("referenceWidth", &Canvas::m_ReferenceWidth)
        .Field("referenceHeight", &Canvas::m_ReferenceHeight)
        .Field("worldCamera", &Canvas::m_WorldCamera)
        .Field("planeDistance", &Canvas::m_PlaneDistance);
}

KELVO_REGISTER(Canvas);

namespace {
struct CanvasRegistry {
    std::vector<Canvas*> enabled;
    Vector2Int screen{1080, 1920};
    uint64_t stamp = 0;
};

CanvasRegistry& Registry() {
    static CanvasRegistry registry;
    return registry;
}

bool OuterCanvasesEnabled(const Canvas& canvas) {
    for (Transform* at = canvas.transform().parent(); at; at = at->parent())
        if (Ref<Canvas> outer = at->gameObject().GetComponent<Canvas>(); outer && !outer->enabled()) return false;
    return true;
}
}  // namespace

// The floor of 1 keeps scaleFactor above zero, since FitScreen divides by it.
void Canvas::SetScreenSize(Vector2Int size) { Registry().screen = glm::max(size, Vector2Int(1)); }
Vector2Int Canvas::screenSize() { return Registry().screen; }

void Canvas::OnEnable() {
    // The stamp grows with each enable, so a canvas that is switched off and on again draws after
    // others of the same sort order.
    m_EnableStamp = ++Registry().stamp;
    Registry().enabled.push_back(this);
    RectTransform::Of(gameObject());
}

void Canvas::OnDisable() { std::erase(Registry().enabled, this); }

RectTransform& Canvas::rectTransform() const { return *RectTransform::Of(gameObject()); }

bool Canvas::isRootCanvas() const {
    for (Transform* at = transform().parent(); at; at = at->parent())
        if (at->gameObject().GetComponent<Canvas>()) return false;
    return true;
}

// Taking the smaller ratio makes the whole reference area fit. With the default 1080 by 1920
// reference, a 1920 by 1080 window gives min(1.78, 0.5625) = 0.5625, so the canvas is about 3413
// by 1920 units.
float Canvas::scaleFactor() const {
    const Vector2 screen(screenSize());
    return std::min(screen.x / m_ReferenceWidth, screen.y / m_ReferenceHeight);
}

Vector2 Canvas::size() const { return rectTransform().size(); }

void Canvas::FitScreen() {
    const Vector2 screen(screenSize());
    const float scale = scaleFactor();
    RectTransform& rect = rectTransform();
    const Vector2 units = screen / scale;
    const Vector3 wantedScale(scale, scale, 1);
    // Each write is guarded by a comparison, so a frame with an unchanged screen leaves the
    // transform alone.
    if (rect.sizeDelta() != units || rect.anchorMin() != Vector2(0) || rect.anchorMax() != Vector2(0)) {
        rect.SetAnchors(Vector2(0), Vector2(0));
        rect.SetPivot(Vector2(0.5f));
        rect.SetSizeDelta(units);
    }
    // With the pivot in the middle, half the screen puts the bottom left corner at the origin:
    // 1080 by 1920 pixels gives (540, 960).
    if (rect.anchoredPosition() != screen * 0.5f) rect.SetAnchoredPosition(screen * 0.5f);
    if (transform().localScale() != wantedScale) transform().SetLocalScale(wantedScale);
    FrameCamera(screen);
}

void Canvas::FrameCamera(Vector2 screen) const {
    if (!m_WorldCamera || !m_WorldCamera->IsAlive()) return;
    SceneCamera& camera = *m_WorldCamera;
    if (!camera.orthographic() || camera.orthographicSize() != screen.y * 0.5f)
        camera.SetOrthographic(true, screen.y * 0.5f);
    // The camera sits at a lower z than the canvas: a canvas at z 0 with plane distance 100 puts
    // it at -100.
    const Vector3 place(screen * 0.5f, transform().position().z - m_PlaneDistance);
    if (camera.transform().position() != place || camera.transform().rotation() != Quaternion(1, 0, 0, 0))
        camera.transform().SetPositionAndRotation(place, Quaternion(1, 0, 0, 0));
}

std::vector<Canvas*> Canvas::SortedCanvases() {
    std::vector<Canvas*> sorted;
    SortedCanvases(sorted);
    return sorted;
}

void Canvas::SortedCanvases(std::vector<Canvas*>& sorted) {
    sorted.clear();
    for (Canvas* canvas : Registry().enabled) {
        if (!canvas->isActiveAndEnabled()) continue;
        if (canvas->isRootCanvas()) {
            canvas->FitScreen();
            sorted.push_back(canvas);
        } else if (canvas->m_OverrideSorting && OuterCanvasesEnabled(*canvas)) {
            sorted.push_back(canvas);
        }
    }
    // Enable stamps are unique, so no two canvases compare equal and the order cannot flicker
    // between frames.
    std::sort(sorted.begin(), sorted.end(), [](const Canvas* a, const Canvas* b) {
        return a->m_SortOrder != b->m_SortOrder ? a->m_SortOrder < b->m_SortOrder : a->m_EnableStamp < b->m_EnableStamp;
    });
}

Canvas* Canvas::Of(const Component& component) {
    for (Transform* at = &component.transform(); at; at = at->parent()) {
        if (Ref<Canvas> canvas = at->gameObject().GetComponent<Canvas>()) {
            if (!canvas->enabled()) return nullptr;
            return canvas.get();
        }
    }
    return nullptr;
}

}  // namespace Engine
