#pragma once
#include <cstdint>
#include <vector>

#include "framework/gui/tabs/GUITab.h"
#include "game/liveops/events/EventState.h"

namespace Engine {
class GameObject;
}
namespace Tarnwick::Core {
class GUIMenu;
class GUIModule;
class GUIPooledGrid;
class GuiPool;
template <class T>
class GUIReference;
}  // namespace Tarnwick::Core

namespace Kelvo {

class DialogCache;
class EventDialog;
class GameModeLockedDialog;
class GameModesUnlockManager;
class GuiNotification;
class GuiNotificationManager;
namespace RegularEvents {
class EventsData;
class EventsManager;
class RegularEvent;
}  // namespace RegularEvents

/// A tab of the events screen: the events in one state, in the tab's order, one record each, or a note when there
/// are none. It refreshes in place while shown when the events' badges or states change.
class EventsTabGui : public Tarnwick::Core::GUIScreenTab {
public:
    using Events = std::vector<Engine::Ref<RegularEvents::RegularEvent>>;

    static void Describe(Engine::Type<EventsTabGui>& type);
    void Construct(Engine::Ref<RegularEvents::EventsManager> eventsManager,
                   Engine::Ref<GuiNotificationManager> guiNotification,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool,
                   Engine::Optional<Engine::Ref<DialogCache>> dialogCache,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu,
                   Engine::Optional<Engine::Ref<GameModesUnlockManager>> unlocks = {});

    const Events& events() const { return m_Events; }
    void UpdateEvents();

protected:
    virtual RegularEvents::State state() const = 0;
    virtual void Sort(Events& events) const = 0;
    /// Shows what stands for an empty list.
    virtual void ShowEmpty(bool empty);

    void Initialize() override;
    void ConnectEvents() override;
    void DisconnectEvents() override;
    void Hide() override;

private:
    Events FetchEvents() const;
    void UpdateRecords();
    void OnNotification(Engine::Ref<GuiNotification> notification);
    void OnTiersClaimed(Engine::Ref<RegularEvents::RegularEvent>, int32_t, int32_t) { UpdateEvents(); }
    void OnEventsCreated() { Initialize(); }
    void OpenEventDetails(const Engine::Ref<RegularEvents::RegularEvent>& event);
    Engine::Ref<Engine::GameObject> GetItem(int index);
    void FreeItem(const Engine::Ref<Engine::GameObject>& item);

    Engine::Ref<Tarnwick::Core::GUIPooledGrid> m_PooledGrid;
    Engine::Ref<Engine::GameObject> m_NoteText;

    Engine::Ref<RegularEvents::EventsManager> m_EventsManager;
    Engine::Ref<GuiNotificationManager> m_GuiNotification;
    Engine::Ref<Tarnwick::Core::GuiPool> m_Pool;
    Engine::Ref<DialogCache> m_DialogCache;
    Engine::Ref<Tarnwick::Core::GUIModule> m_GuiModule;
    Engine::Ref<Tarnwick::Core::GUIReference<EventDialog>> m_EventDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<GameModeLockedDialog>> m_GameModeLockedDialog;
    Engine::Ref<GameModesUnlockManager> m_GameModesUnlockManager;
    /// The events data whose rebuilds the tab follows while shown.
    Engine::Ref<RegularEvents::EventsData> m_Data;
    Events m_Events;
    bool m_Connected = false;
};

}  // namespace Kelvo
