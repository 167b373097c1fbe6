#pragma once
#include <string>

#include "game/liveops/dailygold/DailyGoldManager.h"
#include "game/menu/features/section/FeatureData.h"

// The kinds of feature card the hub's carousel tells apart. Most are only their class and row; the others carry
// the state, the offer, the sale or the event cycle they show.
namespace Kelvo {

namespace Offers {
class Offer;
}
class PrimaryEventCycle;
class SecondaryEventCycle;
namespace Sales {
class SaleDataRaw;
}

/// A kind that is its row and its class alone.
template <FeatureWidgetGuiConfig::Ids Row>
class PlainFeatureData : public FeatureData {
public:
    PlainFeatureData(Tarnwick::Core::ConfigurationsModule* configurations, FeatureSectionManager* manager)
        : FeatureData(configurations, manager, Row) {}
};

#define KELVO_PLAIN_FEATURE(Name, Row)                                       \
    class Name : public PlainFeatureData<FeatureWidgetGuiConfig::Ids::Row> { \
    public:                                                                  \
        using PlainFeatureData::PlainFeatureData;                            \
        std::string typeName() const override { return #Name; }              \
    }

KELVO_PLAIN_FEATURE(EventCrateFeatureData, EventCrate);
KELVO_PLAIN_FEATURE(HeroAssemblyFeatureData, HeroAssembly);
KELVO_PLAIN_FEATURE(RateUsFeatureData, RateUs);
KELVO_PLAIN_FEATURE(NoAdsFeatureData, NoAdsBanner);
KELVO_PLAIN_FEATURE(HeroCrateFeatureData, HeroCrate);

#undef KELVO_PLAIN_FEATURE

/// Daily gold: the details card until the plan is bought, then the claim card, which counts as unseen again after
/// every start and every new server day.
class DailyGoldFeatureData : public FeatureData {
public:
    using State = DailyGoldManager::State;
    DailyGoldFeatureData(Tarnwick::Core::ConfigurationsModule* configurations, FeatureSectionManager* manager,
                         State state);

    State state() const { return m_State; }
    std::string ToString() const override;
    bool wasSeen() const override;
    std::string persistentSaveId() const override { return "DailyGoldDetails"; }
    void SetSeen() override;
    std::string typeName() const override { return "DailyGoldFeatureData"; }

private:
    State m_State;
};

/// A running offer; whether it was seen is the offer's own.
class OfferFeatureData : public FeatureData {
public:
    OfferFeatureData(Tarnwick::Core::ConfigurationsModule* configurations, FeatureSectionManager* manager,
                     Engine::Ref<Offers::Offer> offer);

    const Engine::Ref<Offers::Offer>& offer() const { return m_Offer; }
    std::string ToString() const override;
    bool wasSeen() const override;
    void SetSeen() override {}
    std::string typeName() const override { return "OfferFeatureData"; }

    static Ids RowFor(const Offers::Offer& offer);

private:
    Engine::Ref<Offers::Offer> m_Offer;
};

/// A visible sale, seen under its own id: a new sale is unseen again.
class SaleFeatureData : public FeatureData {
public:
    SaleFeatureData(Tarnwick::Core::ConfigurationsModule* configurations, FeatureSectionManager* manager,
                    Engine::Ref<Sales::SaleDataRaw> sale);

    const Engine::Ref<Sales::SaleDataRaw>& sale() const { return m_Sale; }
    std::string ToString() const override;
    std::string persistentSaveId() const override;
    std::string typeName() const override { return "SaleFeatureData"; }

private:
    Engine::Ref<Sales::SaleDataRaw> m_Sale;
};

/// The running primary event cycle, seen under its id.
class PrimaryEventCycleFeatureData : public FeatureData {
public:
    PrimaryEventCycleFeatureData(Tarnwick::Core::ConfigurationsModule* configurations, FeatureSectionManager* manager,
                                 Engine::Ref<PrimaryEventCycle> cycle);

    const Engine::Ref<PrimaryEventCycle>& cycle() const { return m_Cycle; }
    std::string ToString() const override;
    std::string persistentSaveId() const override;
    std::string typeName() const override { return "PrimaryEventCycleFeatureData"; }

private:
    Engine::Ref<PrimaryEventCycle> m_Cycle;
};

/// The running secondary event cycle; its seen key shares the primary cycle's prefix.
class SecondaryEventCycleFeatureData : public FeatureData {
public:
    SecondaryEventCycleFeatureData(Tarnwick::Core::ConfigurationsModule* configurations, FeatureSectionManager* manager,
                                   Engine::Ref<SecondaryEventCycle> cycle);

    const Engine::Ref<SecondaryEventCycle>& cycle() const { return m_Cycle; }
    std::string ToString() const override;
    std::string persistentSaveId() const override;
    std::string typeName() const override { return "SecondaryEventCycleFeatureData"; }

private:
    Engine::Ref<SecondaryEventCycle> m_Cycle;
};

}  // namespace Kelvo
