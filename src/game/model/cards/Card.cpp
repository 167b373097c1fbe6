/*
 * Builds cards from rows of the card table and answers questions about them from three sources:
 * the row, the inventory and a definition asset. The inventory and hero manager are held weakly
 * and locked at each use, so a card outliving them gives a count of 0 or no hero. Item cards
 * derive grade and definition name by splitting their id, whereas catalyst cards load their
 * definition by the whole id. A definition that fails to load is logged and left null, and the
 * readers fall back to defaults or the raw id.
 */
#include "game/model/cards/Card.h"

#include <cctype>

#include "engine/core/Log.h"
#include "engine/data/Json.h"
#include "engine/scene/DefinitionAssets.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "game/model/cards/CardsGui.h"
#include "game/model/data/core/CardsData.h"
#include "game/model/heroes/HeroManager.h"
#include "game/model/parsing/ConfigParsing.h"
#include "game/model/tables/heroes/CardConfig.h"

namespace Kelvo {

KELVO_REGISTER(CardDefinition);
KELVO_REGISTER(CatalystCardDefinition);
KELVO_REGISTER(Card);
KELVO_REGISTER(HeroCard);
KELVO_REGISTER(ItemCard);
KELVO_REGISTER(CatalystCard);

namespace {

template <class T>
Engine::Ref<T> LoadDefinition(const std::string& name) {
    // The null result is returned as it is, so users of a card's definition have to check it.
    auto definition = Engine::DefinitionAssets::Load<T>(std::string(CardDefinition::kFolder) + name);
    if (!definition) Engine::Log::Error("Card Didn't find card definition for id {}", name);
    return definition;
}

}  // namespace

// The id and stores are read from m_Row and not from the parameter, which has been moved from by
// then. This relies on m_Row being declared before both members.
Card::Card(Engine::Weak<CardsData> inventory, Engine::Ref<CardConfigRow> row)
    : m_Inventory(std::move(inventory)),
      m_Row(std::move(row)),
      m_Id(m_Row->cardId()),
      m_ListOfStores(ParseStores(m_Row->isInStore())) {}

int32_t Card::count() const {
    Engine::Ref<CardsData> inventory = m_Inventory.Lock();
    return inventory ? inventory->GetCardAmount(m_Id) : 0;
}

bool Card::canBeObtainedInRaids() const { return m_Row->isInRaids(); }

// No value and an empty list differ: empty text, invalid JSON or JSON that is not an array gives
// no value, while "[]" gives a list without stores. Array entries that are not strings are
// skipped.
std::optional<std::vector<std::string>> Card::ParseStores(const std::string& text) {
    if (text.empty()) return std::nullopt;
    std::vector<std::string> stores;
    try {
        const Engine::Json list = Engine::Json::Parse(text);
        if (list.kind() != Engine::JsonKind::Array) return std::nullopt;
        for (const Engine::Json& store : list.items())
            if (store.kind() == Engine::JsonKind::String) stores.push_back(store.AsString());
    } catch (const Engine::JsonError&) {
        // A plain text ("true" in the shipped table) names no store list.
        return std::nullopt;
    }
    return stores;
}

HeroCard::HeroCard(Engine::Weak<CardsData> inventory, Engine::Ref<CardConfigRow> row, Engine::Weak<HeroManager> heroes)
    : Card(std::move(inventory), std::move(row)), m_Heroes(std::move(heroes)) {}

Engine::Ref<Hero> HeroCard::hero() const {
    Engine::Ref<HeroManager> heroes = m_Heroes.Lock();
    // Offline play's short roster lacks most heroes whose cards the tables hold.
    return heroes ? heroes->FindHero(id()) : Engine::Ref<Hero>();
}

ItemCard::ItemCard(Engine::Weak<CardsData> inventory, Engine::Ref<CardConfigRow> row)
    : Card(std::move(inventory), std::move(row)) {
    std::string gradeWord;
    std::string name;
    // The base class is already constructed here, so id() is valid.
    SplitId(id(), gradeWord, name);
    m_Grade = ConfigParsing::GetGrade(gradeWord, true);
    m_CardDefinition = LoadDefinition<CardDefinition>(name);
}

void ItemCard::SplitId(const std::string& id, std::string& gradeWord, std::string& name) {
    const auto isUpper = [](char c) { return c >= 'A' && c <= 'Z'; };
    const auto isLower = [](char c) { return c >= 'a' && c <= 'z'; };
    // The size test comes first because id[0] and id[1] are read straight after it.
    if (id.size() < 2 || !isUpper(id[0]) || !isLower(id[1])) {
        Engine::Log::Error("Card Not found grade in cardId {}", id);
        gradeWord = "Iron";
        name = id;
        return;
    }
    // Index 0 is known to be the capital, so the scan starts at 1. For "IronCapsuleElectric" it
    // stops at 4, on the "C", giving "Iron" and "CapsuleElectric". An id that is a single word
    // leaves the name empty.
    size_t end = 1;
    while (end < id.size() && isLower(id[end])) ++end;
    gradeWord = id.substr(0, end);
    name = id.substr(end);
}

std::string ItemCard::sortingString() const { return std::to_string(static_cast<int32_t>(m_Grade)) + id(); }

std::string ItemCard::GetWholeName(const Tarnwick::Core::LocalizationModule& localization) const {
    // This is a text id, not the shown name; it is localized below, then joined with the card's
    // name by a space.
    const std::string gradeName = CardsGui::GetLocalizationName(m_Grade);
    const std::string cardName = m_CardDefinition ? localization.Localize(m_CardDefinition->cardNameId) : id();
    return localization.Localize(gradeName) + " " + cardName;
}

CatalystCard::CatalystCard(Engine::Weak<CardsData> inventory, Engine::Ref<CardConfigRow> row)
    : Card(std::move(inventory), std::move(row)), m_CardDefinition(LoadDefinition<CatalystCardDefinition>(id())) {}

int32_t CatalystCard::tier() const { return m_CardDefinition ? m_CardDefinition->tier : 0; }

ElementType CatalystCard::element() const { return m_CardDefinition ? m_CardDefinition->element : ElementType::None; }

bool CatalystCard::isRandomElement() const { return row()->hasRandomElement(); }

std::string CatalystCard::GetWholeName(const Tarnwick::Core::LocalizationModule& localization) const {
    // Without a definition there is no name id to localize, so the card's own id is shown.
    return m_CardDefinition ? localization.Localize(m_CardDefinition->cardNameId) : id();
}

}  // namespace Kelvo
