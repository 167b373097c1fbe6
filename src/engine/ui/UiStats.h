#pragma once

namespace Engine {

/// What the canvases did in the last frame, for tests and the benchmark: work skipped is work not counted.
struct UiStats {
    /// Graphics whose triangles were made again.
    int meshesRebuilt = 0;
    /// Layout groups and fitters that set their children's rectangles.
    int layoutsRun = 0;
    /// Canvases whose batches were sorted and uploaded again.
    int batchesBuilt = 0;
    int drawCalls = 0;
    int triangles = 0;

    static UiStats& current();
    /// Starts a new frame's counts.
    static void Reset() { current() = {}; }
};

}  // namespace Engine
