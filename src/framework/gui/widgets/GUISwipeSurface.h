#pragma once
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"

namespace Tarnwick::Core {

/// Takes the drags begun over its children, so that a stroke across a paged screen turns the page without
/// clicking the button it started on. A nearer scroll area still takes the drags it scrolls.
class GUISwipeSurface : public Engine::Component, public Engine::IDragHandler {
public:
    static void Describe(Engine::Type<GUISwipeSurface>& type) {
        type.Name("Tarnwick::Core::GUISwipeSurface").Base<Engine::Component>();
    }
    void OnDrag(Engine::PointerEventData& data) override { (void)data; }
};

}  // namespace Tarnwick::Core
