#pragma once
#include "engine/scene/Component.h"

namespace Engine {

/// Lets pointers hit a canvas's graphics. A canvas without one is hit as well; a disabled one switches the canvas
/// off for pointers while it still draws.
class GraphicRaycaster : public Component {
public:
    static void Describe(Type<GraphicRaycaster>& type) { type.Name("Engine::GraphicRaycaster").Base<Component>(); }
};

}  // namespace Engine
