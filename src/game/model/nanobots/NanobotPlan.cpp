/*
 * Plans which nanobots to spend so that a hero reaches the next level. ToLevelHero takes the
 * experience still needed and a cap from GetMaxXpForHero, then walks the kinds greedily, lowering
 * both as HowManyCanUse settles each count.
 */
#include "game/model/nanobots/NanobotPlan.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/model/heroes/Hero.h"

namespace Kelvo {

int32_t NanobotHelp::HowManyCanUse(int32_t min, int32_t max) const {
    if (m_Xp == 0) return 0;
    // With 20 experience each and a `min` of 50 this gives 3. A `max` of 70 allows 3, and owning 2
    // cuts it to 2; a `max` of 50 allows 2, so the result is 0.
    int32_t count = static_cast<int32_t>(std::ceil(static_cast<float>(min) / static_cast<float>(m_Xp)));
    // Covering `min` with this kind alone would pass `max`.
    if (count > max / m_Xp) count = 0;
    return std::clamp(count, 0, m_Amount);
}

// The lambda holds the hero by reference, so the hero must outlive the returned value.
NanobotHeroLevels NanobotHeroLevels::Of(const Hero& hero) {
    return {hero.level(), hero.maxLevel(), hero.experience(), hero.currentPlayerLevel(),
            [&hero](int32_t level) { return hero.GetMaxXPForLevel(level); }};
}

int32_t NanobotHeroLevels::maxXpHeroCanUse() const {
    int32_t total = 0;
    for (int32_t at = level; at <= playerLevel; ++at) total += levelSize(at);
    // Stops one point short of passing the player's level: sizes 100 and 200 with 30 experience
    // leave 269.
    return total - experience - 1;
}

int32_t NanobotPlan::GetMaxXpForHero(const NanobotHeroLevels& hero, bool byOneLevel) {
    const int32_t size = hero.levelSize(hero.level);
    if (hero.level + 1 == hero.maxLevel)
        return byOneLevel ? size - hero.experience : std::numeric_limits<int32_t>::max();
    // To the threshold of the level after next.
    int32_t cap = size + hero.levelSize(hero.level + 1) - hero.experience;
    if (byOneLevel) return cap;
    // At level 2 of 5 with sizes 100, 150 and 200 and 40 experience, the one-level cap is 210 and
    // this loop raises it to 410.
    for (int32_t level = hero.level + 2; level < hero.maxLevel; ++level) cap += hero.levelSize(level);
    return cap;
}

int32_t NanobotPlan::TotalXp(const Plan& plan) {
    int32_t total = 0;
    for (const NanobotHelp& entry : plan) total += entry.totalXp();
    return total;
}

NanobotPlan::Plan NanobotPlan::ToLevelHero(const NanobotHeroLevels& hero, Plan owned, bool byOneLevel) {
    if (hero.level >= hero.maxLevel || owned.empty()) return {};
    const int32_t need = hero.levelSize(hero.level) - hero.experience;
    int32_t remaining = need;
    int32_t cap = GetMaxXpForHero(hero, byOneLevel);
    int32_t total = 0;
    bool any = false;
    auto visit = [&](NanobotHelp& entry) {
        entry.used = entry.HowManyCanUse(remaining, cap);
        remaining -= entry.totalXp();
        total += entry.totalXp();
        any = any || entry.used > 0;
        // The need is exceeded, so the walk ends. Later kinds keep the `used` they came with,
        // which must therefore be 0 on entry.
        if (remaining < 0) return false;
        cap -= entry.totalXp();
        return true;
    };
    if (byOneLevel) {
        for (auto entry = owned.rbegin(); entry != owned.rend() && visit(*entry);) ++entry;
    } else {
        for (auto entry = owned.begin(); entry != owned.end() && visit(*entry);) ++entry;
    }
    // A partial plan is discarded whole.
    if (total < need || !any) return {};
    std::erase_if(owned, [](const NanobotHelp& entry) { return entry.used == 0; });
    return owned;
}

}  // namespace Kelvo
