#pragma once
#include <cstdint>
#include <optional>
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

class AllianceEventMemberLeaderBoardRecordGui;
namespace Alliances {
class AllianceManager;
class AlliancePlayersCache;
class IAlliancePlayer;
}  // namespace Alliances

/// The members tab of an alliance event's leaderboard: the player's alliance by its members' points in the event,
/// the most first and equal points by name, the player pinned below at the own place.
class AllianceEventMembersTabGui : public AllianceEventTabGui {
public:
    static void Describe(Engine::Type<AllianceEventMembersTabGui>& type);
    using Members = std::vector<Engine::Ref<Alliances::IAlliancePlayer>>;
    void Construct(Engine::Optional<Engine::Ref<Alliances::AlliancePlayersCache>> members,
                   Engine::Optional<Engine::Ref<Alliances::AllianceManager>> alliances,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool);

    /// The members of the player's alliance by their points in the event; none while the list is loading.
    static std::optional<Members> SortedByPoints(std::optional<Members> members,
                                                 const RegularEvents::AllianceRegularEvent& event);

protected:
    void InternalInitialize() override;
    void EndOfHide() override;

private:
    std::optional<Members> ReadMembers() const;
    void OnMembersUpdated();
    void Refill();
    Engine::Ref<Engine::GameObject> GetItem(int index);
    void FreeItem(const Engine::Ref<Engine::GameObject>& item);

    Engine::Ref<Engine::GameObject> m_Loading;
    Engine::Ref<Tarnwick::Core::GUIPooledGrid> m_PooledGrid;
    Engine::Ref<AllianceEventMemberLeaderBoardRecordGui> m_LocalPlayerRecord;

    Engine::Ref<Alliances::AlliancePlayersCache> m_MembersCache;
    Engine::Ref<Alliances::AllianceManager> m_Alliances;
    Engine::Ref<Tarnwick::Core::GuiPool> m_Pool;
    std::optional<Members> m_Members;
    bool m_EventsConnected = false;
};

}  // namespace Kelvo
