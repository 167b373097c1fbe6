/*
 * Keeps a queue of layout roots and lays each one out in two passes per axis: sizes are gathered
 * from the leaves up, then rectangles are set from the root down. Marking climbs to the outermost
 * group, so several changes under one root cost a single rebuild. The queue and its `rebuilding`
 * flag are shared by everything here.
 */
#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>
#include <vector>

#include "engine/core/Frame.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiStats.h"

namespace Engine {

namespace {
struct RebuildQueue {
    // Weak, so a rectangle destroyed while it waits is skipped.
    std::vector<Weak<RectTransform>> dirty;
    bool rebuilding = false;
    int frameStep = 0;
};

RebuildQueue& Queue() {
    static RebuildQueue queue;
    return queue;
}

bool IsController(const GameObject& object) {
    for (const Ref<Component>& component : object.components())
        if (dynamic_cast<ILayoutController*>(component.get()) && component->enabled()) return true;
    return false;
}

bool IsGroup(const GameObject& object) {
    for (const Ref<Component>& component : object.components())
        if (dynamic_cast<LayoutGroup*>(component.get()) && component->enabled()) return true;
    return false;
}

// Children go before their parent's own components, because a group sums up what its children have
// just computed.
void CalculateInputs(RectTransform& rect, int axis) {
    GameObject& object = rect.gameObject();
    if (!object.activeInHierarchy()) return;
    Transform& transform = rect.transform();
    for (size_t i = 0; i < transform.childCount(); ++i)
        if (Ref<RectTransform> child = transform.GetChild(i).gameObject().GetComponent<RectTransform>())
            CalculateInputs(*child, axis);
    for (const Ref<Component>& component : object.components())
        if (auto* element = dynamic_cast<ILayoutElement*>(component.get()); element && component->enabled())
            element->CalculateLayoutInput(axis);
}

void RunControllers(RectTransform& rect, int axis, bool self) {
    for (const Ref<Component>& component : rect.gameObject().components()) {
        auto* controller = dynamic_cast<ILayoutController*>(component.get());
        if (!controller || !component->enabled() || controller->controlsSelf() != self) continue;
        controller->SetLayout(axis);
        ++UiStats::current().layoutsRun;
    }
}

// The reverse order of the inputs: a parent settles its children's rectangles before they divide
// that space among their own.
void SetLayouts(RectTransform& rect, int axis) {
    GameObject& object = rect.gameObject();
    if (!object.activeInHierarchy()) return;
    RunControllers(rect, axis, true);
    RunControllers(rect, axis, false);
    Transform& transform = rect.transform();
    for (size_t i = 0; i < transform.childCount(); ++i)
        if (Ref<RectTransform> child = transform.GetChild(i).gameObject().GetComponent<RectTransform>())
            SetLayouts(*child, axis);
}

void Rebuild(RectTransform& root) {
    RebuildQueue& queue = Queue();
    // A rebuild started from inside another must not clear the flag, or marks made in the rest of
    // the outer one would be queued.
    const bool outer = !queue.rebuilding;
    queue.rebuilding = true;
    // Heights come second since they may depend on widths already set, as wrapped text does.
    for (int axis = 0; axis < 2; ++axis) {
        CalculateInputs(root, axis);
        SetLayouts(root, axis);
    }
    if (outer) queue.rebuilding = false;
}
}  // namespace

void LayoutRebuilder::Install() {
    RebuildQueue& queue = Queue();
    // The stored step doubles as the sign that the update is joined, so a second call adds
    // nothing.
    if (!queue.frameStep) queue.frameStep = Frame::Add(FramePhase::LateUpdate, [] { RebuildDirty(); }, 1000);
}

void LayoutRebuilder::MarkForRebuild(RectTransform& rect) {
    RebuildQueue& queue = Queue();
    // Setting rectangles during a rebuild can raise marks; they are dropped, or each layout could
    // ask for another.
    if (queue.rebuilding || !rect.IsAlive()) return;
    // The outermost controller of a chain of layout groups owns the layout of everything under it.
    RectTransform* root = IsController(rect.gameObject()) ? &rect : nullptr;
    // The climb ends at the first parent without an enabled group. For a row in a column in a
    // plain panel, the column becomes the root.
    for (RectTransform* at = rect.parentRect(); at && IsGroup(at->gameObject()); at = at->parentRect()) root = at;
    if (!root) return;
    for (const Weak<RectTransform>& waiting : queue.dirty)
        if (waiting.get() == root) return;
    queue.dirty.emplace_back(root);
}

void LayoutRebuilder::RebuildDirty() {
    // Runs before the queue is taken, so groups found changed are laid out in this same pass.
    LayoutGroup::NoticeChildrenChanged();
    RebuildQueue& queue = Queue();
    std::vector<Weak<RectTransform>> dirty;
    dirty.swap(queue.dirty);
    // A root that is inactive now is dropped from the queue, not kept for later.
    for (const Weak<RectTransform>& rect : dirty)
        if (Ref<RectTransform> alive = rect.Lock(); alive && alive->gameObject().activeInHierarchy()) Rebuild(*alive);
}

// Starts at the given rectangle without climbing, and leaves any waiting mark in the queue.
void LayoutRebuilder::ForceRebuild(RectTransform& rect) { Rebuild(rect); }

}  // namespace Engine
