/*
 * Computes what weapon, armor and similar items have in common from the rows of their level table.
 * A bought index picks the current row and the next index the row that prices the upgrade; row
 * power is then multiplied by coefficients from the hero's shared HeroPower. Grades depend on
 * CacheGrades having run, since the grade methods read only the cached starting rows. Row indexes
 * count from 0, item levels from 1.
 */
#include "game/model/items/Item.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Rounding.h"
#include "game/model/cards/Card.h"
#include "game/model/data/core/CardsData.h"
#include "game/model/items/ascension/AscensionItem.h"
#include "game/model/power/HeroPower.h"
#include "game/model/tables/items/IItemRow.h"

namespace Kelvo {

namespace {

// A table that names fewer grades than there are still takes the player through all five: the missing ones begin
// on the rows right after the last grade it names.
constexpr size_t kFewestNamedGrades = 3;
constexpr size_t kFilledGrades = 6;

}  // namespace

Item::Item(IItemHero& hero, Engine::Ref<CardsData> cardInventory, std::string itemId)
    : m_CardInventory(std::move(cardInventory)), m_Hero(&hero), m_Id(std::move(itemId)) {}

IItemHero& Item::hero() const {
    if (!m_Hero) Engine::ThrowNullReference("the hero of an item");
    return *m_Hero.get();
}

// With 10 rows, a stored 12 becomes 9 and a stored -1 becomes 0. The inner max keeps the upper
// bound from falling below 0 for an empty table, which std::clamp does not allow.
int32_t Item::ClampedBoughtIndex() const {
    return std::clamp(hero().SlotBoughtIndex(slotId()), 0, std::max(maxLevel() - 1, 0));
}

// On the last row this stays on the last row, so a fully upgraded item reads its own row again as
// the next one.
int32_t Item::ClampedNextIndex() const { return std::clamp(boughtIndex() + 1, 0, std::max(maxLevel() - 1, 0)); }

float Item::Scaled(float value) const { return hero().power().powerCoef() * value; }

// With a base power of 200 and a base DPS of 50, a power of 300 is worth 75.
float Item::DpsWorth(float power) const {
    const HeroPower& heroPower = hero().power();
    return power / static_cast<float>(heroPower.basePower()) * static_cast<float>(heroPower.baseDps());
}

int32_t Item::level() const { return ItemRow(boughtIndex()).itemLevel(); }

int32_t Item::softPrice() const { return ItemRow(nextIndex()).softCost(); }

int32_t Item::cardPrice() const { return ItemRow(nextIndex()).cardCount(); }

// The first row is scaled by the hero's current coefficient, so the base power moves with it.
float Item::basePower() const { return Scaled(static_cast<float>(ItemRow(0).power())); }

float Item::power() const { return Scaled(static_cast<float>(ItemRow(boughtIndex()).power())); }

float Item::nextLevelPower() const { return Scaled(static_cast<float>(ItemRow(nextIndex()).power())); }

// Uses the maximum coefficient instead of Scaled, which would apply the current one.
float Item::maxPower() const {
    return hero().power().maxPowerCoef() * static_cast<float>(ItemRow(maxLevel() - 1).power());
}

Engine::Ref<Card> Item::cardForUpgrade() const {
    const std::string& cardId = ItemRow(nextIndex()).cardId();
    if (!cards().IsCardId(cardId)) return {};
    return cards().GetCard(cardId, hero().damageType());
}

int32_t Item::currentCards() const {
    const Engine::Ref<Card> card = cardForUpgrade();
    return card ? card->count() : 0;
}

float Item::cardProgress() const {
    // A price of 0 divides to infinity (some cards) or NaN (none); the clamp makes the first 1 and the second
    // counts as no progress.
    const float progress = static_cast<float>(currentCards()) / static_cast<float>(cardPrice());
    if (std::isnan(progress)) return 0;
    return std::clamp(progress, 0.0f, 1.0f);
}

// The level is turned into a row index, so level 1 reads row 0. Coefficients 1.5 and 1.25 on a row
// power of 101 give 189.375, returned as 189. The hero's ascension item must already be stored.
int32_t Item::GetPowerFor(int32_t itemLevel, int32_t heroTier, int32_t ascensionIndex) const {
    const float tierCoefficient = hero().power().GetTierCoefficientFor(heroTier);
    const float rowPower = static_cast<float>(ItemRow(itemLevel - 1).power());
    const float ascensionCoefficient = hero().ascension()->GetPowerCoefficient(ascensionIndex);
    const float scaled = tierCoefficient * rowPower;
    return Engine::CheckedCast<int32_t>(scaled * ascensionCoefficient);
}

Grade Item::GetCardGrade(const std::string& cardId) const {
    if (cards().IsCardId(cardId)) {
        const auto card = cards().GetCard(cardId, hero().damageType()).As<ItemCard>();
        return card ? card->grade() : Grade::Iron;
    }
    // The id "-" passes without a warning. Either way the row counts as Iron, so it can begin the
    // Iron grade but no later one.
    if (cardId != "-") Engine::Log::Warning("Item didn't found card {} for grade cache in item {}", cardId, m_Id);
    return Grade::Iron;
}

void Item::CacheGrades() {
    m_Cache.clear();
    for (int32_t row = 0; row < rowCount(); ++row) {
        const Grade grade = GetCardGrade(ItemRow(row).cardId());
        // A row is recorded only if its grade is the next one due, so repeats and skipped grades
        // add nothing. Rows graded 1, 1, 2, 2, 3 give the starts 0, 2, 4, and the filling below
        // adds 5, 6, 7. Those lie past this table and no level of it reaches them.
        if (static_cast<size_t>(grade) == m_Cache.size() + 1) m_Cache.push_back(row);
    }
    if (m_Cache.empty() || m_Cache.size() > kFewestNamedGrades) return;
    while (m_Cache.size() < kFilledGrades) m_Cache.push_back(m_Cache.back() + 1);
}

// Counts the grades that begin before the level. With starts 0, 2, 4, level 2 is in grade 1 and
// level 3 in grade 2, because row 2 is level 3.
Grade Item::GetGradeForLevel(int32_t level) const {
    int32_t count = 0;
    for (int32_t start : m_Cache) {
        if (start >= level) break;
        ++count;
    }
    return static_cast<Grade>(std::clamp(count, 1, static_cast<int32_t>(Grade::Platinum)));
}

int32_t Item::numberOfLevelsInGrade() const {
    const auto grade = static_cast<size_t>(itemGrade());
    // Without an Iron row the cache is empty, and the whole table counts as one grade.
    if (m_Cache.size() < grade) return maxLevel();
    // Grades count from 1 and the cache from 0, so m_Cache[grade] is the start of the following
    // grade. With starts 0, 2, 4, grade 2 has 4 - 2 = 2 levels; the last cached grade runs to the
    // end of the table.
    const int32_t start = m_Cache[grade - 1];
    return grade < m_Cache.size() ? m_Cache[grade] - start : maxLevel() - start;
}

int32_t Item::currentNumberInGrade() const {
    const auto grade = static_cast<size_t>(itemGrade());
    if (m_Cache.size() < grade) return boughtIndex() + 1;
    // Counts from 1: with starts 0, 2, 4, bought index 3 is the second level of grade 2.
    return boughtIndex() - m_Cache[grade - 1] + 1;
}

}  // namespace Kelvo
