#pragma once
#include <cstdint>

#include "game/liveops/offers/triggers/EventOfferTrigger.h"
#include "game/model/records/core/Enums.h"
#include "game/start/events/HeroUpgradeEvents.h"

namespace Kelvo {

class CatalystCard;
class IItemHero;

/// Fires when the player looks for the catalysts a hero's next ascension lacks and they are of the trigger's tier
/// and element; the offer shows after the find-catalyst dialog.
class CatalystCardRequirementTrigger : public EventOfferTrigger<FindCatalystEvent> {
public:
    static constexpr const char* kId = "CatalystRequirement";
    struct TriggerData {
        int32_t tier = 0;
        ElementType element = ElementType::None;

        /// The JSON parameter; throws for one that is no JSON object.
        static TriggerData Parse(const OfferTriggerInfo& info);
    };

    CatalystCardRequirementTrigger(Tarnwick::Core::EventAggregator* aggregator,
                                   Engine::Ref<PlayerDetailManager> playerDetail, const OfferTriggerInfo& info);

    /// The catalyst the hero's next ascension lacks; none when the ascension waits for something else.
    static Engine::Ref<CatalystCard> CatalystLacking(const IItemHero& hero);

private:
    void OnEvent(const Engine::Ref<FindCatalystEvent>& event) override;

    TriggerData m_Data;
};

}  // namespace Kelvo
