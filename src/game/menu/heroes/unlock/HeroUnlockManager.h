#pragma once
#include "engine/core/Event.h"
#include "engine/tasks/Task.h"
#include "framework/core/scenes/GameManager.h"

namespace Kelvo {

class Hero;

/// Unlocks a hero from its cards with the unlock celebration, and tells the open reward presentations once the
/// dialogs are idle again.
// TODO(heroes): the unlock itself and its celebration; until then no hero is unlocked here and the event never fires.
class HeroUnlockManager : public Tarnwick::Core::GameManager {
public:
    static void Describe(Engine::Type<HeroUnlockManager>& type) {
        type.Name("Kelvo::HeroUnlockManager").Base<Tarnwick::Core::GameManager>();
    }

    /// True when the unlock was carried out.
    Engine::Task<bool> UnlockHero(Engine::Ref<Hero> hero);

    Engine::Event<> HeroUnlocked;
};

}  // namespace Kelvo
