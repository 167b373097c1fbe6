#pragma once
#include <cstdint>

#include "engine/tasks/DisposableBag.h"
#include "game/liveops/offers/triggers/OfferTriggerBase.h"
#include "game/modes/campaign/CampaignMissionBase.h"
#include "game/start/events/MissionOpenedEvents.h"

namespace Tarnwick::Core {
class EventAggregator;
}

namespace Kelvo {

/// Fires when a campaign mission's first win opens a new district: the one of the trigger's world, district and
/// difficulty. The district pack reads which district it sells from it.
class DistrictUnlockedOfferTrigger : public OfferTriggerBase {
public:
    using Difficulty = CampaignMissionBase::Difficulty;
    static constexpr const char* kId = "UnlockedDistrict";
    struct District {
        int32_t world = 0;
        int32_t district = 0;
        Difficulty difficulty = Difficulty::Normal;
    };
    /// The district a trigger's JSON parameter names; throws for one that is no JSON object.
    static District Parse(const OfferTriggerInfo& info);

    /// Throws for a parameter that is no JSON object.
    DistrictUnlockedOfferTrigger(Tarnwick::Core::EventAggregator* aggregator,
                                 Engine::Ref<PlayerDetailManager> playerDetail, const OfferTriggerInfo& info);
    ~DistrictUnlockedOfferTrigger() override { Dispose(); }
    void Dispose() override { m_Subscriptions.Clear(); }

    int32_t districtWorldNumber() const { return m_District.world; }
    int32_t districtNumber() const { return m_District.district; }
    Difficulty districtDifficulty() const { return m_District.difficulty; }

private:
    void OnMissionOpened(const Engine::Ref<NewCampaignMissionOpenedEvent>& event);

    Engine::DisposableBag m_Subscriptions;
    District m_District;
};

}  // namespace Kelvo
