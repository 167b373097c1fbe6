/*
 * Measures the street scene in two passes over one loaded scene: first simulation alone, then
 * drawn frames. MeasureStreet finds or opens a window, loads the scene, runs an untimed lead-in,
 * times both passes through TimeFrames and reduces the times to percentiles. The lead-in and the
 * first drawn frame stay out of the figures, so the order of the steps decides what is counted.
 */
#include "engine/world/street/StreetBench.h"

#include <algorithm>
#include <chrono>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/platform/Window.h"
#include "engine/render/Gl.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/world/rendering/SceneCamera.h"
#include "engine/world/rendering/WorldRendering.h"
#include "engine/world/street/StreetDirector.h"

namespace Engine {

namespace {

// Takes a copy because it sorts. The index is cut down to a whole number and held to the last
// value: of 300 times, 0.5 picks index 150 and 0.99 index 297, while a part of 1 would pick 299.
double Percentile(std::vector<double> values, double part) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    size_t index = std::min(values.size() - 1, static_cast<size_t>(part * static_cast<double>(values.size())));
    return values[index];
}

double Milliseconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - since).count();
}

/// The window the drawn frames go to: the program's own, or an offscreen one made for the run.
Ref<Window> DrawingWindow() {
    if (Ref<Window> window = WorldRendering::window()) return window;
    WindowSettings settings;
    settings.offscreen = true;
    // Waiting for the display would otherwise count as drawing time.
    settings.vsync = false;
    Ref<Window> window = Window::Open(settings);
    if (window) {
        // SetWindow needs the window's context to be current already.
        window->MakeCurrent();
        WorldRendering::SetWindow(window);
    }
    return window;
}

std::vector<double> TimeFrames(FrameLoop& loop, int frames, bool draw) {
    std::vector<double> times;
    // Reserved up front so that the vector does not grow between timed frames; a negative count
    // becomes 0 instead of a huge unsigned size.
    times.reserve(static_cast<size_t>(std::max(0, frames)));
    for (int i = 0; i < frames; ++i) {
        auto start = std::chrono::steady_clock::now();
        loop.RunFrame(draw);
        // A software rasteriser draws on its own threads after the calls return: a drawn frame is timed to the
        // end of its rasterisation, simulation included.
        if (draw) glFinish();
        times.push_back(Milliseconds(start));
    }
    return times;
}

}  // namespace

std::string StreetBenchResult::ToJson() const {
    // Doubled braces print as single ones. Allocations nobody counted appear as -1.0.
    return fmt::format(
        "{{\"enemies\": {}, \"frames\": {}, \"frame_ms_p50\": {:.3f}, \"frame_ms_p99\": {:.3f}, \"draw_ms_p50\": "
        "{:.3f}, \"draw_calls\": {}, \"allocations_per_frame\": {:.1f}, \"live_objects\": {}}}",
        enemies, frames, frameMsP50, frameMsP99, drawMsP50, drawCalls, allocationsPerFrame, liveObjects);
}

std::vector<double> SimulateStreetFrames(FrameLoop& loop, int frames) { return TimeFrames(loop, frames, false); }

std::vector<double> DrawStreetFrames(FrameLoop& loop, int frames) {
    // Finishes drawing left over from earlier frames, which the first timed frame would otherwise
    // pay for.
    glFinish();
    return TimeFrames(loop, frames, true);
}

StreetBenchResult MeasureStreet(int enemies, StreetBenchLength length, std::function<int64_t()> allocations) {
    StreetBenchResult result;
    result.enemies = enemies;
    result.frames = length.frames;
    // Has to be read before DrawingWindow, which may set a window of its own.
    bool ownWindow = !WorldRendering::window();
    Ref<Window> window = DrawingWindow();
    Ref<Scene> scene = SceneManager::Load("scenes/test/street");
    if (!scene) return result;
    SceneManager::SetActive(*scene);
    Ref<GameObject> director = GameObject::Find("Director");
    // Set before any frame is run here, since the director's Start spawns with the count it finds.
    if (director)
        if (Ref<StreetDirector> run = director->GetComponent<StreetDirector>()) run->SetCount(enemies);
    FrameLoop loop;
    // Each frame advances 1/30 s however long it really takes, so the 240 lead-in frames are 8 s
    // of the scene's time.
    loop.UseVirtualClock(1.0f / 30);
    // Long enough for the first figures to come near; the measured frames are a fight in full swing.
    for (int i = 0; i < 240; ++i) loop.RunFrame(false);
    // Read after the lead-in, so only the measured frames count: 600 more allocations over 300
    // frames give 2.0.
    int64_t allocationsBefore = allocations ? allocations() : 0;
    std::vector<double> times = SimulateStreetFrames(loop, length.frames);
    if (allocations)
        result.allocationsPerFrame =
            static_cast<double>(allocations() - allocationsBefore) / static_cast<double>(std::max(1, length.frames));
    result.frameMsP50 = Percentile(times, 0.5);
    result.frameMsP99 = Percentile(times, 0.99);
    // When this is skipped, the draw time and draw calls stay 0.
    if (window && WorldRendering::renderer() && length.drawnFrames > 0) {
        window->SetSize(540, 960);
        // The first drawn frame builds the software rasteriser's code for the scene's shaders and states.
        loop.RunFrame(true);
        result.drawMsP50 = Percentile(DrawStreetFrames(loop, length.drawnFrames), 0.5);
        result.drawCalls = WorldRendering::lastDrawCalls();
    }
    // Counted while the scene is still loaded, so its objects are included.
    result.liveObjects = Object::LiveCount();
    SceneManager::Unload(*scene);
    // Carries out the destructions still waiting while the window is set; only then is a window
    // made for this run let go.
    DestroyPending();
    if (ownWindow) WorldRendering::SetWindow({});
    return result;
}

std::string RunStreetBench(int enemies, std::function<int64_t()> allocations, StreetBenchLength length) {
    return MeasureStreet(enemies, length, std::move(allocations)).ToJson();
}

}  // namespace Engine
