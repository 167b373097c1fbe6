#pragma once
#include "engine/scene/Component.h"

namespace Kelvo {

/// Marks a part of a layout that a screen's resolution fix-up looks for; it has no behaviour of its own.
class GUIHotFixiOSResolution : public Engine::Component {
public:
    static void Describe(Engine::Type<GUIHotFixiOSResolution>& type) {
        type.Name("Kelvo::GUIHotFixiOSResolution").Base<Engine::Component>();
    }
};

}  // namespace Kelvo
