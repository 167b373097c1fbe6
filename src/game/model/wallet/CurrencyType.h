/*
 * Numbers the wallet's currencies and the reasons for a balance change, and lists the names of
 * both enums for the engine's type description. Other code walks the currencies by number, so
 * their values have to stay contiguous from 0.
 */
#pragma once
#include <cstdint>

#include "engine/core/Type.h"

namespace Kelvo {

/// The fifteen currencies of the wallet. Energy, skill points, VIP points, experience and cards live elsewhere.
enum class CurrencyType : int32_t {
    // Zero is a real currency, so a zero-initialised value does not mean "no currency";
    // `Currency::CurrencyOf` returns an empty optional for that.
    AllianceToken = 0,
    ArenaTicket = 1,
    ArenaToken = 2,
    DarkZoneStimulationPack = 3,
    DarkZoneToken = 4,
    Hard = 5,
    PrimaryEventToken = 6,
    QuickWinTicket = 7,
    RaidStimulationPack = 8,
    SecondaryEventToken = 9,
    Soft = 10,
    VersusToken = 11,
    Intel = 12,
    TitanStimulationPack = 13,
    // The highest value. A currency added after it takes 15 and needs a larger loop bound in
    // `Currency::CurrencyOf` and a new case in `Currency::RewardTypeOf`.
    AbyssalZoneTickets = 14
};
// This list is written separately from the enum, so a new currency has to be entered in both.
inline void Describe(Engine::EnumType<CurrencyType>& type) {
    KELVO_ENUM_VALUES(type, CurrencyType, AllianceToken, ArenaTicket, ArenaToken, DarkZoneStimulationPack,
                      DarkZoneToken, Hard, PrimaryEventToken, QuickWinTicket, RaidStimulationPack, SecondaryEventToken,
                      Soft, VersusToken, Intel, TitanStimulationPack, AbyssalZoneTickets);
}

/// Why a balance moved; every addition is `Income`.
enum class TransactionTag : int32_t {
    // The one negative tag, so a tag cannot serve directly as an array index.
    Income = -1,
    // The value that a zero-initialised tag holds.
    None = 0,
    AllianceShopPurchase = 1,
    AllianceShopRestock = 2,
    ArenaShopPurchase = 3,
    ArenaShopRestock = 4,
    BlackMarketPurchase = 5,
    BlackMarketRestock = 6,
    CratePurchase = 7,
    DailyOpsReset = 8,
    DailyOpsUnlocked = 9,
    DarkZoneReset = 10,
    DarkZoneShopPurchase = 11,
    DarkZoneShopRestock = 12,
    EnergyPurchase = 13,
    EventStorePurchase = 14,
    HardCampaignReset = 15,
    HeroSkillUpgrade = 16,
    HeroTierUp = 17,
    ItemUpgrade = 18,
    MultiplayerShopPurchase = 19,
    MultiplayerShopRestock = 20,
    OfferPurchase = 21,
    PlayerNameChange = 22,
    RaidMotivateHero = 23,
    RaidReset = 24,
    RaidRush = 25,
    SkillPointsPurchase = 26,
    WheelSpin = 27,
    // The alphabetical order of the tags ends with 27. Putting a new tag in its alphabetical place
    // would mean renumbering those after it, so the next free number at the end is the one that
    // leaves the others unchanged.
    AlienGift = 28,
    HeroAscension = 29
};
inline void Describe(Engine::EnumType<TransactionTag>& type) {
    KELVO_ENUM_VALUES(type, TransactionTag, Income, None, AllianceShopPurchase, AllianceShopRestock, ArenaShopPurchase,
                      ArenaShopRestock, BlackMarketPurchase, BlackMarketRestock, CratePurchase, DailyOpsReset,
                      DailyOpsUnlocked, DarkZoneReset, DarkZoneShopPurchase, DarkZoneShopRestock, EnergyPurchase,
                      EventStorePurchase, HardCampaignReset, HeroSkillUpgrade, HeroTierUp, ItemUpgrade,
                      MultiplayerShopPurchase, MultiplayerShopRestock, OfferPurchase, PlayerNameChange,
                      RaidMotivateHero, RaidReset, RaidRush, SkillPointsPurchase, WheelSpin, AlienGift, HeroAscension);
}

}  // namespace Kelvo
