#pragma once
#include <optional>
#include <string>
#include <vector>

#include "game/modes/missions/IMission.h"

namespace Kelvo {

/// The answers of a mission that carries little of its own: its map, a player target, no enemy mix, no time limit
/// and no challenges, with neutral coefficients. A mission overrides what its definition gives it (an arena run its
/// bracket's waves and the heroes its day asks for, a titan its titan).
template <class TBase = IMission>
class NeutralMissionOf : public TBase {
public:
    using TBase::enemyDamageCoefficient;
    using TBase::enemyHpCoefficient;
    using TBase::enemyMovementSpeedCoefficient;
    std::vector<std::string> CollectAssets() const override { return {this->levelName()}; }
    std::string scenarioName() const override { return {}; }
    std::string missionName() const override { return {}; }
    MissionTargetType missionTargetType() const override { return MissionTargetType::Player; }
    std::string missionDescription() const override { return {}; }
    std::vector<IMission::EnemyProbability> enemyProbabilities() const override { return {}; }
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
};

using NeutralMission = NeutralMissionOf<>;

}  // namespace Kelvo
