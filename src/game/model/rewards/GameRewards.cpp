/*
 * Implements the individual reward kinds. Each constructor passes the record to the base and
 * usually sets a sort order, and the claim later reaches Apply, or ApplyTo for kinds that work
 * through a manager. Those methods change the player's local data through the inventory or manager
 * given at construction. Cards work out their own order from grade and amount, while random cards
 * only describe a filter and change nothing when claimed.
 */
#include "game/model/rewards/GameRewards.h"

#include <charconv>

#include "game/model/cards/Card.h"
#include "game/model/cards/CardInventory.h"
#include "game/model/data/core/HeroSkillPointsData.h"
#include "game/model/data/core/NanobotsData.h"
#include "game/model/data/core/PlayerDetailData.h"
#include "game/model/data/core/VipData.h"
#include "game/model/energy/EnergyManager.h"
#include "game/model/heroes/Hero.h"
#include "game/model/heroes/HeroManager.h"
#include "game/model/nanobots/NanobotManager.h"
#include "game/model/skillpoints/HeroSkillPointsManager.h"
#include "game/model/vip/VipManager.h"
#include "game/social/alliances/manager/AllianceManager.h"
#include "game/start/profile/PlayerDetailManager.h"

namespace Kelvo {

GameRewardCard::GameRewardCard(Engine::Ref<CardInventory> inventory, Engine::Ref<DatabaseReward> record)
    : GameReward(std::move(record)), m_Inventory(std::move(inventory)) {
    const CardsData& cards = *m_Inventory->data();
    // The id is checked before the lookup. A reward without a card is logged and keeps the base
    // class's unordered position.
    if (cards.IsCardId(param())) m_Card = cards.GetCard(param());
    if (!m_Card) {
        Engine::Log::Error("GameRewardCard no card for data: \"{}\"", databaseReward().ToString());
        return;
    }
    m_IsHeroCard = static_cast<bool>(m_Card.As<HeroCard>());
    // Thirty hero cards give 2000 - 30 = 1970, stored as 1001970, so larger amounts come first.
    if (auto order = CardOrder(std::min(amount(), MAX_HERO_CARD_AMOUNT))) {
        m_SortOrderForGui = *order + (isFirstTimeReward() ? 0 : ORDER_NUMBER_START);
    }
}

// Higher grades and larger amounts sort earlier: five item cards of grade value 4 give 2000 + 2 *
// 1000 - 5 = 3995. Callers cap n at 999, below GRADE_OFFSET, so an amount cannot move a card into
// the next grade's band.
std::optional<int32_t> GameRewardCard::CardOrder(int32_t n) const {
    if (m_IsHeroCard) return CARD - n;
    if (auto item = m_Card.As<ItemCard>()) return CARD + (6 - static_cast<int32_t>(item->grade())) * GRADE_OFFSET - n;
    return std::nullopt;
}

Engine::Ref<Hero> GameRewardCard::hero() const {
    const auto heroCard = m_Card.As<HeroCard>();
    return heroCard ? heroCard->hero() : nullptr;
}

// A hero card whose hero cannot be found counts as not accessible; other cards always are.
bool GameRewardCard::isAccessible() const {
    if (!m_IsHeroCard) return true;
    const Engine::Ref<Hero> owner = hero();
    return owner && owner->isAccessible();
}

// Cards don't use SetOrder, so the base version would treat them as unordered. The minimum is used
// because a possible reward has an amount of 0.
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
    // The param is tried as a number, then as an element, a faction and a grade; the first match
    // sets the card type.
    const std::string& filter = param();
    int32_t tier = 0;
    auto [end, error] = std::from_chars(filter.data(), filter.data() + filter.size(), tier);
    // The whole text must be a number: "3" is tier 3, while "3x" goes on to the name checks.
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

GameRewardPlayerXP::GameRewardPlayerXP(Engine::Ref<PlayerDetailManager> manager, Engine::Ref<DatabaseReward> record)
    : GameRewardThroughOf(std::move(manager), std::move(record)) {
    SetOrder(PLAYER_XP);
}

// Runs the gain on the player data as a simulation and returns the level reached; the leftover
// experience is dropped. Without a manager or its data the result is 0.
int32_t GameRewardPlayerXP::futureLevel() const {
    if (!manager() || !manager()->data()) return 0;
    int32_t endLevel = 0;
    int64_t endXp = 0;
    manager()->data()->SimulateAddingXP(amount(), endLevel, endXp);
    return endLevel;
}

void GameRewardPlayerXP::ApplyTo(PlayerDetailManager& manager) { manager.data()->AddXp(amount()); }

GameRewardAllianceXP::GameRewardAllianceXP(Engine::Ref<Alliances::AllianceManager> manager,
                                           Engine::Ref<DatabaseReward> record)
    : GameRewardThroughOf(std::move(manager), std::move(record)) {}

void GameRewardAllianceXP::ApplyTo(Alliances::AllianceManager& manager) { manager.AddExperience(amount()); }

GameRewardHeroXP::GameRewardHeroXP(Engine::Ref<HeroManager> manager, Engine::Ref<DatabaseReward> record)
    : GameRewardThroughOf(std::move(manager), std::move(record)) {
    // The parameter of the same name has been moved from by now, so the stored manager is read
    // through this.
    if (this->manager()) m_Hero = this->manager()->GetHero(param());
}

void GameRewardHeroXP::ApplyTo(HeroManager& manager) { manager.AddHeroXP(param(), amount()); }

GameRewardNanoBot::GameRewardNanoBot(Engine::Ref<NanobotManager> manager, Engine::Ref<DatabaseReward> record)
    : GameRewardThroughOf(std::move(manager), std::move(record)), m_Id(ConfigParsing::GetNanobot(param())) {
    // The sorting number keeps nanobots apart: 2 gives 9042. It has to stay below 10 to keep them
    // ahead of quick win tickets at 9050.
    SetOrder(NANOBOT + ConfigParsing::GetNanobotSortingNumber(m_Id));
}

int32_t GameRewardNanoBot::nanobotXp() const {
    return manager() && manager()->data() ? manager()->data()->GetXpReward(m_Id) : 0;
}

void GameRewardNanoBot::ApplyTo(NanobotManager& manager) { manager.data()->Add(param(), amount()); }

GameRewardVipPoints::GameRewardVipPoints(Engine::Ref<VipManager> manager, Engine::Ref<DatabaseReward> record)
    : GameRewardThroughOf(std::move(manager), std::move(record)) {
    SetOrder(VIP_POINTS);
}

void GameRewardVipPoints::ApplyTo(VipManager& manager) { manager.data()->AddPoints(amount()); }

GameRewardSkillPoints::GameRewardSkillPoints(Engine::Ref<HeroSkillPointsManager> manager,
                                             Engine::Ref<DatabaseReward> record)
    : GameRewardThroughOf(std::move(manager), std::move(record)) {
    SetOrder(SKILL_POINT);
}

void GameRewardSkillPoints::ApplyTo(HeroSkillPointsManager& manager) { manager.data()->AddSkillPoints(amount()); }

GameRewardUpgradedHero::GameRewardUpgradedHero(Engine::Ref<HeroManager> manager, Engine::Ref<DatabaseReward> record)
    : GameRewardThroughOf(std::move(manager), std::move(record)) {
    m_SortOrderForPossibilityGui = INFINITY_ORDER;
}

// No order is set for this kind, so the base version would replace 9999 with the larger unordered
// value.
void GameRewardUpgradedHero::UpdatePossibilitySortingNumber() { m_SortOrderForPossibilityGui = INFINITY_ORDER; }

Engine::Ref<Hero> GameRewardUpgradedHero::hero() const { return manager() ? manager()->GetHero(heroId()) : nullptr; }

// If the hero is not found, nothing changes. Otherwise the reward's one level is used for all five
// upgrade arguments.
void GameRewardUpgradedHero::ApplyTo(HeroManager& manager) {
    Engine::Ref<Hero> upgraded = manager.GetHero(heroId());
    if (!upgraded) return;
    const int32_t to = level();
    upgraded->UnlockAndUpgradeHeroFromReward(to, to, to, to, to);
}

}  // namespace Kelvo
