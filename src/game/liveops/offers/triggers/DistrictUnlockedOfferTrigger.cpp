#include "game/liveops/offers/triggers/DistrictUnlockedOfferTrigger.h"

#include <stdexcept>

#include "engine/data/Json.h"
#include "framework/core/events/EventAggregator.h"
#include "game/modes/campaign/CampaignMission.h"

namespace Kelvo {

namespace {

int32_t IntMember(const Engine::Json& data, const char* key) {
    const Engine::Json* value = data.Find(key);
    if (!value || value->IsNull()) return 0;
    if (value->kind() != Engine::JsonKind::Int) throw std::runtime_error(std::string("\"") + key + "\" is no integer");
    return static_cast<int32_t>(value->AsInt());
}

}  // namespace

DistrictUnlockedOfferTrigger::District DistrictUnlockedOfferTrigger::Parse(const OfferTriggerInfo& info) {
    const Engine::Json data = Engine::Json::Parse(info.param1);
    if (data.kind() != Engine::JsonKind::Object)
        throw std::runtime_error("the district of a district trigger is missing");
    District district{IntMember(data, "world"), IntMember(data, "district"), Difficulty::Normal};
    const Engine::Json* difficulty = data.Find("difficulty");
    if (difficulty && difficulty->kind() == Engine::JsonKind::String && difficulty->AsString() == "Hard")
        district.difficulty = Difficulty::Hard;
    return district;
}

DistrictUnlockedOfferTrigger::DistrictUnlockedOfferTrigger(Tarnwick::Core::EventAggregator* aggregator,
                                                           Engine::Ref<PlayerDetailManager> playerDetail,
                                                           const OfferTriggerInfo& info)
    : OfferTriggerBase(std::move(playerDetail), info), m_District(Parse(info)) {
    if (aggregator)
        // Ended with this trigger, which the bag's disposal makes sure of.
        m_Subscriptions.Add(aggregator->Subscribe<NewCampaignMissionOpenedEvent>(
            [this](const Engine::Ref<NewCampaignMissionOpenedEvent>& event) { OnMissionOpened(event); }));
}

void DistrictUnlockedOfferTrigger::OnMissionOpened(const Engine::Ref<NewCampaignMissionOpenedEvent>& event) {
    const auto& opened = event->newOpenedMission;
    if (!opened || !event->wasNewDistrictOpened()) return;
    if (opened->activeDifficulty() != m_District.difficulty || opened->worldNumber() != m_District.world ||
        opened->districtNumber() != m_District.district)
        return;
    ShowBefore("Kelvo::CampaignScreen");
    TryExecute();
}

}  // namespace Kelvo
