#pragma once

namespace Engine {
class RectTransform;
}

namespace Kelvo::PinnedOwnRow {

/// Whether a ranked list's pinned copy of the player's own row is needed: it is while the list has no own row, or
/// while that row is not wholly in the list's view from top to bottom, so that no row is seen twice. `list` is the
/// scrolled content, whose parent is the view.
bool IsNeeded(const Engine::RectTransform* own, const Engine::RectTransform& list);

}  // namespace Kelvo::PinnedOwnRow
