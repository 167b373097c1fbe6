#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"

namespace Kelvo {

/// The player's profile: level, experience and display name.
class PlayerDetailDataRaw : public Engine::Object {
public:
    static void Describe(Engine::Type<PlayerDetailDataRaw>& type) {
        type.Name("Kelvo::PlayerDetailDataRaw")
            .IgnoreCase()
            .Field("level", &PlayerDetailDataRaw::levelIndex)
            .Field("levelXp", &PlayerDetailDataRaw::levelXp)
            .Field("playerName", &PlayerDetailDataRaw::playerName)
            .Field("changeNameCount", &PlayerDetailDataRaw::changeNameCount);
    }

    /// Player level, 0-based (level number = index + 1).

    int32_t levelIndex = 0;
    int64_t levelXp = 0;
    std::string playerName;
    int32_t changeNameCount = 0;
};

}  // namespace Kelvo
