#pragma once
#include "engine/core/Math.h"

namespace Engine {

/// The ears of the world: where positional sounds are heard from, and the global pause, which halts every
/// source except those that ignore it (menus and music).
class AudioListener {
public:
    static void SetPose(Vector3 position, Quaternion rotation);
    static Vector3 position();
    static bool paused();
    static void SetPaused(bool paused);
    /// Puts the pose on a device opened since it was set.
    static void Apply();
};

}  // namespace Engine
