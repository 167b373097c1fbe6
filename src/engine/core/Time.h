#pragma once
#include <cstdint>
#include <functional>

namespace Engine {

/// The clocks of the frame. Game time is scaled and read at frame start; unscaled time ignores the time scale;
/// real time runs on even while a frame is long. All of them count from program start, and a script can
/// replace the real-time source to make runs repeatable.
class Time {
public:
    static double time() { return s_Time; }
    /// The game time as the float that timers keep it in.
    static float floatTime() { return static_cast<float>(s_Time); }
    static float deltaTime() { return s_DeltaTime; }
    static double unscaledTime() { return s_UnscaledTime; }
    static float unscaledDeltaTime() { return s_UnscaledDeltaTime; }
    static float fixedDeltaTime() { return s_FixedBase * s_TimeScale; }
    static float fixedUnscaledDeltaTime() { return s_FixedBase; }
    static void SetFixedBase(float seconds) { s_FixedBase = seconds; }
    static float timeScale() { return s_TimeScale; }
    static void SetTimeScale(float scale) { s_TimeScale = scale < 0 ? 0 : scale; }
    static int64_t frameCount() { return s_FrameCount; }
    /// Game seconds since the last scene finished loading.
    static double sceneTime() { return s_Time - s_SceneLoadTime; }
    /// Starts the scene clock; the scene manager calls it when a scene has loaded.
    static void MarkSceneLoaded() { s_SceneLoadTime = s_Time; }
    /// Frames a second that the program's loop paces itself to on the real clock; 0 or less leaves it to the
    /// display.
    static int targetFrameRate() { return s_TargetFrameRate; }
    static void SetTargetFrameRate(int framesPerSecond) { s_TargetFrameRate = framesPerSecond; }
    /// Seconds since start from the real-time source.
    static double realtimeSinceStartup();
    /// Replaces the real-time source (empty restores the steady clock).
    static void SetRealTimeSource(std::function<double()> source);

    /// Starts a frame that lasted `unscaledStep` seconds; the frame loop calls it once a frame.
    static void BeginFrame(float unscaledStep);
    /// Puts every clock back to zero, for tests.
    static void ResetForTests();

private:
    static inline double s_Time = 0, s_UnscaledTime = 0, s_SceneLoadTime = 0;
    static inline float s_DeltaTime = 0, s_UnscaledDeltaTime = 0, s_TimeScale = 1, s_FixedBase = 0.025f;
    static inline int64_t s_FrameCount = 0;
    static inline int s_TargetFrameRate = -1;
};

}  // namespace Engine
