/*
 * Adds level, VIP level, name, power and a hero id of the applicant to the framework's join
 * request. The values are copies held in the request itself, so no separate player record is
 * referenced.
 */
#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Type.h"
#include "framework/server/alliance/AllianceRecords.h"

namespace Kelvo::Alliances {

/// A join request with its applicant as the alliance's officers see it.
class KelvoJoinAllianceRequestDataRaw : public Tarnwick::Core::JoinAllianceRequestDataRaw {
public:
    static void Describe(Engine::Type<KelvoJoinAllianceRequestDataRaw>& type) {
        // Unlike the member records, this description does not call IgnoreCase itself, so treat
        // the spelling of its keys as exact.
        type.Name("Kelvo::Alliances::KelvoJoinAllianceRequestDataRaw")
            .Base<Tarnwick::Core::JoinAllianceRequestDataRaw>()
            .Field("playerLevel", &KelvoJoinAllianceRequestDataRaw::playerLevel)
            .Field("vipLevel", &KelvoJoinAllianceRequestDataRaw::vipLevel)
            .Field("playerName", &KelvoJoinAllianceRequestDataRaw::playerName)
            .Field("heroPower", &KelvoJoinAllianceRequestDataRaw::heroPower)
            .Field("heroId", &KelvoJoinAllianceRequestDataRaw::heroId);
    }

    int32_t playerLevel = 0;
    int32_t vipLevel = 0;
    std::string playerName;
    int32_t heroPower = 0;
    std::string heroId;
};

}  // namespace Kelvo::Alliances
