#pragma once
#include "engine/scene/Component.h"

namespace Kelvo {

/// A route of way points: the children of its object, in order.
// TODO(mission): the path's segments, Bezier curves and look-ups along it.
class WayPointPath : public Engine::Component {
public:
    static void Describe(Engine::Type<WayPointPath>& type) {
        type.Name("Kelvo::WayPointPath").Base<Engine::Component>();
    }
};

}  // namespace Kelvo
