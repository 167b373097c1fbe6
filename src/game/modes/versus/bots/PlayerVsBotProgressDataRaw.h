#pragma once
#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"

namespace Kelvo::PVP {

/// The kill times of a versus mission's fastest and slowest complete runs, in seconds from the match's start.
class MissionKillTimesRecord : public Engine::Object {
public:
    static void Describe(Engine::Type<MissionKillTimesRecord>& type) {
        type.Name("Kelvo::PVP::PlayerVsBotProgressDataRaw::MissionKillTimesRecord")
            .Field("version", &MissionKillTimesRecord::version)
            .Field("best", &MissionKillTimesRecord::best)
            .Field("worst", &MissionKillTimesRecord::worst);
    }
    Engine::Ref<MissionKillTimesRecord> CreateCopy() const {
        auto copy = Engine::New<MissionKillTimesRecord>();
        copy->version = version;
        copy->best = best;
        copy->worst = worst;
        return copy;
    }
    /// The version of the shipped series this record was measured against.
    int32_t version = 0;
    std::vector<float> best;
    std::vector<float> worst;
};

/// The kill times a versus bot replays, per versus mission.
class PlayerVsBotProgressDataRaw : public Engine::Object {
public:
    static void Describe(Engine::Type<PlayerVsBotProgressDataRaw>& type) {
        type.Name("Kelvo::PVP::PlayerVsBotProgressDataRaw")
            .Field("dataVersion", &PlayerVsBotProgressDataRaw::dataVersion)
            .Field("recordings", &PlayerVsBotProgressDataRaw::recordings);
    }
    uint32_t dataVersion = 0;
    std::map<int32_t, Engine::Ref<MissionKillTimesRecord>> recordings;
};

}  // namespace Kelvo::PVP
