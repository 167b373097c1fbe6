#pragma once
#include <array>

#include "engine/core/Math.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace Tarnwick::Core {

/// What the pooled lists measure against: the scroll view's viewport, which is its own rectangle unless given.
Engine::RectTransform& ScrollViewport(const Engine::ScrollRect& scrollView);

/// Whether two rectangles given by their world corners (lower-left first, upper-right third) overlap as closed
/// intervals: rectangles that only touch at an edge overlap.
bool CornersOverlap(const std::array<Engine::Vector3, 4>& a, const std::array<Engine::Vector3, 4>& b);

}  // namespace Tarnwick::Core
