#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "game/liveops/offers/OfferTriggerInfo.h"
#include "game/model/records/store/OfferDataRaw.h"

namespace Kelvo {
class PlayerOffersData;
}

namespace Kelvo::Offers {

/// One offer that fired and runs: its record, its running window and what the player's offer states say of its
/// stock. It stays after its window ends, only inactive, until the next offer load.
class StoreOffer : public Engine::Object {
public:
    using Clock = std::function<int64_t()>;
    StoreOffer(Engine::Ref<OfferDataRaw> record, Engine::Ref<PlayerOffersData> states, Clock clock);

    const OfferDataRaw& record() const { return *m_Record; }
    const std::string& id() const { return m_Record->offerId; }
    const std::string& type() const { return m_Record->type; }
    const std::string& offerName() const { return m_Record->localizationId; }
    const std::string& offerDescription() const { return m_Record->descriptionId; }
    int32_t hardPrice() const { return m_Record->hardPrice; }
    /// Bought at the phone's store rather than with gold.
    bool isInApP() const { return m_Record->hardPrice == 0; }
    /// The store product of a variant (0 or 1).
    /// The product of a store variant: 0 the first, any other the second.
    const std::string& GetInApp(int store) const;
    const std::vector<Engine::Ref<DatabaseReward>>& rewards(int store = 0) const {
        return store == 1 ? m_Record->rewards2 : m_Record->rewards;
    }

    int64_t startTime() const { return m_Start; }
    int64_t endTime() const { return m_End; }
    /// The running window; a server offer's own window until its triggers give it another.
    void SetTimes(int64_t start, int64_t end);
    int64_t remainingSeconds() const;
    /// Inside its window with stock left since its last trigger.
    bool isActive() const;
    int32_t stockLeft() const;
    bool wasShowed() const;

    const std::vector<OfferTriggerInfo>& triggers() const { return m_Triggers; }
    Engine::Ref<StoreOffer> WithTriggers(std::vector<OfferTriggerInfo> triggers);

private:
    Engine::Ref<OfferDataRaw> m_Record;
    Engine::Ref<PlayerOffersData> m_States;
    Clock m_Clock;
    int64_t m_Start = 0;
    int64_t m_End = 0;
    std::vector<OfferTriggerInfo> m_Triggers;
};

}  // namespace Kelvo::Offers
