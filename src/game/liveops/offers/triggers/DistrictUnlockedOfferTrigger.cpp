/*
 * Attempts an offer when the player opens one configured campaign district. World, district and
 * difficulty are parsed at construction, and each mission-opened event is compared with them.
 */
#include "game/liveops/offers/triggers/DistrictUnlockedOfferTrigger.h"

#include "engine/data/Json.h"
#include "framework/core/events/EventAggregator.h"
#include "game/modes/campaign/CampaignMission.h"

namespace Kelvo {

DistrictUnlockedOfferTrigger::District DistrictUnlockedOfferTrigger::Parse(const OfferTriggerInfo& info) {
    const Engine::Json data = JsonParameter(info);
    // Only the exact text "Hard" selects the hard campaign; other text, "hard" included, means
    // Normal.
    const Difficulty difficulty = TextMember(data, "difficulty") == "Hard" ? Difficulty::Hard : Difficulty::Normal;
    return District{IntMember(data, "world"), IntMember(data, "district"), difficulty};
}

DistrictUnlockedOfferTrigger::DistrictUnlockedOfferTrigger(Tarnwick::Core::EventAggregator* aggregator,
                                                           Engine::Ref<PlayerDetailManager> playerDetail,
                                                           const OfferTriggerInfo& info)
    : OfferTriggerBase(std::move(playerDetail), info), m_District(Parse(info)) {
    // Without an aggregator the trigger is still built but hears of no opened mission.
    if (aggregator)
        // Ended with this trigger, which the bag's disposal makes sure of.
        m_Subscriptions.Add(aggregator->Subscribe<NewCampaignMissionOpenedEvent>(
            [this](const Engine::Ref<NewCampaignMissionOpenedEvent>& event) { OnMissionOpened(event); }));
}

void DistrictUnlockedOfferTrigger::OnMissionOpened(const Engine::Ref<NewCampaignMissionOpenedEvent>& event) {
    const auto& opened = event->newOpenedMission;
    // Opening a further mission in a district already open is ignored; only the one that opens the
    // district goes on.
    if (!opened || !event->wasNewDistrictOpened()) return;
    // All three values must agree: for world 2, district 3 on Hard, opening the same district on
    // Normal does nothing.
    if (opened->activeDifficulty() != m_District.difficulty || opened->worldNumber() != m_District.world ||
        opened->districtNumber() != m_District.district)
        return;
    ShowBefore("Kelvo::CampaignScreen");
    TryExecute();
}

}  // namespace Kelvo
