#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"

namespace Kelvo {

/// The nanobots the player holds, by nanobot id.
class NanoBotsDataRaw : public Engine::Object {
public:
    static void Describe(Engine::Type<NanoBotsDataRaw>& type) {
        type.Name("Kelvo::NanoBotsDataRaw").IgnoreCase().Field("nanoBots", &NanoBotsDataRaw::nanoBots);
    }

    std::map<std::string, int32_t> nanoBots;
};

}  // namespace Kelvo
