#pragma once
#include <cstdint>
#include <vector>

#include "game/menu/events/EventListDialogBase.h"

namespace Kelvo {

class AllianceEventLeaderBoardClientCache;
class LeaderBoardClientCache;
namespace RegularEvents {
class RegularEventRank;
}

/// Every rank band of an event, the best first, with its rewards; the band the player holds now stands out, and
/// follows the leaderboard's replies while the dialog is shown.
class EventRankRewardsDialog : public EventListDialogBase {
public:
    static void Describe(Engine::Type<EventRankRewardsDialog>& type);
    void Construct(Engine::Optional<Engine::Ref<LeaderBoardClientCache>> leaderboards,
                   Engine::Optional<Engine::Ref<AllianceEventLeaderBoardClientCache>> allianceLeaderboards) {
        m_Leaderboards = std::move(leaderboards.value);
        m_AllianceLeaderboards = std::move(allianceLeaderboards.value);
    }

    const Engine::Ref<RegularEvents::RegularEventRank>& currentRank() const { return m_CurrentRank; }

protected:
    void Initialize() override;
    void ConnectEvents() override;
    void DisconnectEvents() override;
    std::string Title(const RegularEvents::RegularEvent& event) const override;
    Engine::Ref<Engine::GameObject> GetItem(int index) override;
    void FreeItem(const Engine::Ref<Engine::GameObject>& item) override;

private:
    void SetCurrentRank();
    void OnDataUpdated(const std::string& id);

    Engine::Ref<LeaderBoardClientCache> m_Leaderboards;
    Engine::Ref<AllianceEventLeaderBoardClientCache> m_AllianceLeaderboards;
    std::vector<Engine::Ref<RegularEvents::RegularEventRank>> m_Data;
    Engine::Ref<RegularEvents::RegularEventRank> m_CurrentRank;
    bool m_Connected = false;
};

}  // namespace Kelvo
