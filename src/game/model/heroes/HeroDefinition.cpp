/*
 * Keeps the hero ids in one static list built on first use, and loads a definition by appending
 * the id to `folder`.
 */
#include "game/model/heroes/HeroDefinition.h"

#include "engine/scene/DefinitionAssets.h"

namespace Kelvo {

const std::vector<std::string>& HeroDefinition::allHeroIds() {
    static const std::vector<std::string> ids{"Penelope"};
    return ids;
}

Engine::Ref<HeroDefinition> HeroDefinition::Load(const std::string& heroId) {
    return Engine::DefinitionAssets::Load<HeroDefinition>(folder + heroId);
}

}  // namespace Kelvo

KELVO_REGISTER(Kelvo::HeroDefinition);
