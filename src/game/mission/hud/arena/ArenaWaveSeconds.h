#pragma once
#include <cmath>

#include "engine/core/Ref.h"

namespace Engine {
class Object;
}

namespace Kelvo {

class MissionModes;

/// What the arena's banners and its ready button read alike.
struct ArenaWaveSeconds {
    /// The seconds a countdown shows: the wait before the next wave rounded up, so that "1" shows until the wave
    /// starts.
    static int Shown(float timeToWaveStart) {
        return timeToWaveStart > 0 ? static_cast<int>(std::ceil(timeToWaveStart)) : 0;
    }
    /// The first reporter of the mission: the one the mission set in place of its mode's own, or the mode's.
    static Engine::Ref<Engine::Object> FirstReporter(const Engine::Ref<MissionModes>& modes);
};

}  // namespace Kelvo
