#include "game/menu/heroes/evolve/HeroEvolveManager.h"

#include "game/model/heroes/Hero.h"

namespace Kelvo {

KELVO_REGISTER(HeroEvolveManager);

void HeroEvolveManager::ShowHeroDetails(Engine::Ref<Hero>) {}

}  // namespace Kelvo
