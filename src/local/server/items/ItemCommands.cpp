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
#include "local/server/items/ServerTables.h"
#include "local/server/players/PlayerSections.h"

// The upgrades of a hero's items, passive skill and ascension, and its cached power. The client posts only the slot
// and the new index; the price, the cards and the skill points come from the server's own tables, and an upgrade
// the player cannot afford, may not buy yet or did not reach by the previous index is refused and changes nothing.
namespace Kelvo::Local {

namespace {

constexpr int kRefused = ResultCode::BadRequest;

/// The player's records that an upgrade reads and writes, each read once and written back together.
template <class Record>
class Section {
public:
    Section(EndpointCall& call, std::string key) : m_Call(call), m_Key(std::move(key)) {
        const auto stored = PlayerSections::Read(call.database, call.playerId, m_Key);
        if (stored) Engine::JsonSerializer::ReadInto(*stored, record);
        held = stored.has_value();
    }
    void Write() { PlayerSections::Write(m_Call.database, m_Call.playerId, m_Key, RecordJson(record)); }

    Record record;
    bool held = false;

private:
    EndpointCall& m_Call;
    std::string m_Key;
};

std::optional<int32_t> IntField(const Engine::Json& fields, std::string_view name) {
    const Engine::Json* field = fields.Find(name);
    if (!field || field->kind() != Engine::JsonKind::String) return std::nullopt;
    try {
        return Tarnwick::Core::ConfigurationBase::serializationCulture().ParseInt32(field->AsString());
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::string TextField(const Engine::Json& fields, std::string_view name) {
    const Engine::Json* field = fields.Find(name);
    return field && field->kind() == Engine::JsonKind::String ? field->AsString() : std::string();
}

int Refuse(std::string_view command, const std::string& why) {
    Engine::Log::Warning("#LocalServer# refused {}: {}", command, why);
    return kRefused;
}

/// What one upgrade costs: the row its new index reaches.
struct Price {
    int32_t soft = 0;
    std::string cardId;
    int32_t cards = 0;
    int32_t skillPoints = 0;
};

std::string ElementName(const HeroesConfigRow& hero) {
    const ElementType element = ConfigParsing::GetDamageType(hero.damageType(), false);
    return Engine::TypeOf<ElementType>().EnumName(static_cast<int64_t>(element));
}

/// The card a row names, as the hero's element makes an elemental template a real card; empty for none.
std::string UpgradeCard(ServerTables& tables, const std::string& cardId, const HeroesConfigRow& hero) {
    const auto cardConfig = tables.Get<CardConfig>("CardConfig");
    const auto card = cardConfig ? cardConfig->GetRow(cardId) : Engine::Ref<CardConfigRow>();
    if (!card) return {};
    return card->IsElementalCard() ? cardId + ElementName(hero) : cardId;
}

/// The state the upgrade needs of the player, checked and spent together.
class Purchase {
public:
    explicit Purchase(EndpointCall& call)
        : m_Wallet(call, "wallet"), m_Cards(call, "cards"), m_Points(call, "skillPoints") {}

    std::string Shortfall(const Price& price) const {
        if (m_Wallet.record.soft < price.soft) return "not enough soft currency";
        if (price.cards > 0 && (price.cardId.empty() || Owned(price.cardId) < price.cards)) return "not enough cards";
        if (price.skillPoints > 0 && m_Points.record.amount < price.skillPoints) return "not enough skill points";
        return {};
    }
    void Pay(const Price& price) {
        m_Wallet.record.soft -= price.soft;
        m_Wallet.Write();
        if (price.cards > 0) {
            m_Cards.record.cards[price.cardId] -= price.cards;
            m_Cards.Write();
        }
        if (price.skillPoints > 0) {
            m_Points.record.amount -= price.skillPoints;
            m_Points.Write();
        }
    }

private:
    int32_t Owned(const std::string& cardId) const {
        const auto owned = m_Cards.record.cards.find(cardId);
        return owned != m_Cards.record.cards.end() ? owned->second : 0;
    }

    Section<WalletDataRaw> m_Wallet;
    Section<CardsDataRaw> m_Cards;
    Section<HeroSkillPointsDataRaw> m_Points;
};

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

/// The player's unlocked hero of a command, and its row.
struct OwnedHero {
    Engine::Ref<HeroesConfigRow> row;
    Engine::Ref<HeroDataRaw> record;

    int32_t tier() const { return std::clamp(record->tier, row->startTier(), row->maxTier()); }
    int32_t SlotIndex(const std::string& key) const {
        const auto slot = record->slots.find(key);
        return slot != record->slots.end() ? slot->second : 0;
    }
};

std::optional<OwnedHero> FindHero(ServerTables& tables, Section<HeroesDataRaw>& heroes, const std::string& heroId) {
    const auto config = tables.Get<HeroesConfig>("HeroesConfig");
    const auto row = config ? config->GetRow(heroId) : Engine::Ref<HeroesConfigRow>();
    const auto record = heroes.record.heroes.find(heroId);
    if (!row || record == heroes.record.heroes.end() || !record->second) return std::nullopt;
    if (!row->unlocked() && !record->second->isUnlocked()) return std::nullopt;
    return OwnedHero{row, record->second};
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
    if (!TextField(fields, "saleId").empty()) return Refuse(command, "this server sells nothing on sale");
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
    if (slot->key == HeroDataRaw::ASCENSION_SLOT)
        if (const std::string why = AscensionRule(tables, *hero, *newIndex); !why.empty()) return Refuse(command, why);
    const auto& target = (*rows)[static_cast<size_t>(*newIndex)];
    const Price price{ServerTables::Int(target, "softCost"),
                      UpgradeCard(tables, ServerTables::Text(target, "cardId"), *hero->row),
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

/// The client's power of a hero, kept for other players and for locked heroes too.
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
    record->power = *power;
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
