#pragma once
#include <cstdint>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "game/model/records/core/DatabaseReward.h"

namespace Kelvo {

/// What every store slot holds: the goods, the purchase limit and the requirements. The stores differ only in
/// their price members and in whether a slot carries a bought marker.
class StoreItemRaw : public Engine::Object {
public:
    static void Describe(Engine::Type<StoreItemRaw>& type) {
        type.Name("Kelvo::StoreItemRaw")
            .IgnoreCase()
            .Field("item", &StoreItemRaw::item)
            .Field("n", &StoreItemRaw::maxPurchases)
            .Field("p", &StoreItemRaw::purchases)
            .Field("tReq", &StoreItemRaw::teamLevelRequirement)
            .Field("vReq", &StoreItemRaw::vipLevelRequirement)
            .Field("aReq", &StoreItemRaw::allianceLevelRequirement)
            .Field("gVal", &StoreItemRaw::guiValue);
    }

    Engine::Ref<DatabaseReward> item;
    int32_t maxPurchases = 0;
    int32_t purchases = 0;
    int32_t teamLevelRequirement = 0;
    int32_t vipLevelRequirement = 0;
    int32_t allianceLevelRequirement = 0;
    int32_t guiValue = 0;
};

/// A store slot with a sold-out marker.
class BoughtStoreItemRaw : public StoreItemRaw {
public:
    static void Describe(Engine::Type<BoughtStoreItemRaw>& type) {
        type.Name("Kelvo::BoughtStoreItemRaw").Base<StoreItemRaw>().Field("bought", &BoughtStoreItemRaw::bought);
    }

    bool bought = false;
};

/// A slot of the arena store, priced in arena tokens.
class ArenaStoreItemRaw : public BoughtStoreItemRaw {
public:
    static void Describe(Engine::Type<ArenaStoreItemRaw>& type) {
        type.Name("Kelvo::ArenaStoreItemRaw").Base<BoughtStoreItemRaw>().Field("cost", &ArenaStoreItemRaw::price);
    }

    int32_t price = 0;
};

/// A slot of the black market, priced in soft or premium currency.
class BlackMarketStoreItemRaw : public BoughtStoreItemRaw {
public:
    static void Describe(Engine::Type<BlackMarketStoreItemRaw>& type) {
        type.Name("Kelvo::BlackMarketStoreItemRaw")
            .Base<BoughtStoreItemRaw>()
            .Field("costS", &BlackMarketStoreItemRaw::costSoft)
            .Field("costH", &BlackMarketStoreItemRaw::costHard);
    }

    int32_t costSoft = 0;
    int32_t costHard = 0;
};

/// A slot of the dark zone store, priced in dark zone tokens.
class DarkZoneStoreItemRaw : public BoughtStoreItemRaw {
public:
    static void Describe(Engine::Type<DarkZoneStoreItemRaw>& type) {
        type.Name("Kelvo::DarkZoneStoreItemRaw")
            .Base<BoughtStoreItemRaw>()
            .Field("cost", &DarkZoneStoreItemRaw::tokenPrice);
    }

    int32_t tokenPrice = 0;
};

/// A slot of an event cycle's store, priced in premium currency or event tokens. It has no bought marker:
/// whether it can still be bought follows from its purchases and limit.
class EventCycleStoreItemRaw : public StoreItemRaw {
public:
    static void Describe(Engine::Type<EventCycleStoreItemRaw>& type) {
        type.Name("Kelvo::EventCycleStoreItemRaw")
            .Base<StoreItemRaw>()
            .Field("costH", &EventCycleStoreItemRaw::costHard)
            .Field("tokens", &EventCycleStoreItemRaw::tokens);
    }

    int32_t costHard = 0;
    int32_t tokens = 0;
};

}  // namespace Kelvo

namespace Kelvo::PVP {

/// A slot of the versus store, priced in versus tokens.
class MultiplayerStoreItemRaw : public BoughtStoreItemRaw {
public:
    static void Describe(Engine::Type<MultiplayerStoreItemRaw>& type) {
        type.Name("Kelvo::PVP::MultiplayerStoreItemRaw")
            .Base<BoughtStoreItemRaw>()
            .Field("cost", &MultiplayerStoreItemRaw::tokenPrice);
    }

    int32_t tokenPrice = 0;
};

}  // namespace Kelvo::PVP

namespace Kelvo::Alliances {

/// A slot of the alliance store, priced in alliance tokens.
class AllianceStoreItemRaw : public BoughtStoreItemRaw {
public:
    static void Describe(Engine::Type<AllianceStoreItemRaw>& type) {
        type.Name("Kelvo::Alliances::AllianceStoreItemRaw")
            .Base<BoughtStoreItemRaw>()
            .Field("cost", &AllianceStoreItemRaw::price);
    }

    int32_t price = 0;
};

}  // namespace Kelvo::Alliances
