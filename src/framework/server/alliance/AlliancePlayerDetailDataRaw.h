#pragma once
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"

namespace Tarnwick::Core {

/// An alliance member as others see it: the member's record and player id.
template <class T>
class AlliancePlayerDetailDataRaw : public Engine::Object {
public:
    static void Describe(Engine::Type<AlliancePlayerDetailDataRaw>& type) {
        type.Field("alliancePlayerData", &AlliancePlayerDetailDataRaw::alliancePlayerData)
            .Field("playerId", &AlliancePlayerDetailDataRaw::playerId);
    }

    Engine::Ref<T> alliancePlayerData;
    std::string playerId;
};

}  // namespace Tarnwick::Core
