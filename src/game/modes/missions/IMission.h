#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "game/model/records/core/Enums.h"

namespace Kelvo {

class Hero;

/// A playable mission: its squad and where it is played.
// TODO(mission): the mission model adds its element, weapon-type flags, enemies and challenges.
class IMission {
public:
    virtual ~IMission() = default;
    virtual Engine::Ref<Hero> leader() const = 0;
    /// None when the squad has no first wingman.
    virtual Engine::Ref<Hero> wingMan1() const = 0;
    virtual Engine::Ref<Hero> wingMan2() const = 0;
    virtual std::string levelName() const = 0;
    virtual int32_t levelMissionNumber() const = 0;
    /// Whether the mission has everything it needs to be played; the map waits for it.
    virtual bool isReady() const { return true; }
    /// The lighting scenario of the map, "<scene>-<mood>"; empty for the map's own.
    virtual std::string scenarioName() const { return {}; }
    virtual float enemyHpCoefficient() const { return 1; }
    virtual float enemyDamageCoefficient() const { return 1; }
    virtual float enemyMovementSpeedCoefficient() const { return 1; }
    virtual float enemyMovementBonusFromPlayer() const { return 1; }
    /// Pairs of probability and element for the spawned enemies; none leaves every enemy toxic.
    virtual std::optional<std::vector<std::pair<float, ElementType>>> enemyProbabilities() const { return {}; }
    virtual bool swapUnIntroducedEnemies() const { return false; }
    /// Overrides the mission timer's duration, in seconds.
    virtual std::optional<float> timeLimit() const { return {}; }
};

}  // namespace Kelvo
