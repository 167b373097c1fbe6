#pragma once
#include <cstdint>
#include <stdexcept>

#include "engine/core/Ref.h"
#include "engine/core/Type.h"

namespace Kelvo {

/// A step of a switch between the online and the offline menus, for the overlays that cover it.
class OfflineModeChangedEvent : public Engine::Object {
public:
    enum class State : int32_t { ConnectingServer = 0, LoadingStarted = 1, Finished = 2, Failed = 3 };

    static void Describe(Engine::Type<OfflineModeChangedEvent>& type) { type.Name("Kelvo::OfflineModeChangedEvent"); }
    OfflineModeChangedEvent(State state, bool switchingToOffline)
        : m_State(state), m_SwitchingToOffline(switchingToOffline) {}

    State state() const { return m_State; }
    bool switchingToOffline() const { return m_SwitchingToOffline; }

private:
    State m_State;
    bool m_SwitchingToOffline;
};

/// The offline player record has been applied to every data manager.
class OfflineDataLoadedEvent : public Engine::Object {
public:
    static void Describe(Engine::Type<OfflineDataLoadedEvent>& type) { type.Name("Kelvo::OfflineDataLoadedEvent"); }
};

}  // namespace Kelvo
