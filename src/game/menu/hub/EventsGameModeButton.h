#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "game/menu/hub/ModeButtons.h"

namespace Engine {
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace Kelvo {

class EventCycleManager;
class EventPrimaryCyclePresentationGui;
namespace RegularEvents {
class RegularEvent;
}

/// The live events' button. While a faction month runs it shows the month's faction, name and one or two new
/// heroes, with the small card of the seasonal cycle while one is on; otherwise the generic artwork, whose line
/// counts the running events, or counts down to the next one to start.
class EventsGameModeButton : public ModeButtonOf<EventsGameModeButton> {
public:
    static void Describe(Engine::Type<EventsGameModeButton>& type);
    static constexpr GameModesGui::GameMode kMode = GameModesGui::GameMode::Event;
    static constexpr auto kLocked = &GameModesUnlockManager::isEventsLocked;
    static constexpr auto kLockMission = &GameModesUnlockManager::eventsLockMission;
    static constexpr std::string_view kScreen = "Kelvo::EventsScreen";
    using Badge = EventsGuiNotification;
    void Construct(Engine::Optional<Engine::Ref<RegularEvents::EventsManager>> events,
                   Engine::Optional<Engine::Ref<EventCycleManager>> cycles);

    void Initialize() override;

protected:
    std::string UnlockedText() const override;
    void OnDisable() override;
    void Update() override;

private:
    /// The faction month's look, or the generic one without a month or while the mode is locked.
    void ShowCycleLook();
    void ShowSecondaryCard();
    /// The countdown to the next event; `forced` writes it whatever was shown.
    void ShowCountdown(bool forced);
    bool hasPrimaryCycle() const;
    /// The event the generic look counts down to: the next to start while none runs.
    Engine::Ref<RegularEvents::RegularEvent> NextEvent() const;

    Engine::Ref<RegularEvents::EventsManager> m_Events;
    Engine::Ref<EventCycleManager> m_Cycles;
    Engine::Ref<Engine::GameObject> m_GenericLook;
    Engine::Ref<Engine::GameObject> m_GenericOverLook;
    Engine::Ref<Engine::GameObject> m_EventCycleLook;
    Engine::Ref<EventPrimaryCyclePresentationGui> m_EventPrimaryCyclePresentationGui;
    Engine::Ref<Engine::Image> m_BottomFactionIcon;
    Engine::Ref<Engine::Text> m_BottomFactionText;
    Engine::Ref<Engine::Image> m_SecondaryEventCycleLook;
    Engine::Ref<RegularEvents::RegularEvent> m_UpcomingRegularEvent;
    bool m_HasGenericLook = true;
    int64_t m_TimeUpdated = -1;
    bool m_ConnectedEvents = false;
};

}  // namespace Kelvo
