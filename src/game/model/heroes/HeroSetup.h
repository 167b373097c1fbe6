#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"

namespace Kelvo {

class HeroDefinition;
class HeroesConfigRow;
class HeroesData;
class HeroLevelConfig;
class HeroTierConfig;

/// The values a new hero is made from besides its services: its row, the shared tables, its look and the player's
/// records. Handed to the container as the explicit argument of `Hero::Construct`.
class HeroSetup : public Engine::Object {
public:
    static void Describe(Engine::Type<HeroSetup>& type) { type.Name("Kelvo::HeroSetup"); }

    std::string heroId;
    int32_t number = 0;
    Engine::Ref<HeroesConfigRow> row;
    Engine::Ref<HeroTierConfig> tierConfig;
    Engine::Ref<HeroLevelConfig> levelConfig;
    Engine::Ref<HeroDefinition> definition;
    Engine::Ref<HeroesData> data;
};

}  // namespace Kelvo
