#include <algorithm>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/data/JsonSerializer.h"
#include "game/model/items/abilities/AbilityManager.h"
#include "game/model/parsing/ConfigParsing.h"
#include "game/model/records/core/CardsDataRaw.h"
#include "game/model/records/core/HeroSkillPointsDataRaw.h"
#include "game/model/records/core/WalletDataRaw.h"
#include "game/model/records/progression/HeroesDataRaw.h"
#include "game/model/tables/heroes/AscensionConstants.h"
#include "game/model/tables/heroes/CardConfig.h"
#include "game/model/tables/heroes/HeroesConfig.h"
#include "game/model/tables/heroes/HeroesConstantConfig.h"
#include "local/server/config/ServerTables.h"
#include "local/server/heroes/RecordedHeroPower.h"
#include "local/server/items/HeroPurchase.h"
#include "local/server/players/PlayerSections.h"

// The upgrades of a hero's items, passive skill and ascension, and its cached power. The client posts only the slot
// and the new index; the price, the cards and the skill points come from the server's own tables, and an upgrade
// the player cannot afford, may not buy yet or did not reach by the previous index is refused and changes nothing.
namespace Kelvo::Local {

namespace {

/// The slot of a hero's record that a slot name of the command upgrades, and the table of its levels.
struct Slot {
    std::string key;
    std::string table;
    int32_t unlockTier = 0;
};

std::optional<Slot> SlotOf(const std::string& slotType, const HeroesConfigRow& hero) {
    if (slotType == "weaponId") return Slot{HeroDataRaw::WEAPON_SLOT, hero.weaponId(), 0};
    if (slotType == "armorId") return Slot{HeroDataRaw::ARMOR_SLOT, hero.armorId(), hero.armorUnlockTier()};
    if (slotType == "abilityId")
        return Slot{HeroDataRaw::ABILITY_SLOT, AbilityManager::TableOf(hero.abilityId()), hero.abilityUnlockTier()};
    if (slotType == "ascensionId") return Slot{HeroDataRaw::ASCENSION_SLOT, "AscensionConfig", 0};
    return std::nullopt;
}

/// Ascension goes no higher than the hero's tier, and starts at a tier the rules name.
std::string AscensionRule(ServerTables& tables, const OwnedHero& hero, int32_t newIndex) {
    const auto constants = tables.Get<AscensionConstants>("AscensionConstants");
    if (!constants) return "no ascension rules";
    const auto requirement = constants->GetRow(AscensionConstants::Ids::heroTierRequirement);
    if (requirement && hero.tier() < static_cast<int32_t>(requirement->floatValue())) return "the tier is too low";
    if (newIndex > hero.tier()) return "the ascension would pass the tier";
    return {};
}

int UpgradeSlot(EndpointCall& call, const Engine::Json& fields) {
    constexpr std::string_view command = "upgradeslot";
    const auto newIndex = IntField(fields, "boughtIndex");
    if (!newIndex) return Refuse(command, "no bought index");
    ServerTables tables(call.database);
    Section<HeroesDataRaw> heroes(call, "heroes");
    const auto hero = FindHero(tables, heroes, TextField(fields, "heroId"));
    if (!hero) return Refuse(command, "no such unlocked hero");
    const auto slot = SlotOf(TextField(fields, "slotId"), *hero->row);
    if (!slot) return Refuse(command, "no such slot");
    if (*newIndex != hero->SlotIndex(slot->key) + 1) return Refuse(command, "the index does not follow the stored one");
    if (hero->tier() < slot->unlockTier) return Refuse(command, "the item is locked");
    const auto rows = tables.RowsOf(slot->table);
    if (!rows || *newIndex >= static_cast<int32_t>(rows->size())) return Refuse(command, "past the last level");
    if (slot->key == HeroDataRaw::ASCENSION_SLOT) {
        if (const std::string why = AscensionRule(tables, *hero, *newIndex); !why.empty()) return Refuse(command, why);
    } else if (ServerTables::Int((*rows)[static_cast<size_t>(*newIndex - 1)], "itemLevel") >=
               hero->record->levelNumber()) {
        // An item rises no higher than its hero's level.
        return Refuse(command, "the item has reached the hero's level");
    }
    const auto& target = (*rows)[static_cast<size_t>(*newIndex)];
    const auto soft = PowerUpPrice(call, fields, ServerTables::Int(target, "softCost"));
    if (!soft) return Refuse(command, "no such sale");
    const Price price{*soft, UpgradeCard(tables, ServerTables::Text(target, "cardId"), *hero->row),
                      ServerTables::Int(target, "cardCount"), 0};
    Purchase purchase(call);
    if (const std::string why = purchase.Shortfall(price); !why.empty()) return Refuse(command, why);
    purchase.Pay(price);
    hero->record->IncreaseSlotIndex(slot->key);
    heroes.Write();
    return ResultCode::Success;
}

int UpgradePassiveSkillSlot(EndpointCall& call, const Engine::Json& fields) {
    constexpr std::string_view command = "upgradepassiveskillslot";
    const auto newIndex = IntField(fields, "boughtIndex");
    if (!newIndex) return Refuse(command, "no bought index");
    if (!TextField(fields, "saleId").empty()) return Refuse(command, "this server sells nothing on sale");
    ServerTables tables(call.database);
    Section<HeroesDataRaw> heroes(call, "heroes");
    const auto hero = FindHero(tables, heroes, TextField(fields, "heroId"));
    if (!hero) return Refuse(command, "no such unlocked hero");
    const auto constants = tables.Get<HeroesConstantConfig>("HeroesConstantConfig");
    const auto unlockLevel = constants ? constants->GetRow(HeroesConstantConfig::Ids::PassiveSkillUnlockLevel)
                                       : Engine::Ref<HeroesConstantConfigRow>();
    if (!unlockLevel || hero->record->levelNumber() < unlockLevel->Value())
        return Refuse(command, "the skill is locked");
    if (*newIndex != hero->SlotIndex(HeroDataRaw::PASSIVE_SKILL_SLOT) + 1)
        return Refuse(command, "the index does not follow the stored one");
    const auto rows = tables.RowsOf(hero->row->passiveSkillId());
    if (!rows || *newIndex < 1 || *newIndex >= static_cast<int32_t>(rows->size()))
        return Refuse(command, "past the last level");
    // A skill rises no higher than its hero's level.
    const auto& current = (*rows)[static_cast<size_t>(*newIndex - 1)];
    if (ServerTables::Int(current, "skillLevel") >= hero->record->levelNumber())
        return Refuse(command, "the skill has reached the hero's level");
    const auto& target = (*rows)[static_cast<size_t>(*newIndex)];
    const Price price{ServerTables::Int(target, "price"), {}, 0, ServerTables::Int(target, "skillPointPrice")};
    Purchase purchase(call);
    if (!purchase.CountRegeneratedSkillPoints(call)) return Refuse(command, "no rules for the skill points");
    if (const std::string why = purchase.Shortfall(price); !why.empty()) return Refuse(command, why);
    purchase.Pay(price);
    hero->record->IncreasePassiveSkillIndex();
    heroes.Write();
    return ResultCode::Success;
}

/// A hero at its top tier trades its spare cards for tier-1 catalysts of its element at the rules' ratio.
int ExchangeHeroCards(EndpointCall& call, const Engine::Json& fields) {
    constexpr std::string_view command = "exchangeherocardsforcatalyst";
    const auto heroCards = IntField(fields, "heroCards");
    const auto catalysts = IntField(fields, "catalystsAdded");
    if (!heroCards || !catalysts || *catalysts < 0) return Refuse(command, "no amounts");
    ServerTables tables(call.database);
    Section<HeroesDataRaw> heroes(call, "heroes");
    const auto hero = FindHero(tables, heroes, TextField(fields, "heroId"));
    if (!hero) return Refuse(command, "no such unlocked hero");
    if (hero->tier() != hero->row->maxTier()) return Refuse(command, "the hero is below its top tier");
    const auto constants = tables.Get<AscensionConstants>("AscensionConstants");
    const auto ratio = constants ? constants->GetRow(AscensionConstants::Ids::heroCardsForCatalyst)
                                 : Engine::Ref<AscensionConstantsRow>();
    if (!ratio || *heroCards != *catalysts * static_cast<int32_t>(ratio->floatValue()))
        return Refuse(command, "the cards do not match the catalysts");
    Section<CardsDataRaw> cards(call, "cards");
    int32_t& owned = cards.record.cards[hero->row->heroId()];
    if (owned < *heroCards) return Refuse(command, "not enough hero cards");
    owned -= *heroCards;
    if (*catalysts > 0) cards.record.cards["CatalystTier1" + ElementName(*hero->row)] += *catalysts;
    cards.Write();
    return ResultCode::Success;
}

/// The client's word that a hero's power changed, for other players' views of the hero and for locked heroes too.
/// The figure stored is the server's own reckoning from the hero's record; the posted one decides nothing.
int CacheHeroPower(EndpointCall& call, const Engine::Json& fields) {
    const auto power = IntField(fields, "power");
    const std::string heroId = TextField(fields, "heroId");
    ServerTables tables(call.database);
    const auto config = tables.Get<HeroesConfig>("HeroesConfig");
    if (!power || !config || !config->GetRow(heroId)) return Refuse("cacheheropower", "no such hero or power");
    Section<HeroesDataRaw> heroes(call, "heroes");
    if (!heroes.held) return Refuse("cacheheropower", "the player has no heroes yet");
    auto& record = heroes.record.heroes[heroId];
    if (!record) record = HeroDataRaw::CreateNewData();
    record->power = RecordedHeroPower(call.database).Of(heroId, *record);
    heroes.Write();
    return ResultCode::Success;
}

const bool registered = [] {
    ServerEndpoints::AddCommand("upgradeslot", UpgradeSlot);
    ServerEndpoints::AddCommand("upgradepassiveskillslot", UpgradePassiveSkillSlot);
    ServerEndpoints::AddCommand("cacheheropower", CacheHeroPower);
    ServerEndpoints::AddCommand("exchangeherocardsforcatalyst", ExchangeHeroCards);
    return true;
}();

}  // namespace

}  // namespace Kelvo::Local
