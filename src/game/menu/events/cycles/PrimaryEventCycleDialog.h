/*
 * Declares the dialog together with the small list algorithm that spreads new heroes through its
 * grid. The shared state is the cached cycle and the hero list: Initialize fills both, the text
 * helpers read the cycle, and the grid callbacks read the list. The template sits in the header
 * because its body must be visible wherever it is instantiated.
 */
#pragma once
#include <algorithm>
#include <cstddef>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/gui/references/GUIReference.h"
#include "framework/gui/windows/GUIDialog.h"
#include "game/menu/chrome/CountdownText.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class GUIMenu;
class GUIPooledGrid;
class GuiPool;
}  // namespace Tarnwick::Core

namespace Kelvo {

class CrateInfoDialog;
class CratesManager;
class DialogCache;
class EventCycleManager;
class EventFactionPresentationGui;
class EventsScreen;
class Hero;
class HeroManager;
class HeroUpgradeScreen;
class PrimaryEventCycle;
class StoreDialog;
class UseSpecialDialog;
class Wallet;

/// The faction month: its title and time left, its new heroes shown large, what the month offers, a grid of the
/// faction's heroes, and four hints leading to the events, the month's token, its store and its crate. The first
/// show in a cycle marks the cycle seen.
class PrimaryEventCycleDialog : public Tarnwick::Core::GUIDialog {
public:
    static void Describe(Engine::Type<PrimaryEventCycleDialog>& type);
    void Construct(Engine::Optional<Engine::Ref<EventCycleManager>> eventCycleManager,
                   Engine::Optional<Engine::Ref<HeroManager>> heroManager,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool,
                   Engine::Optional<Engine::Ref<DialogCache>> dialogCache,
                   Engine::Optional<Engine::Ref<CratesManager>> cratesManager,
                   Engine::Optional<Engine::Ref<Wallet>> wallet,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu);

    /// New heroes go to places 0, 2, 4, ... among the others, in their order; those beyond the end follow last.
    template <class T>
    static std::vector<T> InterleaveNewHeroes(const std::vector<T>& newHeroes, std::vector<T> others) {
        // Place 2 * i leaves one other hero between two new ones; the limit to the current size
        // keeps the position within the list. With new A, B, C and the single other x, the steps
        // give A x, then A x B, then A x B C. Size and begin() are read again on each pass,
        // because every insert grows the list and may move its storage.
        for (size_t i = 0; i < newHeroes.size(); ++i)
            others.insert(others.begin() + static_cast<std::ptrdiff_t>(std::min(2 * i, others.size())), newHeroes[i]);
        return others;
    }

    void OnButtonHint1Clicked();
    void OnButtonHint2Clicked();
    void OnButtonHint3Clicked();
    void OnButtonHint4Clicked();
    void OnHeroClicked(const Engine::Ref<Hero>& hero);

protected:
    void FirstInitialize() override;
    void Initialize() override;
    void OnDisable() override;
    // The back action takes the same path as the close button.
    void OnBack() override { OnCloseClicked(); }
    void OnDestroy() override;

private:
    void Update() override;
    // Initialize passes forced as true, Update passes false.
    void UpdateTime(int32_t seconds, bool forced);
    void UpdateTopHints();
    void CreateHeroData();
    void UpdateBottomHints();
    // Hands the grid a rented row for an index into m_Heroes, and FreeItem gives that row back to
    // the pool.
    Engine::Ref<Engine::GameObject> GetItem(int index);
    void FreeItem(const Engine::Ref<Engine::GameObject>& item);
    void OnCloseClicked();
    void SwitchTo(const Engine::Ref<Tarnwick::Core::GUIDialog>& dialog);

    Engine::Ref<Engine::Text> m_Title;
    Engine::Ref<Engine::Text> m_TimeText;
    Engine::Ref<EventFactionPresentationGui> m_EventFactionPresentationGui;
    Engine::Ref<Engine::Text> m_TopHint1;
    Engine::Ref<Engine::Text> m_TopHint2;
    Engine::Ref<Engine::Text> m_TopHint3;
    Engine::Ref<Tarnwick::Core::GUIPooledGrid> m_PooledGrid;
    Engine::Ref<Engine::Text> m_BottomHint1;
    Engine::Ref<Engine::Text> m_BottomHint2;
    Engine::Ref<Engine::Text> m_BottomHint3;
    Engine::Ref<Engine::Text> m_BottomHint4;
    Engine::Ref<Engine::Button> m_ButtonHint1;
    Engine::Ref<Engine::Button> m_ButtonHint2;
    Engine::Ref<Engine::Button> m_ButtonHint3;
    Engine::Ref<Engine::Button> m_ButtonHint4;
    Engine::Ref<Engine::Image> m_FactionIconHint2;
    Engine::Ref<Engine::Image> m_FactionIconHint3;
    Engine::Ref<Engine::Image> m_FactionIconHint4;
    Engine::Ref<Engine::Button> m_CloseButton;

    // This and the collaborators after it come from optional arguments and may be null, so the
    // methods test them before use.
    Engine::Ref<EventCycleManager> m_EventCycleManager;
    Engine::Ref<HeroManager> m_HeroManager;
    Engine::Ref<Tarnwick::Core::GuiPool> m_Pool;
    Engine::Ref<DialogCache> m_DialogCache;
    Engine::Ref<CratesManager> m_CratesManager;
    Engine::Ref<Wallet> m_Wallet;
    // This reference and the four below are resolved with Value() at the moment of a click, not
    // when the dialog is built.
    Engine::Ref<Tarnwick::Core::GUIReference<HeroUpgradeScreen>> m_HeroUpgradeScreen;
    Engine::Ref<Tarnwick::Core::GUIReference<EventsScreen>> m_EventsScreen;
    Engine::Ref<Tarnwick::Core::GUIReference<CrateInfoDialog>> m_CrateInfoDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<StoreDialog>> m_StoreDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<UseSpecialDialog>> m_UseSpecialDialog;

    // Refreshed by each Initialize and null when no cycle is active. UpdateTopHints,
    // CreateHeroData and UpdateBottomHints dereference it without a test, so they may run only
    // after the check in Initialize.
    Engine::Ref<PrimaryEventCycle> m_PrimaryCycle;
    CountdownText m_EndTime;
    // The position in this list is the grid's row index, so the list must not be reordered while
    // the grid is showing rows.
    std::vector<Engine::Ref<Hero>> m_Heroes;
};

}  // namespace Kelvo
