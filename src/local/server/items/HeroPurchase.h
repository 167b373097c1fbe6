/*
 * Carries a hero command from posted fields to paid price. A command reads its fields, loads the
 * heroes section and resolves the hero with `FindHero`, then builds a `Price` and a `Purchase`.
 * `Shortfall` has to come back empty before `Pay`, which checks nothing itself. Records are
 * changed in memory and reach the database only through `Write`, so a command that refuses before
 * its first write leaves the player's data as it was.
 */
#pragma once
#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/data/JsonSerializer.h"
#include "game/model/parsing/ConfigParsing.h"
#include "game/model/records/core/CardsDataRaw.h"
#include "game/model/records/core/HeroSkillPointsDataRaw.h"
#include "game/model/records/core/WalletDataRaw.h"
#include "game/model/records/progression/HeroesDataRaw.h"
#include "game/model/tables/heroes/CardConfig.h"
#include "game/model/tables/heroes/HeroesConfig.h"
#include "local/server/ServerEndpoints.h"
#include "local/server/items/ServerTables.h"
#include "local/server/players/PlayerSections.h"

// What the commands that change a hero share: the player's records they read and write, the posted fields, the
// price they check and pay, and the hero they name.
namespace Kelvo::Local {

inline constexpr int kRefused = ResultCode::BadRequest;

/// The player's records that an upgrade reads and writes, each read once and written back together.
template <class Record>
class Section {
public:
    // Keeps a reference to the call, so a section must not outlive it. With nothing stored,
    // `record` stays at its defaults.
    Section(EndpointCall& call, std::string key) : m_Call(call), m_Key(std::move(key)) {
        const auto stored = PlayerSections::Read(call.database, call.playerId, m_Key);
        if (stored) Engine::JsonSerializer::ReadInto(*stored, record);
        held = stored.has_value();
    }
    // Not done by the destructor: a change to `record` is lost unless this is called.
    void Write() { PlayerSections::Write(m_Call.database, m_Call.playerId, m_Key, RecordJson(record)); }

