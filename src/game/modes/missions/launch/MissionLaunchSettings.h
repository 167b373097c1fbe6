#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "game/model/records/core/Enums.h"
#include "game/modes/missions/launch/MissionLaunchHelper.h"
#include "game/modes/titans/ITitanMission.h"

namespace Kelvo {

/// What a developer asks of a test mission: the map, the squad, the enemies' mix and difficulty, and whether it
/// plays as an arena run, a titan fight or a versus match against a bot.
class MissionLaunchHelper::MissionLaunchSettings : public Engine::Object {
public:
    /// One element of the enemies' mix and its share.
    class EnemyProb : public Engine::Object {
    public:
        static void Describe(Engine::Type<EnemyProb>& type) {
            type.Name("Kelvo::MissionLaunchHelper::MissionLaunchSettings::EnemyProb")
                .Field("probability", &EnemyProb::probability)
                .Field("type", &EnemyProb::type);
        }
        EnemyProb() = default;
        EnemyProb(float share, ElementType element) : probability(share), type(element) {}
        float probability = 0;
        ElementType type = ElementType::None;
    };

    static void Describe(Engine::Type<MissionLaunchSettings>& type);

    /// The usual mix: mostly toxic walkers, then kinetic, then magnetic.
    void SetDefaultProbabilities();

    std::vector<Engine::Ref<EnemyProb>> probabilities;
    /// The map's scene, optionally followed by "-" and a lighting scenario.
    std::string scenePath;
    std::string scenarioName = "Day";
    int32_t missionNumber = 0;
    std::string leaderId;
    std::string wingman1Id;
    std::string wingman2Id;
    bool noEnemyIntroduction = false;

    bool isArena = false;
    int32_t arenaStartWave = 0;
    int32_t arenaMaxWave = 30;
    bool arenaShouldOverrideParameters = false;
    bool isHolidayArena = false;

    float zombiesHpCoef = 1;
    float zombiesDmgCoef = 1;
    float zombiesSpeedCoef = 1;
    float enemyMovementBonusFromPlayer = 0;

    bool isTitan = false;
    ElementType element = ElementType::None;
    TitanRarity rarity = TitanRarity::Normal;
    std::string heroIdWeakness = "Nolan";

    bool isPVP = false;
};

}  // namespace Kelvo
