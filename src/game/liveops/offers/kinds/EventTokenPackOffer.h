#pragma once
#include <functional>

#include "game/liveops/offers/kinds/Offer.h"
#include "game/model/records/core/Enums.h"

namespace Kelvo::Offers {

/// A pack of the running live event's tokens, sold at the phone's store: its look carries the faction of the
/// current primary event cycle, in the middle of its record.
class EventTokenPackOffer : public Offer {
public:
    static constexpr const char* kType = "EventTokenPackOffer";
    /// The faction of the primary event cycle now; `None` without one.
    using PrimaryFaction = std::function<Faction()>;
    EventTokenPackOffer(Engine::Ref<StoreOffer> offer, std::vector<Engine::Ref<GameReward>> rewards,
                        Engine::Ref<OffersManager> offersManager, PrimaryFaction primaryFaction)
        : Offer(std::move(offer), std::move(rewards), std::move(offersManager)),
          m_PrimaryFaction(std::move(primaryFaction)) {}

    Faction faction() const { return m_PrimaryFaction ? m_PrimaryFaction() : Faction::None; }
    bool showFactionInMiddle() const { return true; }

private:
    PrimaryFaction m_PrimaryFaction;
};

}  // namespace Kelvo::Offers
