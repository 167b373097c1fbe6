#include "game/menu/heroes/unlock/HeroUnlockManager.h"

#include "game/model/heroes/Hero.h"

namespace Kelvo {

KELVO_REGISTER(HeroUnlockManager);

Engine::Task<bool> HeroUnlockManager::UnlockHero(Engine::Ref<Hero>) { co_return false; }

}  // namespace Kelvo
