#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "game/modes/missions/IMission.h"

namespace Kelvo {

/// A mission of the arena or of the holiday arena: waves up to a boss, played against a leaderboard.
// TODO(arena): the arena modes build their missions from the arena definition, with element, faction and target.
class ArenaMissionBase : public IMission {
public:
    /// The mission as it stood when a request started, for the listeners of its reply.
    struct Snapshot {
        std::string levelName;
        int32_t levelMissionNumber = 0;
        std::string missionName;
        std::string missionTargetType;
        std::string element;
        std::string faction;
        std::string leaderWeaponType;
        Engine::Ref<Hero> leader, wingMan1, wingMan2;
        int32_t reachedWave = 0;
        int32_t maxWave = 0;
    };

    // Neutral until the arena's missions are built from its definition.
    std::vector<std::string> CollectAssets() const override { return {levelName()}; }
    std::string scenarioName() const override { return {}; }
    std::string missionName() const override { return {}; }
    MissionTargetType missionTargetType() const override { return MissionTargetType::Player; }
    std::string missionDescription() const override { return {}; }
    std::vector<EnemyProbability> enemyProbabilities() const override { return {}; }
    float enemyHpCoefficient() const override { return 1; }
    float enemyDamageCoefficient() const override { return 1; }
    float enemyMovementSpeedCoefficient() const override { return 1; }
    float enemyMovementBonusFromPlayer() const override { return 0; }
    std::optional<float> timeLimit() const override { return std::nullopt; }
    bool hasChallenges() const override { return false; }
    std::vector<Engine::Ref<Challenge>> missionChallenges() const override { return {}; }
    bool isReady() const override { return true; }
    bool isBoss() const override { return false; }
    bool swapUnIntroducedEnemies() const override { return false; }
    WeaponType leaderType() const override { return WeaponType::All; }
    WeaponType wingMenType() const override { return WeaponType::All; }
    int32_t requiredTier() const override { return -1; }
    ElementType element() const override { return ElementType::None; }
    Faction faction() const override { return Faction::None; }
    int32_t GetChallengeComplete(int32_t, bool) const override { return 0; }
    void RegenerateChallenges() override {}

    virtual int32_t reachedWave() const { return 0; }
    virtual int32_t maxWave() const { return 0; }

    Snapshot GetSnapshot() const {
        Snapshot snapshot;
        snapshot.levelName = levelName();
        snapshot.levelMissionNumber = levelMissionNumber();
        snapshot.leader = leader();
        snapshot.wingMan1 = wingMan1();
        snapshot.wingMan2 = wingMan2();
        snapshot.reachedWave = reachedWave();
        snapshot.maxWave = maxWave();
        return snapshot;
    }
};

}  // namespace Kelvo
