/*
 * Turns a challenge type key into a new challenge object. A table, built on first use, maps each
 * key to a small maker function, and Create looks the key up and passes its arguments straight to
 * the maker. keys() reads the same table, so the keys it lists and the ones Create accepts cannot
 * drift apart. A new kind needs only an entry here and a constructor that takes the makers'
 * arguments.
 */
#include "game/mission/challenges/ChallengesFactory.h"

#include <functional>
#include <map>

#include "engine/core/Log.h"
#include "game/mission/challenges/ChallengeEnemyKilling.h"
#include "game/mission/challenges/ChallengeFamilies.h"
#include "game/mission/challenges/ChallengeSimpleKinds.h"

namespace Kelvo {

using Engine::Ref;

namespace {

using Maker = std::function<Ref<Challenge>(const Ref<MissionChallengeConfigRow>&, IMission*, int32_t, bool)>;

// Gives every kind the same call shape, so the table can hold them side by side. T must be
// constructible from the row, mission, index and hard flag, and must convert to Challenge; a kind
// that does not fit fails to compile.
template <class T>
Maker Make() {
    return [](const Ref<MissionChallengeConfigRow>& row, IMission* mission, int32_t index, bool isHard) {
        return Ref<Challenge>(Engine::New<T>(row, mission, index, isHard));
    };
}

// A function-local static is built at the first call, so it does not depend on the start-up order
// of other globals. The keys are matched exactly, case included, so "NoWingmens" must keep its
// spelling for rows that use it. Keys must be unique, as a map keeps just one entry for a repeated
// key.
const std::map<std::string, Maker>& Kinds() {
    static const std::map<std::string, Maker> kinds{
        {"FinishMission", Make<ChallengeFinishMission>()},
        {"SuccessfulReload", Make<ChallengeSuccessfulReload>()},
        {"PerfectReload", Make<ChallengePerfectReload>()},
        {"NoDamageReceive", Make<ChallengeHealthNoDamageReceive>()},
        {"DontUseAbility", Make<ChallengeAbilityDontUse>()},
        {"HeadshotKills", Make<ChallengeHeadshotKills>()},
        {"Headshots", Make<ChallengeHeadshots>()},
        {"HealthRemaining", Make<ChallengeHealthRemaining>()},
        {"UseAbilities", Make<ChallengeAbilityUse>()},
        {"NeverFailReload", Make<ChallengeNeverFailReload>()},
        {"LeaderKills", Make<ChallengeLeaderKills>()},
        {"CriticalHits", Make<ChallengeCriticalHits>()},
        {"CriticalHitKills", Make<ChallengeCriticalKills>()},
        {"NoWingmens", Make<ChallengeNoWingmen>()},
        {"QuickGame", Make<ChallengeQuickGame>()},
        {"SpecificClass", Make<ChallengeHeroSpecificClass>()},
        {"SpecificClassOnly", Make<ChallengeHeroSpecificClassOnly>()},
        {"SpecificElement", Make<ChallengeHeroSpecificElement>()},
        {"SpecificElementOnly", Make<ChallengeHeroSpecificElementOnly>()},
        {"SpecificFaction", Make<ChallengeHeroSpecificFaction>()},
        {"SpecificFactionOnly", Make<ChallengeHeroSpecificFactionOnly>()},
        {"HeadshotStreak", Make<ChallengeHeadshotStreak>()},
        {"HitEnemiesWithLeader", Make<ChallengeHitEnemiesWithLeader>()},
        {"DestroyBarrels", Make<ChallengeDestroyBarrels>()},
        {"CheckpointsNoDamage", Make<ChallengeCheckpointsNoDamage>()},
        {"HitWithSingleShot", Make<ChallengeHitWithSingleShot>()},
        {"HitEnemiesWithBarrel", Make<ChallengeHitEnemiesWithBarrel>()},
        {"ChargeSniperRifle", Make<ChallengeChargeSniperRifle>()},
    };
    return kinds;
}

}  // namespace

Ref<Challenge> ChallengesFactory::Create(const std::string& challengeType, const Ref<MissionChallengeConfigRow>& row,
                                         IMission* mission, int32_t challengeIndex, bool isHard) {
    const auto found = Kinds().find(challengeType);
    // An unknown key is logged and gives an empty Ref, so callers have to check the result;
    // ChallengesManager skips such empty slots.
    if (found == Kinds().end()) {
        Engine::Log::Error("Can not find {}", challengeType);
        return {};
    }
    return found->second(row, mission, challengeIndex, isHard);
}

// The keys come in the map's sorted order, not in the order written above: "ChargeSniperRifle" is
// first and "UseAbilities" last.
std::vector<std::string> ChallengesFactory::keys() {
    std::vector<std::string> all;
    for (const auto& [key, maker] : Kinds()) all.push_back(key);
    return all;
}

}  // namespace Kelvo
