#pragma once
#include <cstdint>

#include "engine/core/Ref.h"
#include "game/menu/badges/GuiNotification.h"

namespace Kelvo {

class EventProgressCoreManager;
class GameModesUnlockManager;
namespace RegularEvents {
class EventsData;
class EventsManager;
class RegularEvent;
}  // namespace RegularEvents

/// The live events' badge: one for each event with a tier or end rewards to claim, and one while the events'
/// unlock is new and their screen not yet seen.
class EventsGuiNotification final : public CountedGuiNotification {
public:
    EventsGuiNotification(Engine::Ref<RegularEvents::EventsManager> events, Engine::Ref<GameModesUnlockManager> unlocks,
                          Engine::Ref<EventProgressCoreManager> progress, Engine::Weak<GuiNotificationManager> manager);

    int GetNotifications() const override;
    void ConnectEvents() override;
    void Dispose() override;

private:
    void OnTiersClaimed(Engine::Ref<RegularEvents::RegularEvent>, int32_t, int32_t) { Changed(); }

    Engine::Ref<RegularEvents::EventsManager> m_Events;
    Engine::Ref<GameModesUnlockManager> m_Unlocks;
    Engine::Ref<EventProgressCoreManager> m_Progress;
    /// The events data the handlers are on, which outlives no manager.
    Engine::Ref<RegularEvents::EventsData> m_Data;
};

}  // namespace Kelvo
