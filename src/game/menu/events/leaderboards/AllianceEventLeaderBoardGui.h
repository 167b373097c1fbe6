#pragma once
#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"
#include "game/social/alliances/gui/AllianceTabsOf.h"

namespace Engine {
class Button;
class GameObject;
}  // namespace Engine
namespace Tarnwick::Core {
class GUIMenu;
class GUIModule;
}  // namespace Tarnwick::Core

namespace Kelvo {

class AllianceEventAlliancesTabGui;
class AllianceEventLeaderBoardTopButton;
class AllianceEventMembersTabGui;
namespace Alliances {
class AllianceManager;
}
namespace RegularEvents {
class AllianceRegularEvent;
class EventsManager;
}  // namespace RegularEvents

/// The leaderboard part of an alliance event's dialog: two tabs, the alliances with the player's own pinned and
/// the player's alliance by its members' points; a note before the event starts, and outside an alliance a note
/// with a button to find one.
class AllianceEventLeaderBoardGui : public Engine::Component,
                                    public AllianceTabsOf<AllianceEventLeaderBoardTopButton,
                                                          AllianceEventAlliancesTabGui, AllianceEventMembersTabGui> {
public:
    static void Describe(Engine::Type<AllianceEventLeaderBoardGui>& type);
    void Construct(Engine::Ref<RegularEvents::EventsManager> eventsManager,
                   Engine::Optional<Engine::Ref<Alliances::AllianceManager>> alliances,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu);

    void FirstInitialize();
    void Initialize(Engine::Ref<RegularEvents::AllianceRegularEvent> event);
    void BeforeHide();
    void OpenTab(int32_t index);

private:
    void OnDestroy() override;
    void ShowNothing();
    void ShowAlliances(float duration) { ShowTab(kAlliancesTab, duration); }
    void ShowTab(int32_t index, float duration);
    void OnEventStateChanged() { Initialize(m_Event); }
    void OnSearchAllianceClicked() { SearchAlliance().Forget(); }
    Engine::Task<> SearchAlliance();

    Engine::Ref<Engine::GameObject> m_NotStartedPart;
    Engine::Ref<Engine::GameObject> m_NotInAlliancePart;
    Engine::Ref<Engine::Button> m_SearchAllianceButton;
    float m_Duration = 0.2f;

    Engine::Ref<RegularEvents::EventsManager> m_EventsManager;
    Engine::Ref<Alliances::AllianceManager> m_Alliances;
    Engine::Ref<Tarnwick::Core::GUIModule> m_GuiModule;
    Engine::Ref<Tarnwick::Core::GUIMenu> m_Menu;
    Engine::Ref<RegularEvents::AllianceRegularEvent> m_Event;
    bool m_ConnectedEvents = false;
};

}  // namespace Kelvo
