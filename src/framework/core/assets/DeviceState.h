#pragma once
#include <cstdint>

#include "engine/core/Ref.h"

namespace Tarnwick::Core {

enum class NetworkReachability : int32_t {
    NotReachable = 0,
    ReachableViaCarrierDataNetwork = 1,
    ReachableViaLocalAreaNetwork = 2
};

/// The device values that downloads depend on: how the network is reached, the free storage and the
/// screen's sleep timeout (-1 never sleeps, -2 is the system setting, else seconds).
class IDeviceState {
public:
    virtual ~IDeviceState() = default;
    virtual NetworkReachability reachability() const = 0;
    virtual int32_t freeMegabytes() const = 0;
    virtual void SetSleepTimeout(int32_t seconds) = 0;
    /// The timeout last asked for, as the device holds it.
    virtual int32_t sleepTimeout() const = 0;
};

/// The process's device state: the machine's own facts until a stand-in is installed.
class DeviceState {
public:
    static IDeviceState& current();
    /// Installs a replacement; an empty one brings back the machine's facts. The sleep timeout asked for so far
    /// carries over, as it is the game's request and not the device's fact.
    static void Install(Engine::Ref<IDeviceState> device);
};

}  // namespace Tarnwick::Core
