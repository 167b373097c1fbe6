#pragma once
#include "engine/core/Type.h"
#include "framework/server/data/DataAccessObject.h"
#include "game/model/records/progression/HeroesDataRaw.h"

namespace Kelvo {

/// The data model of the player's heroes by hero id.
class HeroesData : public Tarnwick::Core::DataAccessObject<HeroesData, HeroesDataRaw> {
public:
    static void Describe(Engine::Type<HeroesData>& type) { type.Name("Kelvo::HeroesData"); }
};

}  // namespace Kelvo
