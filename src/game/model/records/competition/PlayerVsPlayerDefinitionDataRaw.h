#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Type.h"

namespace Kelvo::PVP {

/// The current versus season as the server defines it.
// TODO(versus): the versus feature reads the season's brackets, rewards and store from here.
class PlayerVsPlayerDefinitionDataRaw : public Engine::Object {
public:
    static void Describe(Engine::Type<PlayerVsPlayerDefinitionDataRaw>& type) {
        type.Name("Kelvo::PVP::PlayerVsPlayerDefinitionDataRaw")
            .IgnoreCase()
            .Field("id", &PlayerVsPlayerDefinitionDataRaw::id)
            .Field("endTime", &PlayerVsPlayerDefinitionDataRaw::endTime);
    }
    std::string id;
    int64_t endTime = 0;
};

}  // namespace Kelvo::PVP
