#pragma once
#include <cstdint>
#include <string>

#include "game/liveops/offers/triggers/OfferTriggerBase.h"

namespace Kelvo {

namespace RegularEvents {
class EventsManager;
class RegularEvent;
}  // namespace RegularEvents

/// Fires when the player claims a run of a live event's tiers that holds the trigger's tier; the offer shows
/// after the reward dialog of the claim.
class ReachedEventTierTrigger : public OfferTriggerBase {
public:
    static constexpr const char* kId = "ReachedEventTier";
    struct TriggerData {
        std::string eventId;
        int32_t tier = 0;

        /// The JSON parameter; throws for one that is no JSON object.
        static TriggerData Parse(const OfferTriggerInfo& info);
        /// The claim of that event's tiers from `lowest` to `highest` holds the tier.
        bool IsReachedBy(const std::string& claimedEventId, int32_t lowest, int32_t highest) const {
            return claimedEventId == eventId && lowest <= tier && tier <= highest;
        }
    };

    ReachedEventTierTrigger(Engine::Ref<RegularEvents::EventsManager> events,
                            Engine::Ref<PlayerDetailManager> playerDetail, const OfferTriggerInfo& info);
    ~ReachedEventTierTrigger() override;
    void Dispose() override;

private:
    void OnTiersClaimed(Engine::Ref<RegularEvents::RegularEvent> event, int32_t lowest, int32_t highest);

    Engine::Ref<RegularEvents::EventsManager> m_Events;
    TriggerData m_Data;
};

}  // namespace Kelvo
