#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Type.h"
#include "game/model/parsing/ConfigEnums.h"

namespace Kelvo {

/// The figures of one titan fight, published just before the fight ends: the hearts it broke go to the server,
/// the rest to the end screen and the reports.
class TitanGameData : public Engine::Object {
public:
    static void Describe(Engine::Type<TitanGameData>& type) { type.Name("Kelvo::TitanGameData"); }

    Alliances::TitanRarity titanRarity = Alliances::TitanRarity::Normal;
    /// Seconds of scaled game time from the fight's start to just before its end.
    double time = 0;
    double titanDamage = 0;
    int32_t heartsLost = 0;
    int32_t startHearts = 0;
    int32_t maxHearts = 0;
    int32_t missionLevel = 0;
    Alliances::TitanType titanType = Alliances::TitanType::None;
    float maxHP = 0;
    std::string missionId;
};

}  // namespace Kelvo
