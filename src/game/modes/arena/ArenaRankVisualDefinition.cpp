#include "game/modes/arena/ArenaRankVisualDefinition.h"

#include "engine/scene/DefinitionAssets.h"
#include "engine/scene/ResourceIndex.h"

namespace Kelvo {

KELVO_REGISTER(ArenaRankVisualDefinition);

const std::vector<Engine::Ref<ArenaRankVisualDefinition>>& ArenaRankVisualDefinition::All() {
    static const std::vector<Engine::Ref<ArenaRankVisualDefinition>> presets = [] {
        std::vector<Engine::Ref<ArenaRankVisualDefinition>> loaded;
        // The index sorts by file name, which is the presets' rank order.
        for (const std::string& path : Engine::ResourceIndex::List(kFolder))
            if (auto preset = Engine::DefinitionAssets::Load<ArenaRankVisualDefinition>(path))
                loaded.push_back(std::move(preset));
        return loaded;
    }();
    return presets;
}

Engine::Ref<ArenaRankVisualDefinition> ArenaRankVisualDefinition::ForBand(size_t index) {
    const auto& presets = All();
    if (presets.empty()) return {};
    return presets[std::min(index, presets.size() - 1)];
}

}  // namespace Kelvo
