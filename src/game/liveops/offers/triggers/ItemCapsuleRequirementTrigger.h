#pragma once
#include <optional>

#include "game/liveops/offers/triggers/EventOfferTrigger.h"
#include "game/model/records/core/Enums.h"
#include "game/start/events/HeroUpgradeEvents.h"

namespace Kelvo {

class IItemHero;

/// Fires after an item upgrade when the hero's items wait for capsules whose highest grade is the trigger's; the
/// offer shows after the item detail dialog.
class ItemCapsuleRequirementTrigger : public EventOfferTrigger<HeroUpgradeItemEvent> {
public:
    static constexpr const char* kId = "ItemCapsuleRequirement";
    struct TriggerData {
        Grade grade = Grade::None;

        /// The JSON parameter; throws for one that is no JSON object.
        static TriggerData Parse(const OfferTriggerInfo& info);
    };

    ItemCapsuleRequirementTrigger(Tarnwick::Core::EventAggregator* aggregator,
                                  Engine::Ref<PlayerDetailManager> playerDetail, const OfferTriggerInfo& info);

    /// The highest grade of the capsules the hero's items need for their next upgrades (an item that can be
    /// upgraded now needs none); none when no item waits for a capsule.
    static std::optional<Grade> HighestCapsuleNeeded(const IItemHero& hero);

private:
    void OnEvent(const Engine::Ref<HeroUpgradeItemEvent>& event) override;

    TriggerData m_Data;
};

}  // namespace Kelvo
