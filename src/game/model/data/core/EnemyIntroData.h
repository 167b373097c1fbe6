#pragma once
#include "engine/core/Type.h"
#include "framework/server/data/DataAccessObject.h"
#include "game/model/records/core/EnemyIntroDataRaw.h"

namespace Kelvo {

/// The data model of the player's record: the enemies already introduced to the player.
class EnemyIntroData : public Tarnwick::Core::DataAccessObject<EnemyIntroData, EnemyIntroDataRaw> {
public:
    static void Describe(Engine::Type<EnemyIntroData>& type) { type.Name("Kelvo::EnemyIntroData"); }
};

}  // namespace Kelvo
