/*
 * Gives the richer card kinds their row, log line and notion of being seen. Sales and event cycles
 * build a save key from their id and leave the flag to the base class. Daily gold splits by row
 * between the stored flag and a flag on the manager, while an offer answers for itself. The row
 * picked in each constructor decides which weights the base class sorts by.
 */
#include "game/menu/features/section/FeatureDataKinds.h"

#include "engine/core/Log.h"

#include "game/liveops/events/cycles/PrimaryEventCycle.h"
#include "game/liveops/events/cycles/SecondaryEventCycle.h"
#include "game/liveops/offers/OffersFactory.h"
#include "game/liveops/offers/kinds/Offer.h"
#include "game/menu/features/section/FeatureSectionManager.h"
#include "game/model/records/store/SaleDataRaw.h"

namespace Kelvo {

namespace {

// Indexed by the numeric value of the daily gold state, so the order here must follow that enum.
constexpr std::string_view kStateNames[] = {"Details", "Claim", "Claimed", "Missed"};
constexpr const char* kFirstPurchaseBonusType = "FirstIAPPurchaseBonusOffer";

// Any state but Details takes the claim row: Missed, for example, sorts with the DailyGoldClaim
// weights although the card still carries Missed as its state.
FeatureData::Ids DailyGoldRow(DailyGoldManager::State state) {
    return state == DailyGoldManager::State::Details ? FeatureData::Ids::DailyGoldDetails
                                                     : FeatureData::Ids::DailyGoldClaim;
}

}  // namespace

DailyGoldFeatureData::DailyGoldFeatureData(Tarnwick::Core::ConfigurationsModule* configurations,
                                           FeatureSectionManager* manager, State state)
    : FeatureData(configurations, manager, DailyGoldRow(state)), m_State(state) {}

std::string DailyGoldFeatureData::ToString() const {
    return fmt::format("{}: state: {}, wasSeen: {}, sortingNumber: {}\n", typeName(),
                       kStateNames[static_cast<size_t>(m_State)], wasSeen(), sortingNumber());
}

bool DailyGoldFeatureData::wasSeen() const {
    // The details card uses the lasting flag. The claim card reads the manager's flag, which lives
    // in memory and is cleared when the server day changes, so it can rise to its initial weight
    // again.
    return rowId() == Ids::DailyGoldDetails ? storedSeen() : manager().wasDailyGoldClaimedSeenToday();
}

// Must branch on the same row test as wasSeen; otherwise a card would write one flag and read the
// other, and never sink after being shown.
void DailyGoldFeatureData::SetSeen() {
    if (rowId() == Ids::DailyGoldDetails)
        StoreSeen();
    else
        manager().wasDailyGoldClaimedSeenToday(true);
}

OfferFeatureData::OfferFeatureData(Tarnwick::Core::ConfigurationsModule* configurations, FeatureSectionManager* manager,
                                   Engine::Ref<Offers::Offer> offer)
    : FeatureData(configurations, manager, RowFor(*offer)), m_Offer(std::move(offer)) {}

// The starter pack test comes first, so a type that passes it gets that row whatever the later
// test would say. Any type that matches neither test falls back to AnyOffer.
FeatureData::Ids OfferFeatureData::RowFor(const Offers::Offer& offer) {
    const auto& type = offer.offer()->type();
    if (Offers::OffersFactory::IsStarterPack(type)) return Ids::StarterPackOffer;
    if (type == kFirstPurchaseBonusType) return Ids::FirstIAPPurchaseBonusOffer;
    return Ids::AnyOffer;
}

std::string OfferFeatureData::ToString() const {
    return fmt::format("{}: offerId:{}, wasSeen: {}, sortingNumber: {}\n", typeName(), m_Offer->offer()->id(),
                       wasSeen(), sortingNumber());
}

// Nothing is stored for this kind: its SetSeen is empty, and the card sinks only when the offer
// itself reports that it was shown.
bool OfferFeatureData::wasSeen() const { return m_Offer->wasShowed(); }

SaleFeatureData::SaleFeatureData(Tarnwick::Core::ConfigurationsModule* configurations, FeatureSectionManager* manager,
                                 Engine::Ref<Sales::SaleDataRaw> sale)
    : FeatureData(configurations, manager, Ids::AnySale), m_Sale(std::move(sale)) {}

std::string SaleFeatureData::ToString() const {
    return fmt::format("{}: saleId:{}, wasSeen: {}, sortingNumber: {}\n", typeName(), m_Sale->saleId, wasSeen(),
                       sortingNumber());
}

// All sales share the AnySale row, so the base key, which is the row's name, would mark them all
// as seen together. With the id, a sale "a1" is kept as "sale-a1" apart from the others.
std::string SaleFeatureData::persistentSaveId() const { return "sale-" + m_Sale->saleId; }

PrimaryEventCycleFeatureData::PrimaryEventCycleFeatureData(Tarnwick::Core::ConfigurationsModule* configurations,
                                                           FeatureSectionManager* manager,
                                                           Engine::Ref<PrimaryEventCycle> cycle)
    : FeatureData(configurations, manager, Ids::FeaturedFaction), m_Cycle(std::move(cycle)) {}

std::string PrimaryEventCycleFeatureData::ToString() const {
    return fmt::format("{}: event cycle id:{}, wasSeen: {}, sortingNumber: {}\n", typeName(), m_Cycle->id(), wasSeen(),
                       sortingNumber());
}

// The id is part of the key, so a cycle with a new id starts out unseen while the old flag stays
// in the map.
std::string PrimaryEventCycleFeatureData::persistentSaveId() const { return "primaryEventCycle-" + m_Cycle->id(); }

SecondaryEventCycleFeatureData::SecondaryEventCycleFeatureData(Tarnwick::Core::ConfigurationsModule* configurations,
                                                               FeatureSectionManager* manager,
                                                               Engine::Ref<SecondaryEventCycle> cycle)
    : FeatureData(configurations, manager, Ids::SpecialEvent), m_Cycle(std::move(cycle)) {}

std::string SecondaryEventCycleFeatureData::ToString() const {
    return fmt::format("{}: secondary event cycle id:{}, wasSeen: {}, sortingNumber: {}\n", typeName(), m_Cycle->id(),
                       wasSeen(), sortingNumber());
}

std::string SecondaryEventCycleFeatureData::persistentSaveId() const { return "primaryEventCycle-" + m_Cycle->id(); }

}  // namespace Kelvo
