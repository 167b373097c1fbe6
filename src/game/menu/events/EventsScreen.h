#pragma once
#include <array>
#include <string>

#include "engine/core/Math.h"
#include "framework/gui/tabs/GUIScreenWithTabs.h"
#include "game/menu/widgets/TabTitleFade.h"

namespace Engine {
class GameObject;
class RectTransform;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class GUIMenu;
template <class T>
class GUIReference;
}  // namespace Tarnwick::Core

namespace Kelvo {

class ChangeNameDialog;
class DialogCache;
class EventCycleManager;
class EventScreenTopBannersGui;
class EventDialog;
class GameModesScreen;
class GameModesUnlockManager;
class GuiNotification;
class GuiNotificationManager;
namespace RegularEvents {
class EventsData;
class EventsManager;
}  // namespace RegularEvents

/// The live events: three tabs of events (coming, running and ended), each badged while one of its events has
/// something to claim. It opens on the running events when there are any, else on the ended ones with something to
/// claim, else on the coming ones; closing it returns to the game modes at the events button.
class EventsScreen : public Tarnwick::Core::GUIScreenWithTabs {
public:
    enum Tab : int { Future = 0, Active = 1, Ended = 2, kTabCount = 3 };
    using Badges = std::array<bool, kTabCount>;

    static void Describe(Engine::Type<EventsScreen>& type);
    void Construct(Engine::Ref<RegularEvents::EventsManager> eventsManager,
                   Engine::Ref<GuiNotificationManager> guiNotification,
                   Engine::Optional<Engine::Ref<GameModesUnlockManager>> unlocks,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu,
                   Engine::Optional<Engine::Ref<DialogCache>> dialogCache,
                   Engine::Optional<Engine::Ref<EventCycleManager>> eventCycleManager);

    /// Shows the screen on the tab `GetTabToShow` chooses.
    void ShowScreen();
    void ShowActiveTab();
    /// Shows the screen and, once the events are built, the dialog of `eventId` above it; without such an event
    /// the screen alone.
    void ShowEvent(std::string eventId);
    /// Moves an open screen to the coming events.
    void SwitchToFutureTab();
    int GetTabToShow() const;
    /// Which tabs hold an event with something to claim.
    Badges GetNotifications() const;
    static const std::string& TitleTextId(int index);

    void ShowTab(int index) override;
    void OnBack() override;

protected:
    void FirstInitialize() override;
    void Initialize() override;
    void ConnectEvents() override;
    void DisconnectEvents() override;
    void OnDestroy() override;

private:
    void SetNotifications();
    /// The cycle banners over the title; the title, the tab buttons and the lists move down by their height.
    void SetLook();
    void OnNotification(Engine::Ref<GuiNotification> notification);
    void SetTitle(int index);
    void MarkUnlockSeen();
    void OnCloseClicked();
    void OpenPendingEvent();

    Engine::Ref<Engine::Text> m_Title;
    Engine::Ref<EventScreenTopBannersGui> m_EventScreenTopBannersGui;
    Engine::Ref<Engine::RectTransform> m_TabsRectTransform;
    Engine::Ref<Engine::RectTransform> m_TitleRectTransform;
    Engine::Ref<Engine::RectTransform> m_MiddleRectTransform;
    Engine::Vector3 m_BaseLayout;
    /// How far the tabs, the title and the lists move down under one banner, and under two.
    float m_OneBannerShift = 0;
    float m_TwoBannersShift = 0;
    std::vector<Engine::Ref<Engine::GameObject>> m_Notifications;
    Engine::Ref<Engine::Button> m_CloseButton;

    Engine::Ref<RegularEvents::EventsManager> m_EventsManager;
    Engine::Ref<GuiNotificationManager> m_GuiNotification;
    Engine::Ref<GameModesUnlockManager> m_GameModesUnlockManager;
    Engine::Ref<Tarnwick::Core::GUIReference<GameModesScreen>> m_GameModesScreen;
    Engine::Ref<Tarnwick::Core::GUIReference<EventDialog>> m_EventDialog;
    Engine::Ref<DialogCache> m_DialogCache;
    Engine::Ref<Tarnwick::Core::GUIReference<ChangeNameDialog>> m_ChangeNameDialog;
    Engine::Ref<EventCycleManager> m_EventCycleManager;
    /// The events data whose rebuilds light the badges again while shown.
    Engine::Ref<RegularEvents::EventsData> m_Data;
    /// The event whose dialog waits for the events to be built.
    std::string m_PendingEventId;
    TabTitleFade m_TitleFade;
    bool m_Connected = false;
};

}  // namespace Kelvo
