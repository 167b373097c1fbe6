#pragma once
#include <map>
#include <span>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/CanvasItems.h"
#include "engine/ui/PointerEvents.h"

namespace Engine {

/// Turns pointers into events on canvas objects: enter and exit, down, up and click, the start, course and end of
/// a drag, the wheel, and a selected object that outlasts the press. Pointers hit the raycast targets of enabled
/// canvases, topmost canvas and last drawn first, within their masks and where no group above lets them through.
/// Disabling it stops every event while the raw pointers go on being read elsewhere.
class EventSystem : public Component {
public:
    static void Describe(Type<EventSystem>& type) {
        type.Name("Engine::EventSystem").Base<Component>().Field("dragThreshold", &EventSystem::m_DragThreshold);
    }

    /// The last enabled event system, or none.
    static EventSystem* current();

    /// The topmost target under a screen point, whatever is enabled for events.
    static HitResult HitTest(Vector2 screen);

    /// Handles this frame's pointers (pixels, origin bottom left) and the wheel (at pointer 0's place).
    void Process(std::span<const PointerSample> pointers, Vector2 wheel = {0, 0});
    const Ref<GameObject>& selected() const { return m_Selected; }
    void SetSelected(GameObject* object);
    float dragThreshold() const { return m_DragThreshold; }
    /// Whether a pointer is over any target.
    bool IsPointerOverTarget(int pointerId) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Handle(const PointerSample& sample);
    void Press(PointerEventData& data);
    void Move(PointerEventData& data);
    void Release(PointerEventData& data);
    void UpdateHover(PointerEventData& data, GameObject* hovered);
    void Scroll(Vector2 wheel);

    float m_DragThreshold = 10;
    std::map<int, PointerEventData> m_Pointers;
    Ref<GameObject> m_Selected;
};

}  // namespace Engine
