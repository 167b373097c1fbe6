/*
 * Holds the player's power fight state as plain data: a pool number, a list of point submissions,
 * an optional result and a flag. Describe pairs text keys with members, and the submission class
 * has its own Describe because its objects sit behind references in the list.
 */
#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "game/model/records/alliances/AlliancePowerFightResultDataRaw.h"

namespace Kelvo::Alliances {

/// The player's state in the power fight between alliances.
class AlliancePowerFightDataRaw : public Engine::Object {
public:
    /// Points submitted to the power fight, with their time.
    class SubmittedPoints : public Engine::Object {
    public:
        static void Describe(Engine::Type<SubmittedPoints>& type) {
            // The name includes the enclosing class, matching the qualified name under which
            // AlliancesRecords.cpp registers this nested type.
            type.Name("Kelvo::Alliances::AlliancePowerFightDataRaw::SubmittedPoints")
                .IgnoreCase()
                .Field("timeStamp", &SubmittedPoints::timeStamp)
                .Field("points", &SubmittedPoints::points);
        }

        int64_t timeStamp = 0;
        int32_t points = 0;
    };

    static void Describe(Engine::Type<AlliancePowerFightDataRaw>& type) {
        type.Name("Kelvo::Alliances::AlliancePowerFightDataRaw")
            .IgnoreCase()
            .Field("pool", &AlliancePowerFightDataRaw::pool)
            .Field("submittedPoints", &AlliancePowerFightDataRaw::submittedPoints)
            .Field("result", &AlliancePowerFightDataRaw::result)
            .Field("missedSubmissionShown", &AlliancePowerFightDataRaw::missedSubmissionShown);
    }

    int32_t pool = 0;
    std::vector<Engine::Ref<Alliances::AlliancePowerFightDataRaw::SubmittedPoints>> submittedPoints;
    // Starts empty, unlike the plain numbers beside it, so test it before reaching into the
    // result.
    Engine::Ref<Alliances::AlliancePowerFightResultDataRaw> result;
    bool missedSubmissionShown = false;
};

}  // namespace Kelvo::Alliances
