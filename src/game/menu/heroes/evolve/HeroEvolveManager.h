#pragma once
#include "engine/core/Event.h"
#include "framework/core/scenes/GameManager.h"

namespace Kelvo {

class Hero;

/// Brings up a hero's detail dialog over the reward presentations, and tells them once the dialogs are idle after
/// an evolve, so that they redraw their cards.
// TODO(heroes): the hero detail dialog and the evolve; until then nothing opens and the event never fires.
class HeroEvolveManager : public Tarnwick::Core::GameManager {
public:
    static void Describe(Engine::Type<HeroEvolveManager>& type) {
        type.Name("Kelvo::HeroEvolveManager").Base<Tarnwick::Core::GameManager>();
    }

    void ShowHeroDetails(Engine::Ref<Hero> hero);

    Engine::Event<> HeroEvolved;
};

}  // namespace Kelvo
