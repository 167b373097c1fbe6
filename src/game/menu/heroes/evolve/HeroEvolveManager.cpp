/*
 * Opens a hero's detail dialog and tells listeners when an evolve can be reflected in their views.
 * Opening first downloads the hero's assets, then hides the visible dialogs that are not reward
 * presentations, selects the hero and shows the details. Separately, a HeroEvolvedEvent starts a
 * wait for the dialogs to become idle, after which HeroEvolved is raised.
 */
#include "game/menu/heroes/evolve/HeroEvolveManager.h"

#include <array>
#include <string_view>

#include "engine/tasks/Wait.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/references/GUIReference.h"
#include "framework/gui/windows/GUIDialog.h"
#include "game/menu/heroes/detail/HeroDetailDialog.h"
#include "game/menu/shortcuts/ShortcutLocationManager.h"
#include "game/model/heroes/Hero.h"
#include "game/model/heroes/HeroManager.h"
#include "game/start/events/HeroUpgradeEvents.h"

namespace Kelvo {

KELVO_REGISTER(HeroEvolveManager);

namespace {

// The dialogs that present rewards stay beneath the hero's details, with every dialog derived from them. They are
// named, not included: a presentation that is not part of this build is simply never visible.
constexpr std::array<std::string_view, 4> kKeptDialogs = {"Kelvo::CrateOpenDialog", "Kelvo::RaidResultDialog",
                                                          "Kelvo::RewardDialog", "Kelvo::PurchaseSuccessfulDialog"};

// Matches by type and not by exact name, so a dialog derived from a listed one is kept too. A name
// with no registered type is skipped.
bool IsKept(const Tarnwick::Core::GUIDialog& dialog) {
    for (const std::string_view name : kKeptDialogs)
        if (const Engine::TypeInfo* kept = Engine::Types::Find(name); kept && dialog.GetType().IsA(*kept)) return true;
    return false;
}

}  // namespace

void HeroEvolveManager::Construct(Engine::Ref<Tarnwick::Core::GUIModule> guiModule,
                                  Engine::Ref<HeroManager> heroManager,
                                  Engine::Optional<Engine::Ref<ShortcutLocationManager>> shortcutLocationManager,
                                  Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu) {
    m_GuiModule = std::move(guiModule);
    m_HeroManager = std::move(heroManager);
    m_ShortcutLocationManager = std::move(shortcutLocationManager.value);
    if (menu.value) m_HeroDetailDialog = menu.value->Reference<HeroDetailDialog>();
}

Engine::Task<> HeroEvolveManager::InitAsync() {
    // The subscription is handed to disposables so that its lifetime is tied to this manager's.
    disposables().Add(eventAggregator().Subscribe<HeroEvolvedEvent>(this, &HeroEvolveManager::OnHeroEvolved));
    co_return;
}

// Skips dialogs that no longer exist and returns strong references in a separate list, so hiding
// them does not disturb the walk over visibleDialogs.
std::vector<Engine::Ref<Tarnwick::Core::GUIDialog>> HeroEvolveManager::GetDialogsToHide() const {
    std::vector<Engine::Ref<Tarnwick::Core::GUIDialog>> hidden;
    for (const auto& weak : m_GuiModule->visibleDialogs)
        if (auto dialog = weak.Lock(); dialog && !IsKept(*dialog)) hidden.push_back(dialog);
    return hidden;
}

Engine::Task<> HeroEvolveManager::ShowHeroDetailsAsync(Engine::Ref<Hero> hero) {
    if (!hero || hero->isLockedHero()) co_return;
    // The download comes before any change to the screen: if it fails, the open dialogs stay as
    // they are. The list of dialogs to hide is built only afterwards, since others may have opened
    // or closed during the wait.
    if (!co_await hero->PreDownloadGuiAssets()) co_return;
    if (const auto hidden = GetDialogsToHide(); !hidden.empty()) {
        if (m_ShortcutLocationManager) m_ShortcutLocationManager->SetSearchingForNothing();
        m_GuiModule->InstantHideDialogs(hidden);
    }
    // The detail dialog takes its hero from the hero manager, so the selection has to be made
    // before the dialog is shown.
    m_HeroManager->SetIndexForGui(hero);
    if (const auto dialog = m_HeroDetailDialog ? co_await m_HeroDetailDialog->GetValueAsync() : nullptr)
        m_GuiModule->ShowDialog(dialog.As<Tarnwick::Core::GUIDialog>());
}

void HeroEvolveManager::OnHeroEvolved(const Engine::Ref<HeroEvolvedEvent>&) { RaiseWhenDialogsIdle().Forget(); }

Engine::Task<> HeroEvolveManager::RaiseWhenDialogsIdle() {
    // The event can arrive while a dialog is still being shown or hidden, so listeners are told
    // only once the dialogs have settled.
    co_await Engine::Wait::Until([this] { return m_GuiModule->isDialogInIdleState(); });
    HeroEvolved.Raise();
}

}  // namespace Kelvo
