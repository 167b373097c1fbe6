#pragma once
#include "engine/core/Type.h"
#include "framework/server/data/DataAccessObject.h"
#include "game/model/records/alliances/PlayerTitansDataRaw.h"

namespace Kelvo::Alliances {

/// The data model of the player's state against each titan rarity.
class TitansData : public Tarnwick::Core::DataAccessObject<TitansData, PlayerTitansDataRaw> {
public:
    static void Describe(Engine::Type<TitansData>& type) { type.Name("Kelvo::Alliances::TitansData"); }
};

}  // namespace Kelvo::Alliances
