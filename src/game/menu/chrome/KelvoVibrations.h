#pragma once
#include "engine/platform/Device.h"

namespace Kelvo {

/// The game's vibrations of the device.
class KelvoVibrations {
public:
    /// A short vibration, for a press or a hit.
    static void SmallVibration() { Engine::Device::Vibrate(); }
};

}  // namespace Kelvo
