#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"

namespace Kelvo {

/// The hero cards the player holds, by card id.
class CardsDataRaw : public Engine::Object {
public:
    static void Describe(Engine::Type<CardsDataRaw>& type) {
        type.Name("Kelvo::CardsDataRaw").IgnoreCase().Field("cards", &CardsDataRaw::cards);
    }

    std::map<std::string, int32_t> cards;
};

}  // namespace Kelvo
