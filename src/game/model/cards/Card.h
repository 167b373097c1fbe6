#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "game/model/cards/CardDefinition.h"
#include "game/model/records/core/Enums.h"

namespace Tarnwick::Core {
class LocalizationModule;
}

namespace Kelvo {

class CardsData;
class CardConfigRow;
class Hero;
class HeroManager;

/// One kind of card of the card table, with the player's count of it. The counts live in the inventory's
/// record, so a card always reads the current count; the cards are rebuilt with every player-data reply.
class Card : public Engine::Object {
public:
    static void Describe(Engine::Type<Card>& type) { type.Name("Kelvo::Card"); }

    const std::string& id() const { return m_Id; }
    int32_t count() const;
    bool canBeObtainedInRaids() const;
    /// The stores that sell it; none when the table names none.
    const std::optional<std::vector<std::string>>& listOfStores() const { return m_ListOfStores; }
    const Engine::Ref<CardConfigRow>& row() const { return m_Row; }

protected:
    Card(Engine::Weak<CardsData> inventory, Engine::Ref<CardConfigRow> row);

private:
    static std::optional<std::vector<std::string>> ParseStores(const std::string& text);

    Engine::Weak<CardsData> m_Inventory;
    Engine::Ref<CardConfigRow> m_Row;
    std::string m_Id;
    std::optional<std::vector<std::string>> m_ListOfStores;
};

/// A hero's own cards: they unlock and evolve the hero whose id is the card's id.
class HeroCard : public Card {
public:
    static void Describe(Engine::Type<HeroCard>& type) { type.Name("Kelvo::HeroCard").Base<Card>(); }
    HeroCard(Engine::Weak<CardsData> inventory, Engine::Ref<CardConfigRow> row, Engine::Weak<HeroManager> heroes = {});

    /// The roster hero of the card's id; none without the hero manager or such a hero.
    Engine::Ref<Hero> hero() const;

private:
    Engine::Weak<HeroManager> m_Heroes;
};

/// A card that upgrades hero items of one grade: its id is the grade word and the item's card name
/// ("IronCapsuleElectric").
class ItemCard : public Card {
public:
    static void Describe(Engine::Type<ItemCard>& type) { type.Name("Kelvo::ItemCard").Base<Card>(); }
    ItemCard(Engine::Weak<CardsData> inventory, Engine::Ref<CardConfigRow> row);

    const Engine::Ref<CardDefinition>& cardDefinition() const { return m_CardDefinition; }
    Grade grade() const { return m_Grade; }
    /// The grade's number, then the id: cards sort by grade first.
    std::string sortingString() const;
    std::string GetWholeName(const Tarnwick::Core::LocalizationModule& localization) const;

    /// Splits an id into its grade word (a capital and the lower-case letters after it) and the rest. An id
    /// without that start logs and gives "Iron" and the whole id.
    static void SplitId(const std::string& id, std::string& gradeWord, std::string& name);

private:
    Engine::Ref<CardDefinition> m_CardDefinition;
    Grade m_Grade = Grade::Iron;
};

/// A catalyst of one element and tier, fused into the next tier in the lab and spent on ascension.
class CatalystCard : public Card {
public:
    static void Describe(Engine::Type<CatalystCard>& type) { type.Name("Kelvo::CatalystCard").Base<Card>(); }
    CatalystCard(Engine::Weak<CardsData> inventory, Engine::Ref<CardConfigRow> row);

    const Engine::Ref<CatalystCardDefinition>& cardDefinition() const { return m_CardDefinition; }
    /// The definition's tier and element; 0 and `None` without a definition.
    int32_t tier() const;
    ElementType element() const;
    int32_t sortNumber() const { return tier() + static_cast<int32_t>(element()) * 10; }
    bool isRandomElement() const;
    std::string GetWholeName(const Tarnwick::Core::LocalizationModule& localization) const;

private:
    Engine::Ref<CatalystCardDefinition> m_CardDefinition;
};

}  // namespace Kelvo
