/*
 * Picks the preset asset of a rank band by its number and loads it from the folder of looks.
 */
#include "game/menu/events/RegularEventRankVisualDefinition.h"

#include <algorithm>

#include "engine/scene/DefinitionAssets.h"

namespace Kelvo {

KELVO_REGISTER(RegularEventRankVisualDefinition);

Engine::Ref<RegularEventRankVisualDefinition> RegularEventRankVisualDefinition::GetDefinition(int32_t rankIndex) {
    // Band 9 gives look 5, band -1 look 0.
    const int32_t look = std::clamp(rankIndex, 0, kLooks - 1);
    return Engine::DefinitionAssets::Load<RegularEventRankVisualDefinition>(kFolder + std::to_string(look));
}

}  // namespace Kelvo
