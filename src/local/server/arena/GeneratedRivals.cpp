/*
 * Makes up leaderboard rows, names and portraits from random sources seeded by a hash of a text.
 * For seeds one generator from the arena and bracket and draws its rivals from it one after
 * another, while Name and Portrait draw from a generator the caller supplies. The order and number
 * of draws are therefore part of the result: adding, dropping or moving one changes the rivals
 * that follow.
 */
#include "local/server/arena/GeneratedRivals.h"

#include <array>
#include <cmath>
#include <random>

#include "local/server/arena/ArenaDay.h"

namespace Kelvo::Local {

namespace {

constexpr std::array kFirst = {"Ash",   "Blaze", "Cobalt",  "Dusk",  "Ember", "Frost", "Grim", "Hawk",
                               "Iron",  "Jinx",  "Kestrel", "Lynx",  "Moss",  "Nova",  "Onyx", "Pike",
                               "Quill", "Raven", "Slate",   "Talon", "Umber", "Viper", "Wolf", "Yarrow"};
constexpr std::array kSecond = {"fang", "shot", "runner", "storm", "eye",   "heart", "wrath",   "strike",
                                "born", "wood", "claw",   "fall",  "ridge", "line",  "breaker", "hunter"};
constexpr std::array kPortraits = {"Nolan", "Gray",  "Frost", "Luter", "Penelope", "Kara", "Vex",  "Mira",
                                   "Rook",  "Sable", "Juno",  "Orrin", "Tess",     "Dax",  "Lyra", "Bram"};

/// A stable hash of a text, so that a bracket's rivals do not change with the build.
uint32_t Fnv1a(const std::string& text) {
    uint32_t hash = 2166136261u;
    // The unsigned char keeps bytes above 127 from being sign-extended before the xor.
    for (unsigned char c : text) hash = (hash ^ c) * 16777619u;
    return hash;
}

template <class Array>
const char* Pick(std::mt19937& random, const Array& choices) {
    // The distribution includes both its ends, hence the minus one; the array must not be empty.
    return choices[std::uniform_int_distribution<size_t>(0, choices.size() - 1)(random)];
}

std::string RivalName(std::mt19937& random) {
    std::string name = std::string(Pick(random, kFirst)) + Pick(random, kSecond);
    // Some players add a number, as players do.
    if (std::uniform_int_distribution<int>(0, 2)(random) == 0)
        name += std::to_string(std::uniform_int_distribution<int>(1, 99)(random));
    return name;
}

/// Most rivals stop in the first waves; a few in a hundred get past the last wave to the boss.
void RivalRun(std::mt19937& random, ArenaLeaderBoardItemDataRaw& row) {
    // The power pulls the draws towards 0, so that 0.5 becomes about 0.22 and low waves are the
    // common result.
    const double skill = std::pow(std::uniform_real_distribution<double>(0.0, 1.0)(random), 2.2);
    row.wave = 1 + static_cast<int32_t>(skill * (ArenaDay::kWaves + 1));
    const int32_t stretch = std::uniform_int_distribution<int32_t>(18000, 75000)(random);
    // The time grows with the wave up to a factor of 5: a stretch of 20000 gives 60000 at wave 3,
    // and 100000 from wave 5 on.
    row.finishSeconds = static_cast<int64_t>(stretch) * std::min(row.wave, 5);
    if (row.wave > ArenaDay::kWaves) {
        row.wave = ArenaDay::kWaves + 1;
        row.bossDamage = std::uniform_int_distribution<int64_t>(20000, 900000)(random);
    }
}

}  // namespace

std::string GeneratedRivals::Name(std::mt19937& random) { return RivalName(random); }

std::string GeneratedRivals::Portrait(std::mt19937& random) { return Pick(random, kPortraits); }

std::mt19937 GeneratedRivals::SeededBy(const std::string& text) { return std::mt19937(Fnv1a(text)); }

std::vector<ArenaLeaderBoardItemDataRaw> GeneratedRivals::For(const std::string& arenaId, int32_t bracket,
                                                              int32_t lowestLevel, int32_t highestLevel) {
    // The slash keeps arena "x1" with bracket 2 apart from arena "x" with bracket 12.
    std::mt19937 random(Fnv1a(arenaId + "/" + std::to_string(bracket)));
    const int32_t count = std::uniform_int_distribution<int32_t>(60, 140)(random);
    std::vector<ArenaLeaderBoardItemDataRaw> rivals(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) {
        auto& row = rivals[static_cast<size_t>(i)];
        row.playerId = kIdPrefix + std::to_string(bracket) + "-" + std::to_string(i);
        row.name = RivalName(random);
        row.icon = Pick(random, kPortraits);
        row.playerLevel = std::uniform_int_distribution<int32_t>(lowestLevel, highestLevel)(random) - 1;
        // Seven of the eleven equally likely values give level 0; the second draw is made only for
        // the other four.
        row.vipLevel = std::uniform_int_distribution<int32_t>(0, 10)(random) < 7
                           ? 0
                           : std::uniform_int_distribution<int32_t>(1, 8)(random);
        RivalRun(random, row);
    }
    return rivals;
}

}  // namespace Kelvo::Local
