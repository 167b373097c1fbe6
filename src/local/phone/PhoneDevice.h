#pragma once
#include <cstdint>

#include "engine/core/Object.h"
#include "framework/core/assets/DeviceState.h"

namespace Kelvo::Local {

/// The phone's network and storage as a script sets them (`background wifi`, `background disk`): on Wi-Fi with
/// room to spare until told otherwise; the sleep timeout the game asked for can be read back.
class PhoneDevice : public Engine::Object, public Tarnwick::Core::IDeviceState {
public:
    Tarnwick::Core::NetworkReachability reachability() const override { return m_Reachability; }
    int32_t freeMegabytes() const override { return m_FreeMegabytes; }
    void SetSleepTimeout(int32_t seconds) override { m_SleepTimeout = seconds; }

    void SetReachability(Tarnwick::Core::NetworkReachability reachability) { m_Reachability = reachability; }
    void SetFreeMegabytes(int32_t megabytes) { m_FreeMegabytes = megabytes; }
    int32_t sleepTimeout() const override { return m_SleepTimeout; }

private:
    Tarnwick::Core::NetworkReachability m_Reachability =
        Tarnwick::Core::NetworkReachability::ReachableViaLocalAreaNetwork;
    int32_t m_FreeMegabytes = 16 * 1024;
    int32_t m_SleepTimeout = -2;  // the system setting
};

}  // namespace Kelvo::Local
