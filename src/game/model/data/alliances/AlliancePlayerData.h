#pragma once
#include "engine/core/Type.h"
#include "framework/server/data/DataAccessObject.h"
#include "game/model/records/alliances/KelvoAlliancePlayerDataRaw.h"

namespace Kelvo::Alliances {

/// The data model of the player's alliance membership with the alliance store, titans and tasks.
class AlliancePlayerData : public Tarnwick::Core::DataAccessObject<AlliancePlayerData, KelvoAlliancePlayerDataRaw> {
public:
    static void Describe(Engine::Type<AlliancePlayerData>& type) { type.Name("Kelvo::Alliances::AlliancePlayerData"); }
};

}  // namespace Kelvo::Alliances
