/*
 * Builds one card object for each usable row of the card table and keeps the player's counts
 * beside them. A load rebuilds the objects and the catalyst groups from the table, while the
 * counts stay in the raw record under the same ids. Adding and spending change the count first and
 * raise the events after, so a listener reads the new amount. Lookups go either to the table rows
 * or to the built objects, and the two can differ for elemental ids.
 */
#include "game/model/data/core/CardsData.h"

#include "engine/core/Log.h"
#include "framework/config/ConfigurationsModule.h"
#include "game/model/cards/Card.h"
#include "game/model/cards/CardsFactory.h"
#include "game/model/parsing/ConfigParsing.h"
#include "game/model/tables/heroes/CardConfig.h"

namespace Kelvo {

namespace {

/// By tier, rows of one tier keeping their table order.
void SortByTier(std::vector<Engine::Ref<CatalystCard>>& group) {
    // An insertion sort whose strict comparison never swaps equal tiers: 2, 1a, 1b becomes 1a, 2,
    // 1b and then 1a, 1b, 2.
    for (size_t i = 1; i < group.size(); ++i)
        for (size_t j = i; j > 0 && group[j]->tier() < group[j - 1]->tier(); --j) std::swap(group[j], group[j - 1]);
}

}  // namespace

void CardsData::Construct(Engine::Ref<Tarnwick::Core::ConfigurationsModule> configurationsModule,
                          Engine::Ref<CardsFactory> factory) {
    m_ConfigurationsModule = std::move(configurationsModule);
    m_Factory = std::move(factory);
}

void CardsData::OnLoaded() {
    // Both collections are emptied before the table is fetched, so a load without a table leaves
    // no cards of an earlier one behind. The counts are still readable then.
    m_Cards.clear();
    for (auto& group : m_CatalystGroups) group.clear();
    m_Config = m_ConfigurationsModule ? m_ConfigurationsModule->GetConfig<CardConfig>("CardConfig")
                                      : Engine::Ref<CardConfig>();
    if (!m_Config) {
        Engine::Log::Error("CardInventory has no CardConfig table");
        return;
    }
    for (const Engine::Ref<CardConfigRow>& row : m_Config->rows) {
        // An elemental row that is not of the random element gets no card object, since its id
        // alone does not say which element is meant. The row stays in the table, so `IsCardId` is
        // true for it although `GetCard` finds nothing.
        if (row->IsElementalCard() && !row->hasRandomElement()) continue;
        AddCardObject(row);
    }
    for (auto& group : m_CatalystGroups) SortByTier(group);
}

void CardsData::AddCardObject(const Engine::Ref<CardConfigRow>& row) {
    const CardType type = ConfigParsing::GetCardType(row->cardType(), true);
    // The card gets only a weak reference back, because this object already holds the card in its
    // map and two strong references would keep each other alive.
    Engine::Ref<Card> card = m_Factory->Create(type, row, Engine::Weak<CardsData>(this));
    if (!card) return;
    m_Cards[row->cardId()] = card;
    auto catalyst = card.As<CatalystCard>();
    if (!catalyst || catalyst->isRandomElement()) return;
    const int32_t element = static_cast<int32_t>(catalyst->element());
    // A catalyst without a definition has no element, and so no group to go to.
    if (element >= 1 && element <= 5) m_CatalystGroups[element - 1].push_back(catalyst);
}

Engine::Ref<CardConfigRow> CardsData::FindRow(const std::string& id) const {
    return m_Config ? m_Config->GetRow(id) : Engine::Ref<CardConfigRow>();
}

bool CardsData::IsTemplate(const std::string& id) const {
    auto row = FindRow(id);
    return row && row->IsElementalCard();
}

int32_t CardsData::GetCardAmount(const std::string& id) const {
    auto found = raw().cards.find(id);
    return found == raw().cards.end() ? 0 : found->second;
}

bool CardsData::HasEnoughCards(const std::string& id, int32_t amount) const {
    auto found = raw().cards.find(id);
    return found != raw().cards.end() && found->second >= amount;
}

void CardsData::AddCard(const std::string& id, int32_t amount) {
    // A template id stands for a family of cards, so no count may be kept under it.
    if (IsTemplate(id)) {
        Engine::Log::Error("Should not happen as \"{}\" is not a valid card", id);
        return;
    }
    // An id without an entry starts from 0, so the first card of a kind needs no separate insert.
    rawData().cards[id] += amount;
    InventoryChanged.Raise();
    RaiseCardsChanged(id, amount);
}

void CardsData::SpendCard(const std::string& id, int32_t amount) {
    if (IsTemplate(id)) {
        Engine::Log::Error("CardInventory Should not happen as \"{}\" is not a valid card", id);
        return;
    }
    auto found = rawData().cards.find(id);
    if (found != rawData().cards.end()) {
        Engine::Log::Info("CardInventory Spending {}x{} cards", amount, id);
        found->second -= amount;
        InventoryChanged.Raise();
    } else {
        Engine::Log::Error("CardInventory no {} cards found", id);
    }
    RaiseCardsChanged(id, -amount);
}

void CardsData::RaiseCardsChanged(const std::string& id, int32_t change) {
    if (auto card = GetCard(id)) CardsChanged.Raise(card, change);
}

Engine::Ref<Card> CardsData::GetCard(const std::string& id) const {
    auto found = m_Cards.find(id);
    if (found != m_Cards.end()) return found->second;
    Engine::Log::Error("Missing definition in CardConfigs for id: \"{}\"", id);
    return {};
}

Engine::Ref<Card> CardsData::GetCard(const std::string& id, ElementType element) const {
    // The enumerator's name is appended exactly as spelled, so the table's ids must match it,
    // letter case included.
    if (IsElementalCard(id)) return GetCard(id + Engine::TypeOf<ElementType>().EnumName(static_cast<int64_t>(element)));
    return GetCard(id);
}

bool CardsData::IsCardId(const std::string& id) const { return static_cast<bool>(FindRow(id)); }

bool CardsData::IsHeroCard(const std::string& id) const {
    auto row = FindRow(id);
    return row && row->cardType().find("hero") != std::string::npos;
}

bool CardsData::IsElementalCard(const std::string& id) const { return IsTemplate(id); }

Engine::Ref<CatalystCard> CardsData::GetCatalystForFusion(const CatalystCard& catalyst) const {
    const int32_t element = static_cast<int32_t>(catalyst.element());
    if (element < 1 || element > 5) return {};
    // A tier 3 catalyst looks for tier 2 in its own element's list. If several rows share that
    // tier, the first in table order is taken.
    for (const Engine::Ref<CatalystCard>& candidate : m_CatalystGroups[element - 1])
        if (candidate->tier() == catalyst.tier() - 1) return candidate;
    return {};
}

}  // namespace Kelvo
