#include "framework/core/assets/DeviceState.h"

#include <algorithm>
#include <limits>

#include "engine/platform/Device.h"
#include "framework/core/assets/ScreenTools.h"

namespace Tarnwick::Core {

namespace {

/// A desktop is on a local network when it is online at all; "never sleep" keeps it awake, and any
/// other timeout leaves the machine's own setting.
class MachineDevice : public Engine::Object, public IDeviceState {
public:
    NetworkReachability reachability() const override {
        return Engine::Device::facts().networkReachable ? NetworkReachability::ReachableViaLocalAreaNetwork
                                                        : NetworkReachability::NotReachable;
    }
    int32_t freeMegabytes() const override {
        const int64_t megabytes = Engine::Device::facts().freeStorageBytes >> 20;
        return static_cast<int32_t>(std::min<int64_t>(megabytes, std::numeric_limits<int32_t>::max()));
    }
    void SetSleepTimeout(int32_t seconds) override {
        m_SleepTimeout = seconds;
        Engine::Device::SetSleepInhibited(seconds == ScreenTools::kNeverSleep);
    }
    int32_t sleepTimeout() const override { return m_SleepTimeout; }

private:
    int32_t m_SleepTimeout = ScreenTools::kSystemSetting;
};

Engine::Ref<IDeviceState>& Installed() {
    static Engine::Ref<IDeviceState> device;
    return device;
}

IDeviceState& Machine() {
    static Engine::Ref<IDeviceState> machine = Engine::New<MachineDevice>();
    return *machine;
}

}  // namespace

IDeviceState& DeviceState::current() { return Installed() ? *Installed() : Machine(); }

void DeviceState::Install(Engine::Ref<IDeviceState> device) {
    const int32_t asked = current().sleepTimeout();
    Installed() = std::move(device);
    current().SetSleepTimeout(asked);
}

}  // namespace Tarnwick::Core
