#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Engine {
class GameObject;
}
namespace Tarnwick::Core {
class GUIPooledGrid;
class GuiPool;
}  // namespace Tarnwick::Core

namespace Kelvo {

class EventLeaderBoardPlayer;
class EventLeaderboardsPlayerRecordGUI;
class LeaderBoardClientCache;
class PlayerManager;
namespace RegularEvents {
class EventsManager;
class SoloRegularEvent;
}  // namespace RegularEvents

/// The leaderboard part of a solo event's dialog: the server's rows in a scrolling list, the player's own row
/// pinned below them at the server's place, a note before the event starts and while the board is empty.
class SoloEventLeaderBoardGui : public Engine::Component {
public:
    static void Describe(Engine::Type<SoloEventLeaderBoardGui>& type);
    void Construct(Engine::Ref<RegularEvents::EventsManager> eventsManager,
                   Engine::Optional<Engine::Ref<LeaderBoardClientCache>> leaderboards,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool);

    void Initialize(Engine::Ref<RegularEvents::SoloRegularEvent> event);
    const std::vector<Engine::Ref<EventLeaderBoardPlayer>>& players() const { return m_Players; }

private:
    void OnDisable() override;
    void OnDataUpdated(const std::string& eventId);
    void OnEventStateChanged();
    void LayOut(int32_t previousCount);
    void RefillRecords();
    void FillLocalRecord(int32_t position, Engine::Ref<EventLeaderBoardPlayer> row);
    Engine::Ref<Engine::GameObject> GetItem(int index);
    void FreeItem(const Engine::Ref<Engine::GameObject>& item);

    Engine::Ref<Engine::GameObject> m_NotStartedPart;
    Engine::Ref<Engine::GameObject> m_StartedPart;
    Engine::Ref<Engine::GameObject> m_Loading;
    Engine::Ref<Engine::GameObject> m_EmptyText;
    Engine::Ref<Tarnwick::Core::GUIPooledGrid> m_PooledGrid;
    Engine::Ref<EventLeaderboardsPlayerRecordGUI> m_LocalPlayerRecord;

    Engine::Ref<RegularEvents::EventsManager> m_EventsManager;
    Engine::Ref<LeaderBoardClientCache> m_Leaderboards;
    Engine::Ref<Tarnwick::Core::GuiPool> m_Pool;
    std::vector<Engine::Ref<EventLeaderBoardPlayer>> m_Players;
    bool m_ShowsRows = false;
    int64_t m_Count = 0;
    Engine::Ref<RegularEvents::SoloRegularEvent> m_SoloRegularEvent;
    bool m_ConnectedEvents = false;
};

}  // namespace Kelvo
