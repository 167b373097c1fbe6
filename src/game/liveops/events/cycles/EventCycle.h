#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace Kelvo {

class PlayerManager;

/// The server clock the cycles count on, in whole seconds; 0 before the clock is known.
int64_t EventCycleNow(const Engine::Ref<PlayerManager>& playerManager);

/// An event cycle over its definition record: its id, its end and the time left, on the server clock.
template <class Definition>
class EventCycleOf : public Engine::Object {
public:
    explicit EventCycleOf(Engine::Ref<PlayerManager> playerManager) : m_PlayerManager(std::move(playerManager)) {}

    /// The crate the cycle's event crate dialog opens.
    virtual std::string eventCrateId() const = 0;
    virtual void LoadDefinition(Engine::Ref<Definition> definition) { m_CycleDefinition = std::move(definition); }

    std::string id() const { return m_CycleDefinition ? m_CycleDefinition->id : std::string(); }
    int64_t startTimeStamp() const { return m_CycleDefinition ? m_CycleDefinition->startTimeStamp : 0; }
    int64_t endTimeStamp() const { return m_CycleDefinition ? m_CycleDefinition->endTimeStamp : 0; }
    bool definitionWasLoaded() const { return static_cast<bool>(m_CycleDefinition); }
    /// Seconds left; negative once the cycle has ended, and before any definition was loaded.
    int32_t timeRemaining() const { return static_cast<int32_t>(endTimeStamp() - now()); }
    const Engine::Ref<Definition>& definition() const { return m_CycleDefinition; }

protected:
    int64_t now() const { return EventCycleNow(m_PlayerManager); }
    const Engine::Ref<PlayerManager>& playerManager() const { return m_PlayerManager; }

private:
    Engine::Ref<PlayerManager> m_PlayerManager;
    Engine::Ref<Definition> m_CycleDefinition;
};

}  // namespace Kelvo
