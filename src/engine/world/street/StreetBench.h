#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Engine {

class FrameLoop;

/// What the street test scene costs: the simulation of a frame (physics, navigation, the figures' updates and
/// their hit colliders following the bones, nothing drawn) and the drawing of the fight at 540x960.
struct StreetBenchResult {
    int enemies = 0, frames = 0;
    double frameMsP50 = 0, frameMsP99 = 0;
    double drawMsP50 = 0;
    int drawCalls = 0;
    /// Heap allocations a frame, when the caller can count them; -1 otherwise.
    double allocationsPerFrame = -1;
    int64_t liveObjects = 0;

    std::string ToJson() const;
};

/// How long a bench runs: the timed frames of simulation, and the drawn ones after them (0 draws nothing).
struct StreetBenchLength {
    int frames = 300, drawnFrames = 20;
};

/// Loads the street test scene with that many zombies on a virtual clock, lets them walk, then times
/// `frames` frames of simulation and a few drawn ones (in the current window, or an offscreen one of its own).
/// `allocations` reads a process-wide count of heap allocations, when the program keeps one.
StreetBenchResult MeasureStreet(int enemies, StreetBenchLength length = {}, std::function<int64_t()> allocations = {});
/// The same as JSON: frame_ms_p50, frame_ms_p99, draw_ms_p50, draw_calls, allocations_per_frame,
/// live_objects.
std::string RunStreetBench(int enemies, std::function<int64_t()> allocations = {}, StreetBenchLength length = {});

/// Runs and times the measured frames of simulation. Kept out of line so that an instruction counter can be
/// told to count these frames alone, without the loading, the walk-in and the drawing.
[[gnu::noinline]] std::vector<double> SimulateStreetFrames(FrameLoop& loop, int frames);
/// Runs and times drawn frames, each to the end of its rasterisation; out of line for the same reason.
[[gnu::noinline]] std::vector<double> DrawStreetFrames(FrameLoop& loop, int frames);

}  // namespace Engine