    Record record;
    // Tells a stored section from one that is merely at its defaults.
    bool held = false;

private:
    EndpointCall& m_Call;
    std::string m_Key;
};

// Expects numbers posted as text: "12" gives 12, while a missing field, a JSON number or text that
// the parser throws on gives none.
inline std::optional<int32_t> IntField(const Engine::Json& fields, std::string_view name) {
    const Engine::Json* field = fields.Find(name);
    if (!field || field->kind() != Engine::JsonKind::String) return std::nullopt;
    try {
        return Tarnwick::Core::ConfigurationBase::serializationCulture().ParseInt32(field->AsString());
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// A missing field and an empty one look the same to the caller.
inline std::string TextField(const Engine::Json& fields, std::string_view name) {
    const Engine::Json* field = fields.Find(name);
    return field && field->kind() == Engine::JsonKind::String ? field->AsString() : std::string();
}

// Returns the refusal code so that a command can log and leave in one statement; the reason goes
// to the log alone.
inline int Refuse(std::string_view command, const std::string& why) {
    Engine::Log::Warning("#LocalServer# refused {}: {}", command, why);
    return kRefused;
}

/// What one upgrade costs: the row its new index reaches.
struct Price {
    int32_t soft = 0;
    // Empty while `cards` is above zero makes `Shortfall` refuse, so a card id that could not be
    // resolved never lets an upgrade through.
    std::string cardId;
    int32_t cards = 0;
    int32_t skillPoints = 0;
};

// The enum's name serves as the ending of card ids, so renaming an element's value would change
// which cards are looked up.
inline std::string ElementName(const HeroesConfigRow& hero) {
    const ElementType element = ConfigParsing::GetDamageType(hero.damageType(), false);
    return Engine::TypeOf<ElementType>().EnumName(static_cast<int64_t>(element));
}

/// The card a row names, as the hero's element makes an elemental template a real card; empty for none.
inline std::string UpgradeCard(ServerTables& tables, const std::string& cardId, const HeroesConfigRow& hero) {
    const auto cardConfig = tables.Get<CardConfig>("CardConfig");
    const auto card = cardConfig ? cardConfig->GetRow(cardId) : Engine::Ref<CardConfigRow>();
    if (!card) return {};
    // An elemental id "Stone" for a hero whose element is named "Fire" would give "StoneFire";
    // other ids pass unchanged.
    return card->IsElementalCard() ? cardId + ElementName(hero) : cardId;
}

/// The state the upgrade needs of the player, checked and spent together.
class Purchase {
public:
    // Reads all three sections at once; changes stored by others after this point are not seen by
    // the check.
    explicit Purchase(EndpointCall& call)
        : m_Wallet(call, "wallet"), m_Cards(call, "cards"), m_Points(call, "skillPoints") {}

    // Gives the first reason found, or empty text when the player can pay. Holding exactly the
    // price is enough.
    std::string Shortfall(const Price& price) const {
        if (m_Wallet.record.soft < price.soft) return "not enough soft currency";
        if (price.cards > 0 && (price.cardId.empty() || Owned(price.cardId) < price.cards)) return "not enough cards";
        if (price.skillPoints > 0 && m_Points.record.amount < price.skillPoints) return "not enough skill points";
        return {};
    }
    // Call only after an empty `Shortfall` for the same price, or the balances can fall below
    // zero.
    void Pay(const Price& price) {
        m_Wallet.record.soft -= price.soft;
        m_Wallet.Write();
        if (price.cards > 0) {
            // The entry exists by now, since `Shortfall` found at least this many cards under the
            // id.
            m_Cards.record.cards[price.cardId] -= price.cards;
            m_Cards.Write();
        }
        if (price.skillPoints > 0) {
            m_Points.record.amount -= price.skillPoints;
            m_Points.Write();
        }
    }

private:
    // Looks the card up without adding an entry, so a check leaves the record unchanged; a card
    // never owned counts as 0.
    int32_t Owned(const std::string& cardId) const {
        const auto owned = m_Cards.record.cards.find(cardId);
        return owned != m_Cards.record.cards.end() ? owned->second : 0;
    }

    Section<WalletDataRaw> m_Wallet;
    Section<CardsDataRaw> m_Cards;
    Section<HeroSkillPointsDataRaw> m_Points;
};

/// The player's unlocked hero of a command, and its row.
struct OwnedHero {
    Engine::Ref<HeroesConfigRow> row;
    // The same object the heroes section holds, so a change made through it is saved by that
    // section's `Write`.
    Engine::Ref<HeroDataRaw> record;

    // Brings a stored tier into the row's range: with start 2 and top 6, a stored 0 counts as 2
    // and a 9 as 6.
    int32_t tier() const { return std::clamp(record->tier, row->startTier(), row->maxTier()); }
    // A slot without an entry is at index 0, so its first upgrade has to post index 1.
    int32_t SlotIndex(const std::string& key) const {
        const auto slot = record->slots.find(key);
        return slot != record->slots.end() ? slot->second : 0;
    }
};

inline std::optional<OwnedHero> FindHero(ServerTables& tables, Section<HeroesDataRaw>& heroes,
                                         const std::string& heroId) {
    const auto config = tables.Get<HeroesConfig>("HeroesConfig");
    const auto row = config ? config->GetRow(heroId) : Engine::Ref<HeroesConfigRow>();
    const auto record = heroes.record.heroes.find(heroId);
    if (!row || record == heroes.record.heroes.end() || !record->second) return std::nullopt;
    // Either the row or the player's record can unlock the hero, but a hero unlocked by its row
    // still needs a record to get this far.
    if (!row->unlocked() && !record->second->isUnlocked()) return std::nullopt;
    return OwnedHero{row, record->second};
}

}  // namespace Kelvo::Local
