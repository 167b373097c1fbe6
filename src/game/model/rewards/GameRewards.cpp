#include "game/model/rewards/GameRewards.h"

#include <charconv>

#include "game/model/cards/Card.h"
#include "game/model/cards/CardInventory.h"
#include "game/model/energy/EnergyManager.h"
#include "game/model/heroes/Hero.h"

namespace Kelvo {

GameRewardCard::GameRewardCard(Engine::Ref<CardInventory> inventory, Engine::Ref<DatabaseReward> record)
    : GameReward(std::move(record)), m_Inventory(std::move(inventory)) {
    const CardsData& cards = *m_Inventory->data();
    if (cards.IsCardId(param())) m_Card = cards.GetCard(param());
    if (!m_Card) {
        Engine::Log::Error("GameRewardCard no card for data: \"{}\"", databaseReward().ToString());
        return;
    }
    m_IsHeroCard = static_cast<bool>(m_Card.As<HeroCard>());
    if (auto order = CardOrder(std::min(amount(), MAX_HERO_CARD_AMOUNT))) {
        m_SortOrderForGui = *order + (isFirstTimeReward() ? 0 : ORDER_NUMBER_START);
    }
}

std::optional<int32_t> GameRewardCard::CardOrder(int32_t n) const {
    if (m_IsHeroCard) return CARD - n;
    if (auto item = m_Card.As<ItemCard>()) return CARD + (6 - static_cast<int32_t>(item->grade())) * GRADE_OFFSET - n;
    return std::nullopt;
}

bool GameRewardCard::isAccessible() const {
    if (!m_IsHeroCard) return true;
    Engine::Ref<Hero> hero = m_Card.As<HeroCard>()->hero();
    return hero && hero->isAccessible();
}

void GameRewardCard::UpdatePossibilitySortingNumber() {
    if (!m_Card) return;
    if (auto order = CardOrder(std::min(minNumberForGui(), MAX_ITEM_CARD_AMOUNT)))
        m_SortOrderForPossibilityGui = *order;
}

void GameRewardCard::Apply() { m_Inventory->data()->AddCard(param(), amount()); }

GameRewardEnergy::GameRewardEnergy(Engine::Ref<EnergyManager> energy, Engine::Ref<DatabaseReward> record)
    : GameReward(std::move(record)), m_Energy(std::move(energy)) {
    SetOrder(ENERGY);
}

void GameRewardEnergy::Apply() { m_Energy->AddEnergy(amount()); }

GameRewardRandomCard::GameRewardRandomCard(Engine::Ref<DatabaseReward> record) : GameReward(std::move(record)) {
    SetOrder(RANDOM_CARD);
    const std::string& filter = param();
    int32_t tier = 0;
    auto [end, error] = std::from_chars(filter.data(), filter.data() + filter.size(), tier);
    if (!filter.empty() && error == std::errc() && end == filter.data() + filter.size()) {
        m_CardType = Type::Tier;
        m_Tier = tier;
    } else if ((m_Element = ConfigParsing::GetDamageType(filter, false)) != ElementType::None) {
        m_CardType = Type::Element;
    } else if ((m_Faction = ConfigParsing::GetFaction(filter, false)) != Faction::None) {
        m_CardType = Type::Faction;
    } else if ((m_Grade = ConfigParsing::GetGrade(filter, false)) != Grade::None) {
        m_CardType = Type::Grade;
    }
}

void GameRewardRandomCard::Apply() { Engine::Log::Warning("Nothing to claim from random cards!"); }

}  // namespace Kelvo
