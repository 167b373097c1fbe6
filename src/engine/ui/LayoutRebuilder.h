#pragma once

namespace Engine {

class RectTransform;

/// Runs layouts: an object whose layout input changed marks the outermost layout above it, and once a frame
/// (late, before drawing) every marked one is laid out, widths first, then heights. `ForceRebuild` lays out a
/// tree at once, for code that reads sizes in the same call.
class LayoutRebuilder {
public:
    /// Joins the frame's late update; the canvas renderer also calls `RebuildDirty` before it draws.
    static void Install();
    static void MarkForRebuild(RectTransform& rect);
    static void RebuildDirty();
    static void ForceRebuild(RectTransform& rect);
};

}  // namespace Engine
