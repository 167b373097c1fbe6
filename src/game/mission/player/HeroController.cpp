/*
 * Joins a hero's record to the body that fights for him, answering queries from the bound hero,
 * the ability controller and the health component found in Awake.
 */
#include "game/mission/player/HeroController.h"

#include "engine/scene/GameObject.h"
#include "game/mission/abilities/AbilityController.h"
#include "game/mission/enemies/DestroyableObject.h"
#include "game/model/heroes/Hero.h"

namespace Kelvo {

KELVO_REGISTER(HeroController);

void HeroController::Describe(Engine::Type<HeroController>& type) {
    type.Name("Kelvo::HeroController")
        .Base<Engine::Component>()
        .Interface<IIngameHero>()
        .Interface<IElementEntity>()
        .Interface<IGameEntity>()
        .Field("abilityController", &HeroController::m_AbilityController);
}

void HeroController::SetupHero(Engine::Ref<Hero> hero) { m_Hero = std::move(hero); }

Engine::Ref<Hero> HeroController::hero() const { return m_Hero; }

// Read afresh from the controller at each call, so a replaced ability shows at once.
Engine::Ref<AbstractAbility> HeroController::ability() const {
    return m_AbilityController ? m_AbilityController->usedAbility : nullptr;
}

Engine::Ref<DestroyableObject> HeroController::destroyableObject() const { return m_DestroyableObject; }

// A subclass that overrides Awake must call this one, or destroyableObject() stays null.
void HeroController::Awake() { m_DestroyableObject = GetComponent<DestroyableObject>(); }

}  // namespace Kelvo
