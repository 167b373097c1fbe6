#pragma once
#include <vector>

#include "engine/core/Event.h"
#include "engine/tasks/Task.h"
#include "framework/core/scenes/GameManager.h"

namespace Tarnwick::Core {
class GUIDialog;
class GUIMenu;
class GUIModule;
template <class T>
class GUIReference;
}  // namespace Tarnwick::Core

namespace Kelvo {

class Hero;
class HeroDetailDialog;
class HeroEvolvedEvent;
class HeroManager;
class ShortcutLocationManager;

/// Brings up a hero's detail dialog over the reward presentations, which stay open beneath it, and raises
/// `HeroEvolved` once an evolve's celebration is up, so that those presentations redraw their cards.
class HeroEvolveManager : public Tarnwick::Core::GameManager {
public:
    static void Describe(Engine::Type<HeroEvolveManager>& type) {
        type.Name("Kelvo::HeroEvolveManager").Base<Tarnwick::Core::GameManager>();
    }
    void Construct(Engine::Ref<Tarnwick::Core::GUIModule> guiModule, Engine::Ref<HeroManager> heroManager,
                   Engine::Optional<Engine::Ref<ShortcutLocationManager>> shortcutLocationManager,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu);
    Engine::Task<> InitAsync() override;

    void ShowHeroDetails(Engine::Ref<Hero> hero) { ShowHeroDetailsAsync(std::move(hero)).Forget(); }
    /// The visible dialogs that bringing up the details hides: all but the reward presentations.
    std::vector<Engine::Ref<Tarnwick::Core::GUIDialog>> GetDialogsToHide() const;

    Engine::Event<> HeroEvolved;

private:
    Engine::Task<> ShowHeroDetailsAsync(Engine::Ref<Hero> hero);
    void OnHeroEvolved(const Engine::Ref<HeroEvolvedEvent>& event);
    Engine::Task<> RaiseWhenDialogsIdle();

    Engine::Ref<Tarnwick::Core::GUIModule> m_GuiModule;
    Engine::Ref<HeroManager> m_HeroManager;
    Engine::Ref<ShortcutLocationManager> m_ShortcutLocationManager;
    Engine::Ref<Tarnwick::Core::GUIReference<HeroDetailDialog>> m_HeroDetailDialog;
};

}  // namespace Kelvo
