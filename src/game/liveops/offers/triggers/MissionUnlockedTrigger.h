#pragma once
#include <cstdint>

#include "game/liveops/offers/triggers/EventOfferTrigger.h"
#include "game/modes/campaign/CampaignMissionBase.h"
#include "game/start/events/MissionEndEvents.h"

namespace Kelvo {

/// Fires at the first win of one mission: a campaign mission by id and difficulty, or a daily operation by its
/// number on its ladder. The offer waits for that mode's screen.
class MissionUnlockedTrigger : public EventOfferTrigger<MissionEndedOnServerEvent> {
public:
    static constexpr const char* kId = "missionUnlockedTrigger";
    enum class MissionType : int32_t { Campaign = 0, DailyOp = 1 };
    using Difficulty = CampaignMissionBase::Difficulty;

    /// Throws for a parameter that is no JSON object.
    MissionUnlockedTrigger(Tarnwick::Core::EventAggregator* aggregator, Engine::Ref<PlayerDetailManager> playerDetail,
                           const OfferTriggerInfo& info);

    MissionType missionType() const { return m_Type; }
    int32_t missionId() const { return m_MissionId; }
    Difficulty difficulty() const { return m_Difficulty; }

private:
    void OnEvent(const Engine::Ref<MissionEndedOnServerEvent>& event) override;

    MissionType m_Type = MissionType::Campaign;
    int32_t m_MissionId = 0;
    Difficulty m_Difficulty = Difficulty::Normal;
};

}  // namespace Kelvo
