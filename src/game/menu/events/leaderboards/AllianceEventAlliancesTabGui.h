/*
 * Declares the alliances tab, which keeps its own copy of the ranking between cache updates. The
 * list, the count and the number of rows laid out belong together: ShowData sets them in one go,
 * and the grid's callbacks rely on them.
 */
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "game/menu/events/leaderboards/AllianceEventTabGui.h"

namespace Engine {
class GameObject;
}
namespace Tarnwick::Core {
class GUIPooledGrid;
class GuiPool;
}  // namespace Tarnwick::Core

namespace Kelvo {

class AllianceEventAllianceLeaderBoardRecordGui;
class AllianceEventLeaderBoardClientCache;
class EventLeaderBoardAlliance;

/// The alliances tab of an alliance event's leaderboard: the server's alliances in a scrolling list, the player's
/// own alliance pinned below at its place.
class AllianceEventAlliancesTabGui : public AllianceEventTabGui {
public:
    static void Describe(Engine::Type<AllianceEventAlliancesTabGui>& type);
    void Construct(Engine::Optional<Engine::Ref<AllianceEventLeaderBoardClientCache>> leaderboards,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool);

    // The reference follows the tab's own list, so its contents change with the next ShowData.
    const std::vector<Engine::Ref<EventLeaderBoardAlliance>>& alliances() const { return m_Alliances; }

protected:
    void InternalInitialize() override;
    void EndOfHide() override;

private:
    void OnDataUpdated(const std::string& eventId);
    void ShowData();
    void FillLocalRecord(int32_t position, Engine::Ref<EventLeaderBoardAlliance> row);
    Engine::Ref<Engine::GameObject> GetItem(int index);
    void FreeItem(const Engine::Ref<Engine::GameObject>& item);

    Engine::Ref<Engine::GameObject> m_Loading;
    Engine::Ref<Engine::GameObject> m_EmptyText;
    Engine::Ref<Tarnwick::Core::GUIPooledGrid> m_PooledGrid;
    // This record is a fixed part of the tab and does not come from the pool.
    Engine::Ref<AllianceEventAllianceLeaderBoardRecordGui> m_LocalAllianceRecord;

    Engine::Ref<AllianceEventLeaderBoardClientCache> m_Leaderboards;
    Engine::Ref<Tarnwick::Core::GuiPool> m_Pool;
    // In board order: the entry at index i stands at place i + 1.
    std::vector<Engine::Ref<EventLeaderBoardAlliance>> m_Alliances;
    // The count delivered with the ranking, used for ranks; it is kept apart from the size of
    // m_Alliances.
    int64_t m_Count = 0;
    /// -1 while nothing is laid out.
    int32_t m_ShownRecords = -1;
    // True while OnDataUpdated is attached to the cache.
    bool m_ConnectedEvents = false;
};

}  // namespace Kelvo
