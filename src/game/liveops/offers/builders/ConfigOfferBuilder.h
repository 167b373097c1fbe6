#pragma once
#include "game/liveops/offers/StoreOffer.h"
#include "game/liveops/offers/builders/IOfferBuilder.h"
#include "game/model/tables/store/OfferConfig.h"

namespace Kelvo::Offers {

/// An offer of a row of "OfferConfig": it may always be made, and runs from its trigger for the row's hours.
class ConfigOfferBuilder : public IOfferBuilder {
public:
    ConfigOfferBuilder(Engine::Ref<OfferConfigRow> row, Engine::Ref<PlayerOffersData> states, StoreOffer::Clock clock);

    const std::string& id() const override { return m_Row->ID(); }
    const std::string& subGroup() const override { return m_Row->baseId(); }
    const std::string& type() const override { return m_Row->type(); }
    const std::string& storeId() const override { return m_Row->storeId(); }
    const std::string& storeId2() const override { return m_Row->storeId2(); }
    const std::string& bigImage() const override { return m_Row->imageId(); }
    const std::string& group() const override { return m_Row->group(); }
    int32_t tier() const override { return m_Row->tier(); }
    int32_t durationSeconds() const override { return HoursToSeconds(m_Row->duration()); }
    int32_t delaySeconds() const override { return HoursToSeconds(m_Row->delay()); }
    int32_t stockLimit() const override { return m_Row->stockLimit(); }
    bool canGenerateNow() const override { return true; }
    int64_t purchasableTillTimeStamp() const override { return 0; }
    Engine::Ref<StoreOffer> GenerateOffer() const override;
    /// Each member of each object of the row's "triggers" array is one trigger; a column that is no such array
    /// throws.
    std::vector<OfferTriggerInfo> GetTriggerInfos() const override;
    std::string ToString() const override;

protected:
    const std::string& previousStoreId() const override { return m_Row->previousStoreId(); }
    const std::string& previousStoreId2() const override { return m_Row->previousStoreId2(); }

private:
    Engine::Ref<OfferDataRaw> MakeRecord(int64_t start, int64_t end) const;

    Engine::Ref<OfferConfigRow> m_Row;
    Engine::Ref<PlayerOffersData> m_States;
    StoreOffer::Clock m_Clock;
};

}  // namespace Kelvo::Offers
