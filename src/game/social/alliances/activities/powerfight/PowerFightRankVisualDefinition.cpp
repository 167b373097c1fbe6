#include "game/social/alliances/activities/powerfight/PowerFightRankVisualDefinition.h"

#include "engine/scene/DefinitionAssets.h"
#include "engine/scene/ResourceIndex.h"

namespace Kelvo {

KELVO_REGISTER(PowerFightRankVisualDefinition);

std::vector<Engine::Ref<PowerFightRankVisualDefinition>> PowerFightRankVisualDefinition::LoadAll() {
    std::vector<Engine::Ref<PowerFightRankVisualDefinition>> loaded;
    // The index sorts by file name, which is the presets' rank order.
    for (const std::string& path : Engine::ResourceIndex::List(kFolder))
        if (auto preset = Engine::DefinitionAssets::Load<PowerFightRankVisualDefinition>(path))
            loaded.push_back(std::move(preset));
    return loaded;
}

}  // namespace Kelvo
