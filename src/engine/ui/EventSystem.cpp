/*
 * Turns pointer samples into calls on handler components, found by walking up from the object that
 * was hit. For each sample Handle updates the pointer's stored data, runs the hit test and the
 * hover change, and then calls Press, Move or Release depending on how the pressed flag changed.
 * Press and Release take the hit from pointerEnter, so the hover must be updated before them. The
 * data in m_Pointers lasts between frames and carries a press or drag from one call to the next;
 * pointers missing from a frame are released and erased.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

KELVO_REGISTER(EventSystem);
KELVO_REGISTER(GraphicRaycaster);

namespace {
// Holds the enabled systems in the order they were enabled. The last one is current, so disabling
// it makes the one enabled before it current again.
std::vector<EventSystem*>& Systems() {
    static std::vector<EventSystem*> systems;
    return systems;
}

/// The nearest object from `from` upwards with an enabled component answering `I`.
template <class I>
I* FindHandler(GameObject* from, GameObject** owner = nullptr) {
    for (Transform* at = from ? &from->transform() : nullptr; at; at = at->parent()) {
        for (const Ref<Component>& component : at->gameObject().components()) {
            auto* handler = dynamic_cast<I*>(component.get());
            if (handler && component->isActiveAndEnabled()) {
                if (owner) *owner = &at->gameObject();
                return handler;
            }
        }
    }
    return nullptr;
}

// The tag serves only for its type: callers pass a null pointer cast to the interface they look
// for, and its value is not read.
GameObject* HandlerObject(GameObject* from, auto* tag) {
    GameObject* owner = nullptr;
    FindHandler<std::remove_pointer_t<decltype(tag)>>(from, &owner);
    return owner;
}

/// The object that takes a drag once it has come `moved` from the press: the nearest drag handler from `from`
/// upwards whose direction fits, or the nearest one when none above fits.
GameObject* DragTaker(GameObject* from, Vector2 moved) {
    GameObject* nearest = nullptr;
    for (GameObject* candidate = from; candidate;) {
        GameObject* owner = nullptr;
        auto* handler = FindHandler<IDragHandler>(candidate, &owner);
        if (!handler) break;
        if (!nearest) nearest = owner;
        // A handler that does not implement IDragDirectionHandler takes a drag in any direction.
        // For example, a list that refuses a sideways drag passes it to the next handler above,
        // and gets it back if none there accepts.
        auto* direction = dynamic_cast<IDragDirectionHandler*>(handler);
        if (!direction || direction->TakesDrag(moved)) return owner;
        Transform* parent = owner->transform().parent();
        candidate = parent ? &parent->gameObject() : nullptr;
    }
    return nearest;
}

std::string PathOf(const GameObject& object) {
    std::string path = object.name();
    for (Transform* at = object.transform().parent(); at; at = at->parent())
        path = at->gameObject().name() + "/" + path;
    return path;
}

bool RaycasterAllows(const Canvas& canvas) {
    Ref<GraphicRaycaster> caster = canvas.gameObject().GetComponent<GraphicRaycaster>();
    return !caster || caster->enabled();
}

// The clip holds its low corner in x and y and its high corner in z and w. The high edges count as
// outside, so a point on the border between two adjoining clips lies in only one of them.
bool Inside(const Vector4& clip, Vector2 point) {
    return point.x >= clip.x && point.y >= clip.y && point.x < clip.z && point.y < clip.w;
}
}  // namespace

EventSystem* EventSystem::current() { return Systems().empty() ? nullptr : Systems().back(); }

void EventSystem::OnEnable() { Systems().push_back(this); }

void EventSystem::OnDisable() {
    std::erase(Systems(), this);
    m_Pointers.clear();
}

HitResult EventSystem::HitTest(Vector2 screen) {
    // Kept between calls: a frame of pointers allocates nothing.
    static std::vector<Canvas*> canvases;
    static std::vector<CanvasItem> items;
    Canvas::SortedCanvases(canvases);
    // Both lists are in drawing order, so walking them backwards meets the topmost graphic first,
    // and the first one that passes all the tests is the answer.
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        if (!RaycasterAllows(**canvas)) continue;
        CanvasItems::Collect(**canvas, items);
        for (auto item = items.rbegin(); item != items.rend(); ++item) {
            Graphic& graphic = *item->graphic;
            if (!graphic.raycastTarget() || !item->blocksRaycasts || !Inside(item->clip, screen)) continue;
            if (!graphic.rectTransform().ContainsScreenPoint(screen) || !graphic.IsRaycastLocationValid(screen))
                continue;
            return {Ref<Graphic>(&graphic), Ref<GameObject>(&graphic.gameObject()), PathOf(graphic.gameObject())};
        }
    }
    return {};
}

bool EventSystem::IsPointerOverTarget(int pointerId) const {
    auto found = m_Pointers.find(pointerId);
    return found != m_Pointers.end() && found->second.pointerEnter;
}

void EventSystem::Process(std::span<const PointerSample> pointers, Vector2 wheel) {
    if (!isActiveAndEnabled()) return;
    for (const PointerSample& sample : pointers) Handle(sample);
    // A finger that is gone has been lifted.
    for (auto it = m_Pointers.begin(); it != m_Pointers.end();) {
        const bool present =
            std::any_of(pointers.begin(), pointers.end(), [&](const PointerSample& s) { return s.id == it->first; });
        if (present) {
            ++it;
            continue;
        }
        // Release must come before the hover is cleared, because it looks for the click handler
        // from pointerEnter; the other way round a quick tap would lose its click.
        if (it->second.pressed) Release(it->second);
        UpdateHover(it->second, nullptr);
        it = m_Pointers.erase(it);
    }
    if (wheel != Vector2(0)) Scroll(wheel);
    if (m_Selected)
        if (auto* handler = FindHandler<IUpdateSelectedHandler>(m_Selected.get())) handler->OnUpdateSelected();
}

void EventSystem::Handle(const PointerSample& sample) {
    auto [it, added] = m_Pointers.try_emplace(sample.id);
    PointerEventData& data = it->second;
    data.pointerId = sample.id;
    // A new pointer has no earlier position, so its first delta is zero instead of a jump from a
    // place it never was.
    data.delta = added ? Vector2(0) : sample.position - data.position;
    data.position = sample.position;
    HitResult hit = HitTest(sample.position);
    UpdateHover(data, hit.target.get());
    if (sample.pressed && !data.pressed)
        Press(data);
    else if (sample.pressed)
        Move(data);
    else if (data.pressed)
        Release(data);
}

void EventSystem::UpdateHover(PointerEventData& data, GameObject* hovered) {
    if (data.pointerEnter.get() == hovered) return;
    // An object left behind by an unloaded scene gets no exit.
    GameObject* entered = data.pointerEnter ? data.pointerEnter.get() : nullptr;
    // Exit and enter are compared by the objects that own the handlers, not by the objects hit:
    // moving between two children of one button that handles both events sends neither.
    GameObject* oldExit = HandlerObject(entered, static_cast<IPointerExitHandler*>(nullptr));
    GameObject* newEnter = HandlerObject(hovered, static_cast<IPointerEnterHandler*>(nullptr));
    data.pointerEnter = Ref<GameObject>(hovered);
    if (oldExit && oldExit != newEnter) FindHandler<IPointerExitHandler>(oldExit)->OnPointerExit(data);
    if (newEnter && newEnter != oldExit) FindHandler<IPointerEnterHandler>(newEnter)->OnPointerEnter(data);
}

void EventSystem::Press(PointerEventData& data) {
    GameObject* hit = data.pointerEnter.get();
    data.pressed = true;
    data.dragging = false;
    data.eligibleForClick = true;
    data.pressPosition = data.position;
    data.pressTarget = Ref<GameObject>(hit);
    GameObject* press = nullptr;
    if (auto* down = FindHandler<IPointerDownHandler>(hit, &press)) down->OnPointerDown(data);
    // Without a down handler the press belongs to the nearest click handler, so an object that
    // handles only clicks can still get one: Release sends the click only if the handler's owner
    // found then is this same object.
    if (!press) press = HandlerObject(hit, static_cast<IPointerClickHandler*>(nullptr));
    data.pointerPress = Ref<GameObject>(press);
    data.pointerDrag = Ref<GameObject>(HandlerObject(hit, static_cast<IDragHandler*>(nullptr)));
    // A press where nothing upwards handles ISelectHandler gives null here, which clears the
    // selection.
    GameObject* selectable = HandlerObject(hit, static_cast<ISelectHandler*>(nullptr));
    SetSelected(selectable);
}

void EventSystem::Move(PointerEventData& data) {
    if (!data.pointerDrag) return;
    // With the default threshold of 10, a finger moved by (6, 8) has come exactly 10 and starts
    // the drag, while one moved by (6, 7) has come about 9.2 and can still click.
    if (!data.dragging && glm::length(data.position - data.pressPosition) >= m_DragThreshold) {
        data.pointerDrag = Ref<GameObject>(DragTaker(data.pointerDrag.get(), data.position - data.pressPosition));
        data.dragging = true;
        // Stays false until the next press, so a drag that ends where it began does not click.
        data.eligibleForClick = false;
        if (auto* begin = FindHandler<IBeginDragHandler>(data.pointerDrag.get())) begin->OnBeginDrag(data);
        // A drag that another object takes ends the press of the one under the finger, so it does not click.
        if (data.pointerPress && data.pointerPress != data.pointerDrag) {
            if (auto* up = FindHandler<IPointerUpHandler>(data.pointerPress.get())) up->OnPointerUp(data);
            data.pointerPress = {};
        }
    }
    if (data.dragging && data.pointerDrag)
        if (auto* drag = FindHandler<IDragHandler>(data.pointerDrag.get())) drag->OnDrag(data);
}

void EventSystem::Release(PointerEventData& data) {
    data.pressed = false;
    GameObject* hit = data.pointerEnter.get();
    if (data.pointerPress) {
        // The up goes to the object that was pressed, wherever the pointer is now; the click below
        // also needs the pointer to be over that object or something beneath it in the hierarchy.
        if (auto* up = FindHandler<IPointerUpHandler>(data.pointerPress.get())) up->OnPointerUp(data);
        GameObject* clickOwner = nullptr;
        auto* click = FindHandler<IPointerClickHandler>(hit, &clickOwner);
        if (click && data.eligibleForClick && clickOwner == data.pointerPress.get()) click->OnPointerClick(data);
    }
    if (data.dragging && data.pointerDrag)
        if (auto* end = FindHandler<IEndDragHandler>(data.pointerDrag.get())) end->OnEndDrag(data);
    data.dragging = false;
    data.pointerPress = {};
    data.pointerDrag = {};
}

void EventSystem::Scroll(Vector2 wheel) {
    auto found = m_Pointers.find(0);
    if (found == m_Pointers.end()) return;
    found->second.scrollDelta = wheel;
    if (auto* handler = FindHandler<IScrollHandler>(found->second.pointerEnter.get())) handler->OnScroll(found->second);
}

void EventSystem::SetSelected(GameObject* object) {
    if (m_Selected.get() == object) return;
    // The new selection is in place before either handler runs, so OnDeselect already sees it in
    // selected().
    Ref<GameObject> previous = std::move(m_Selected);
    m_Selected = Ref<GameObject>(object);
    if (previous)
        if (auto* handler = FindHandler<IDeselectHandler>(previous.get())) handler->OnDeselect();
    if (m_Selected)
        if (auto* handler = FindHandler<ISelectHandler>(m_Selected.get())) handler->OnSelect();
}

}  // namespace Engine
