#pragma once
#include "engine/core/Ref.h"
#include "game/modes/leaderboards/gui/RankRewardRecordGui.h"

namespace Engine {
class Text;
}  // namespace Engine

namespace Kelvo {

namespace RegularEvents {
class RegularEvent;
class RegularEventRank;
}  // namespace RegularEvents

/// One rank band in the rank list: its icon and name in its look, its rewards, and, on the band the player holds
/// now, a highlight and once the event is over "you finished here". Better bands than the player's stay bright,
/// worse ones fade.
class EventRankRewardRecordGui : public RankRewardRecordGui {
public:
    static void Describe(Engine::Type<EventRankRewardRecordGui>& type);

    void Initialize(const RegularEvents::RegularEventRank& rank, const RegularEvents::RegularEvent& event,
                    const RegularEvents::RegularEventRank* current);

private:
    /// An alliance member below the event's threshold reads on the band held now that it pays nothing.
    void ShowLowContribution(const RegularEvents::RegularEvent& event, bool isCurrent);

    Engine::Ref<Engine::Text> m_FinishedHereText;
    Engine::Ref<Engine::Text> m_LowContributionText;
};

}  // namespace Kelvo
