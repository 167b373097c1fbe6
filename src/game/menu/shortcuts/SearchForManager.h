#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "framework/core/scenes/GameManager.h"

namespace Tarnwick::Core {
class GUIDialog;
class GUIMenu;
class GUIModule;
template <class T>
class GUIReference;
}  // namespace Tarnwick::Core

namespace Kelvo {

class DialogCache;
class FindCatalystCardDialog;
class FindHeroCardDialog;
class FindItemCardDialog;
class Hero;
class HeroDetailDialog;
class HeroManager;
class ItemDetailDialog;
class Menu;
class ProfileDialog;
class ChangePortraitDialog;
class ShortcutLocationManager;

/// The way back of a card search: the hero screen and the dialogs that stood open when it began. It ends the
/// search when the goal is reached, and otherwise shows the find-card dialog again.
class SearchForManager : public Tarnwick::Core::GameManager {
public:
    static void Describe(Engine::Type<SearchForManager>& type) {
        type.Name("Kelvo::SearchForManager").Base<Tarnwick::Core::GameManager>();
    }
    void Construct(Engine::Ref<DialogCache> dialogCache, Engine::Ref<Tarnwick::Core::GUIModule> guiModule,
                   Engine::Ref<HeroManager> heroManager, Engine::Ref<ShortcutLocationManager> shortcutLocationManager,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu);

    /// Does nothing without a running search.
    void OpenSearchingScreen();

private:
    using Dialogs = std::vector<Engine::Ref<Tarnwick::Core::GUIDialog>>;

    /// The hero of the search as the roster holds it now: a player-data load builds every hero anew.
    Engine::Ref<Hero> CurrentHero(const Engine::Ref<Hero>& searched) const;
    void ShowHeroScreen(const Engine::Ref<Hero>& hero);
    /// The hero detail dialog set to a tab, as the list to show; empty while it cannot load.
    Dialogs HeroDetailOnTab(int tabIndex) const;
    void OpenForHeroCard(const Engine::Ref<Hero>& hero);
    /// The screen the search began on, with the profile and its portrait choice over it.
    Dialogs ReturnToProfile(const Engine::Ref<Hero>& hero);
    void OpenForItemCard(const Engine::Ref<Hero>& hero, const std::string& slotId);
    void OpenForCatalystCard(const Engine::Ref<Hero>& hero);
    /// Ends the search when the goal is reached, else adds the find-card dialog; then hides and shows.
    template <class FindDialog>
    void Finish(bool reached, Dialogs toShow, const Engine::Ref<Tarnwick::Core::GUIReference<FindDialog>>& dialog);

    Engine::Ref<DialogCache> m_DialogCache;
    Engine::Ref<Tarnwick::Core::GUIModule> m_GuiModule;
    Engine::Ref<HeroManager> m_HeroManager;
    Engine::Ref<ShortcutLocationManager> m_ShortcutLocationManager;
    Engine::Ref<Menu> m_Menu;
    Engine::Ref<Tarnwick::Core::GUIReference<FindCatalystCardDialog>> m_FindCatalystCardDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<FindHeroCardDialog>> m_FindHeroCardDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<FindItemCardDialog>> m_FindItemCardDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<HeroDetailDialog>> m_HeroDetailDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<ItemDetailDialog>> m_ItemDetailDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<ProfileDialog>> m_ProfileDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<ChangePortraitDialog>> m_ChangePortraitDialog;
};

}  // namespace Kelvo
