#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "game/model/records/core/Enums.h"

namespace Kelvo {

class Challenge;
class Hero;

/// A playable mission of any mode, as the mission starter, the runtime, the dialogs and the end screens read it.
class IMission {
public:
    using EnemyProbability = std::pair<float, ElementType>;

    virtual ~IMission() = default;

    /// The catalogue keys of what the mission needs on the device.
    virtual std::vector<std::string> CollectAssets() const = 0;

    /// The map scene, also the name of its metadata entry.
    virtual std::string levelName() const = 0;
    /// The lighting scenario loaded with the map, or empty for the map's own "-Day".
    virtual std::string scenarioName() const = 0;
    /// The mission's number inside its map.
    virtual int32_t levelMissionNumber() const = 0;
    virtual std::string missionName() const = 0;
    virtual MissionTargetType missionTargetType() const = 0;
    virtual std::string missionDescription() const = 0;
    virtual Engine::Ref<Hero> leader() const = 0;
    /// None when the squad has no first wingman.
    virtual Engine::Ref<Hero> wingMan1() const = 0;
    virtual Engine::Ref<Hero> wingMan2() const = 0;
    /// The enemies' elements with their shares.
    virtual std::vector<EnemyProbability> enemyProbabilities() const = 0;
    virtual float enemyHpCoefficient() const = 0;
    virtual float enemyDamageCoefficient() const = 0;
    virtual float enemyMovementSpeedCoefficient() const = 0;
    virtual float enemyMovementBonusFromPlayer() const = 0;
    /// Seconds, or none for no limit.
    virtual std::optional<float> timeLimit() const = 0;
    virtual bool hasChallenges() const = 0;
    virtual std::vector<Engine::Ref<Challenge>> missionChallenges() const = 0;
    /// Whether the map may load it yet.
    virtual bool isReady() const = 0;
    virtual bool isBoss() const = 0;
    virtual bool swapUnIntroducedEnemies() const = 0;
    /// Weapon kinds allowed for the leader, as flags.
    virtual WeaponType leaderType() const = 0;
    virtual WeaponType wingMenType() const = 0;
    /// The lowest hero tier, or -1 for any.
    virtual int32_t requiredTier() const = 0;
    virtual ElementType element() const = 0;
    /// The required faction, or `Faction::None`.
    virtual Faction faction() const = 0;
    /// 1 when the challenge has been completed.
    virtual int32_t GetChallengeComplete(int32_t challengeIndex, bool isHard) const = 0;
    virtual void RegenerateChallenges() = 0;
};

/// A mission whose enemy coefficients change while it runs (arenas, titans).
class IDynamicDifficultyMission : public IMission {
public:
    using IMission::enemyDamageCoefficient;
    using IMission::enemyHpCoefficient;
    using IMission::enemyMovementSpeedCoefficient;
    virtual void enemyHpCoefficient(float value) = 0;
    virtual void enemyDamageCoefficient(float value) = 0;
    virtual void enemyMovementSpeedCoefficient(float value) = 0;
};

}  // namespace Kelvo
