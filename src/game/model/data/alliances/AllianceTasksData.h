#pragma once
#include "engine/core/Type.h"
#include "framework/server/data/DataAccessObject.h"
#include "game/model/records/alliances/PlayerAllianceTasksDataRaw.h"

namespace Kelvo::Alliances {

/// The data model of the player's alliance tasks and the claims of their tiers.
class AllianceTasksData : public Tarnwick::Core::DataAccessObject<AllianceTasksData, PlayerAllianceTasksDataRaw> {
public:
    static void Describe(Engine::Type<AllianceTasksData>& type) { type.Name("Kelvo::Alliances::AllianceTasksData"); }
};

}  // namespace Kelvo::Alliances
