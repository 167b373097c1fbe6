#pragma once
#include "engine/core/Event.h"
#include "engine/tasks/Task.h"
#include "framework/core/scenes/GameManager.h"

namespace Tarnwick::Core {
class GUIMenu;
class GUIModule;
template <class T>
class GUIReference;
}  // namespace Tarnwick::Core

namespace Kelvo {

class Hero;
class HeroManager;
class HeroUnlockDialog;
class HeroUnlockedEvent;

/// The one way every screen unlocks a hero: it fetches what the hero's screens show, opens the celebration and
/// has the model spend the cards. Once the celebration is up it raises `HeroUnlocked`, so that the windows below
/// redraw.
class HeroUnlockManager : public Tarnwick::Core::GameManager {
public:
    static void Describe(Engine::Type<HeroUnlockManager>& type) {
        type.Name("Kelvo::HeroUnlockManager").Base<Tarnwick::Core::GameManager>();
    }
    void Construct(Engine::Ref<Tarnwick::Core::GUIModule> guiModule, Engine::Ref<HeroManager> heroManager,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu);
    Engine::Task<> InitAsync() override;

    /// True when the unlock was carried out.
    Engine::Task<bool> UnlockHero(Engine::Ref<Hero> hero);

    Engine::Event<> HeroUnlocked;

private:
    void OnHeroUnlocked(const Engine::Ref<HeroUnlockedEvent>& event);
    Engine::Task<> RaiseWhenDialogsIdle();

    Engine::Ref<Tarnwick::Core::GUIModule> m_GuiModule;
    Engine::Ref<HeroManager> m_HeroManager;
    Engine::Ref<Tarnwick::Core::GUIReference<HeroUnlockDialog>> m_HeroUnlockDialog;
};

}  // namespace Kelvo
