/*
 * Builds the detailed view of a member by instantiating the framework's detail template with the
 * game's own player record, then adding heroes and a total power. The header of that player record
 * is included for the template argument.
 */
#pragma once
#include <cstdint>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "framework/server/alliance/AllianceRecords.h"
#include "game/model/records/alliances/KelvoAlliancePlayerDataRaw.h"
#include "game/model/records/progression/HeroesDataRaw.h"

namespace Kelvo::Alliances {

/// An alliance member as shown to the others, with the member's heroes.
class KelvoAlliancePlayerDetailDataRaw
    : public Tarnwick::Core::AlliancePlayerDetailDataRaw<KelvoAlliancePlayerDataRaw> {
public:
    static void Describe(Engine::Type<KelvoAlliancePlayerDetailDataRaw>& type) {
        // Base must name the same template instantiation that the class derives from; change both
        // together.
        type.Name("Kelvo::Alliances::KelvoAlliancePlayerDetailDataRaw")
            .Base<Tarnwick::Core::AlliancePlayerDetailDataRaw<KelvoAlliancePlayerDataRaw>>()
            .IgnoreCase()
            .Field("heroes", &KelvoAlliancePlayerDetailDataRaw::heroes)
            .Field("totalPower", &KelvoAlliancePlayerDetailDataRaw::totalPower);
    }

    // Empty until heroes are filled in, whereas totalPower is a separate stored number and is not
    // computed from them here.
    Engine::Ref<HeroesDataRaw> heroes;
    int32_t totalPower = 0;
};

}  // namespace Kelvo::Alliances
