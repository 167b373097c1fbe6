/*
 * Measures, for the heroes a player owns, what the next level of each item still lacks in cards
 * and soft currency, and returns the largest gaps as an allowance. The hard case is a flat number
 * for every card and returns before any player data is loaded. Otherwise For loads the hero, card
 * and wallet sections and lets AddShortfalls raise one shared allowance hero by hero.
 */
#include "local/server/missions/TutorialQuickWinAllowance.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "game/model/items/abilities/AbilityManager.h"
#include "game/model/parsing/ConfigParsing.h"
#include "game/model/records/core/CardsDataRaw.h"
#include "game/model/records/core/WalletDataRaw.h"
#include "game/model/records/progression/HeroesDataRaw.h"
#include "game/model/tables/heroes/CardConfig.h"
#include "local/server/config/ServerTables.h"
#include "local/server/items/HeroPurchase.h"

namespace Kelvo::Local {

namespace {

struct ItemSlot {
    std::string key;
    std::string table;
};

// The slot key finds the item's level in the owned hero, and the table holds that item's levels,
// one row each.
std::vector<ItemSlot> CardSlotsOf(const HeroesConfigRow& hero) {
    return {{HeroDataRaw::WEAPON_SLOT, hero.weaponId()},
            {HeroDataRaw::ARMOR_SLOT, hero.armorId()},
            {HeroDataRaw::ABILITY_SLOT, AbilityManager::TableOf(hero.abilityId())}};
}

/// What the next level of each of the hero's items lacks, raised into the allowance.
void AddShortfalls(ServerTables& tables, const OwnedHero& hero, const CardsDataRaw& cards, int64_t soft,
                   RewardSetCheck::Allowance& allowance) {
    for (const ItemSlot& slot : CardSlotsOf(*hero.row)) {
        const auto rows = tables.RowsOf(slot.table);
        const auto next = static_cast<size_t>(hero.SlotIndex(slot.key) + 1);
        // An item on its last row has nothing to buy: with 10 rows and index 9, next is 10 and the
        // slot is skipped.
        if (!rows || next >= rows->size()) continue;
        const auto& target = (*rows)[next];
        const std::string card = UpgradeCard(tables, ServerTables::Text(target, "cardId"), *hero.row);
        // Without a card to collect the slot is passed over, its price included.
        if (card.empty()) continue;
        const auto owned = cards.cards.find(card);
        const int64_t lacking =
            ServerTables::Int(target, "cardCount") - (owned == cards.cards.end() ? 0 : owned->second);
        // Gaps are not added up, since the allowance covers one item's upgrade: two items lacking
        // 5 and 8 of the same card allow 8, not 13. A new entry starts at 0, so a player with
        // cards to spare does not push it below that.
        allowance.cards[card] = std::max(allowance.cards[card], lacking);
        // A price of 500 with 420 in the wallet allows 80 more. The largest such gap counts,
        // whichever item it belongs to.
        allowance.soft = std::max(allowance.soft, ServerTables::Int(target, "softCost") - soft);
    }
}

}  // namespace

RewardSetCheck::Allowance TutorialQuickWinAllowance::For(EndpointCall& call, bool hard) {
    RewardSetCheck::Allowance allowance;
    if (hard) {
        allowance.everyCard = kHardHeroCards;
        return allowance;
    }
    ServerTables tables(call.database);
    Section<HeroesDataRaw> heroes(call, "heroes");
    Section<CardsDataRaw> cards(call, "cards");
    Section<WalletDataRaw> wallet(call, "wallet");
    for (const auto& [id, record] : heroes.record.heroes)
        if (const auto hero = FindHero(tables, heroes, id))
            AddShortfalls(tables, *hero, cards.record, wallet.record.soft, allowance);
    return allowance;
}

}  // namespace Kelvo::Local
