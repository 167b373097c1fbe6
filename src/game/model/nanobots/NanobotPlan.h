#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "game/model/records/core/Enums.h"

namespace Kelvo {

class Hero;

/// One kind of nanobot in a usage plan: its experience per nanobot, how many the player owns and how many the
/// plan uses.
class NanobotHelp {
public:
    NanobotHelp(int32_t xp, int32_t amount, Nanobot id) : m_Xp(xp), m_Amount(amount), m_Id(id) {}

    int32_t xp() const { return m_Xp; }
    int32_t amount() const { return m_Amount; }
    Nanobot id() const { return m_Id; }
    int32_t totalXp() const { return used * m_Xp; }
    /// How many of this kind cover `min` experience without passing `max`: 0 when that cannot be done, never more
    /// than owned.
    int32_t HowManyCanUse(int32_t min, int32_t max) const;

    int32_t used = 0;

private:
    int32_t m_Xp;
    int32_t m_Amount;
    Nanobot m_Id;
};

/// What the planner reads of a hero: its level, maximum level and experience, and each level's experience size.
struct NanobotHeroLevels {
    int32_t level = 1;
    int32_t maxLevel = 1;
    int32_t experience = 0;
    /// The player's level, which a hero's level cannot pass.
    int32_t playerLevel = 1;
    /// The experience that takes the hero from a level to the next.
    std::function<int32_t(int32_t level)> levelSize;

    static NanobotHeroLevels Of(const Hero& hero);
    /// The experience the hero can still take before the player's level holds it back.
    int32_t maxXpHeroCanUse() const;
};

/// Chooses which owned nanobots bring a hero to its next level. `byOneLevel` starts from the strongest kind and
/// forbids passing the level after next; otherwise it starts from the weakest and only forbids passing the
/// maximum level.
class NanobotPlan {
public:
    using Plan = std::vector<NanobotHelp>;

    /// `owned` holds every kind the player has at least one of, in kind order. The plan keeps only the kinds it
    /// uses, in kind order; it is empty when the nanobots cannot reach the next level within the cap.
    static Plan ToLevelHero(const NanobotHeroLevels& hero, Plan owned, bool byOneLevel);
    /// The most experience a plan may give the hero.
    static int32_t GetMaxXpForHero(const NanobotHeroLevels& hero, bool byOneLevel);
    static int32_t TotalXp(const Plan& plan);
    /// The plan's experience that the hero cannot take.
    static int32_t Waste(const Plan& plan, const NanobotHeroLevels& hero) {
        return TotalXp(plan) - hero.maxXpHeroCanUse();
    }
    /// True when more than half the plan's experience would be lost.
    static bool WillAnyBeWasted(const Plan& plan, const NanobotHeroLevels& hero) {
        return static_cast<float>(TotalXp(plan)) / 2.0f < static_cast<float>(Waste(plan, hero));
    }
};

}  // namespace Kelvo
