#include "engine/ui/CanvasItems.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask.h"

namespace Engine {

namespace {
struct Inherited {
    Vector4 clip;
    float alpha;
    bool blocks;
    CanvasMask mask;
};

Vector4 Intersect(const Vector4& a, const Vector4& b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y), std::min(a.z, b.z), std::min(a.w, b.w)};
}

/// What the groups and masks above a canvas impose on it: a canvas that sorts on its own still fades and clips
/// with the window it is in.
Inherited InheritedAt(const Canvas& canvas) {
    Inherited state{
        {-CanvasItems::kNoClip, -CanvasItems::kNoClip, CanvasItems::kNoClip, CanvasItems::kNoClip}, 1, true, {}};
    bool groupsEnded = false;
    bool maskFound = false;
    for (Transform* at = canvas.transform().parent(); at; at = at->parent()) {
        for (const Ref<Component>& component : at->gameObject().components()) {
            if (auto* group = dynamic_cast<CanvasGroup*>(component.get()); group && group->enabled() && !groupsEnded) {
                state.alpha *= group->alpha();
                state.blocks = state.blocks && group->blocksRaycasts();
                groupsEnded = group->ignoreParentGroups();
            } else if (auto* mask = dynamic_cast<RectMask*>(component.get()); mask && mask->enabled()) {
                state.clip = Intersect(state.clip, mask->ScreenClip());
            } else if (auto* cut = dynamic_cast<Mask*>(component.get()); cut && cut->enabled()) {
                CanvasMask shape;
                state.clip = Intersect(state.clip, cut->Shape(shape));
                // The nearest sprite mask cuts; the ones further up still clip by their bounds.
                if (shape && !maskFound) {
                    state.mask = std::move(shape);
                    maskFound = true;
                }
            }
        }
    }
    return state;
}

void Walk(const GameObject& object, Inherited state, bool isRoot, std::vector<CanvasItem>& items) {
    if (!object.activeInHierarchy()) return;
    Graphic* graphic = nullptr;
    const Mask* cut = nullptr;
    for (const Ref<Component>& component : object.components()) {
        Component* raw = component.get();
        if (auto* canvas = dynamic_cast<Canvas*>(raw); canvas && !isRoot) {
            if (!canvas->enabled() || canvas->overrideSorting()) return;
        } else if (auto* group = dynamic_cast<CanvasGroup*>(raw); group && group->enabled()) {
            state.alpha = group->ignoreParentGroups() ? group->alpha() : state.alpha * group->alpha();
            state.blocks =
                group->ignoreParentGroups() ? group->blocksRaycasts() : state.blocks && group->blocksRaycasts();
        } else if (auto* mask = dynamic_cast<RectMask*>(raw); mask && mask->enabled()) {
            state.clip = Intersect(state.clip, mask->ScreenClip());
        } else if (auto* spriteMask = dynamic_cast<Mask*>(raw); spriteMask && spriteMask->enabled()) {
            cut = spriteMask;
        } else if (auto* drawn = dynamic_cast<Graphic*>(raw); drawn && drawn->enabled() && !graphic) {
            graphic = drawn;
        }
    }
    // A rectangle mask clips its own graphic too, so the clip is known before the graphic is listed; a sprite
    // mask's graphic is the picture that cuts, shown or not, and cuts only what lies below it.
    if (graphic && (!cut || cut->showMaskGraphic()))
        items.push_back({graphic, state.clip, state.alpha, state.blocks, state.mask});
    if (cut) {
        CanvasMask shape;
        state.clip = Intersect(state.clip, cut->Shape(shape));
        if (shape) state.mask = std::move(shape);
    }
    const Transform& transform = object.transform();
    for (size_t i = 0; i < transform.childCount(); ++i) Walk(transform.GetChild(i).gameObject(), state, false, items);
}
}  // namespace

void CanvasItems::Collect(Canvas& canvas, std::vector<CanvasItem>& items) {
    items.clear();
    Walk(canvas.gameObject(), InheritedAt(canvas), true, items);
}

}  // namespace Engine
