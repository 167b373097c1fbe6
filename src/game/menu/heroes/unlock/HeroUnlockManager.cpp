/*
 * Carries an unlock from the button press to the redraw. `UnlockHero` checks the hero, fetches its
 * assets, opens the celebration and then has the hero unlock itself. The event for an unlocked
 * hero comes back through `OnHeroUnlocked`, which waits for the dialogs to settle before raising
 * `HeroUnlocked`; silent unlocks stop there.
 */
#include "game/menu/heroes/unlock/HeroUnlockManager.h"

#include "engine/core/Log.h"
#include "engine/tasks/Wait.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/references/GUIReference.h"
#include "game/menu/heroes/unlock/HeroUnlockDialog.h"
#include "game/model/heroes/Hero.h"
#include "game/model/heroes/HeroManager.h"
#include "game/start/events/HeroUpgradeEvents.h"

namespace Kelvo {

KELVO_REGISTER(HeroUnlockManager);

void HeroUnlockManager::Construct(Engine::Ref<Tarnwick::Core::GUIModule> guiModule,
                                  Engine::Ref<HeroManager> heroManager,
                                  Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu) {
    m_GuiModule = std::move(guiModule);
    m_HeroManager = std::move(heroManager);
    if (menu.value) m_HeroUnlockDialog = menu.value->Reference<HeroUnlockDialog>();
}

Engine::Task<> HeroUnlockManager::InitAsync() {
    disposables().Add(eventAggregator().Subscribe<HeroUnlockedEvent>(this, &HeroUnlockManager::OnHeroUnlocked));
    co_return;
}

Engine::Task<bool> HeroUnlockManager::UnlockHero(Engine::Ref<Hero> hero) {
    if (!hero || !hero->canBeUnlocked()) co_return false;
    if (!co_await hero->PreDownloadGuiAssets()) co_return false;
    // Another press may have unlocked the hero while its pictures were on their way; its cards are spent.
    if (!hero->canBeUnlocked()) co_return false;
    // Must come before the dialog opens, as the dialog takes its hero from the hero manager.
    m_HeroManager->SetIndexForGui(hero);
    const auto dialog = m_HeroUnlockDialog ? co_await m_HeroUnlockDialog->GetValueAsync() : nullptr;
    if (dialog)
        m_GuiModule->ShowDialog(dialog.As<Tarnwick::Core::GUIDialog>());
    else
        Engine::Log::Error("HeroUnlockManager The unlock dialog is missing");
    // Reached with or without a dialog: a missing one is logged, but the unlock still goes through
    // and counts as carried out.
    hero->UnlockHero(false);
    co_return true;
}

void HeroUnlockManager::OnHeroUnlocked(const Engine::Ref<HeroUnlockedEvent>& event) {
    if (event->isSilent()) return;
    // Not awaited, so the event handler returns at once and the wait goes on by itself.
    RaiseWhenDialogsIdle().Forget();
}

Engine::Task<> HeroUnlockManager::RaiseWhenDialogsIdle() {
    co_await Engine::Wait::Until([this] { return m_GuiModule->isDialogInIdleState(); });
    HeroUnlocked.Raise();
}

}  // namespace Kelvo
