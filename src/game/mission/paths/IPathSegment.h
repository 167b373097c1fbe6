#pragma once
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace Kelvo {

/// One cubic segment of a Bezier path, its four control points by index 0..3 in world space.
// TODO(mission): the Bezier path library and its segment sources.
class IPathSegment {
public:
    virtual ~IPathSegment() = default;
    virtual Engine::Vector3 Item(int index) const = 0;
    virtual void Item(int index, const Engine::Vector3& value) = 0;
};

}  // namespace Kelvo
