/*
 * Watches for a campaign end screen whose rewards can unlock the hero named by HERO_ID, then
 * frames his card and turns the player's tap into a press on it. StartCheck either checks at once,
 * when that screen is already up, or registers a screen listener that checks later. Run waits for
 * the rewards and any level-up dialog, and HighlightCardAsync reports whether the tap came.
 * Whether the hero is still locked, not a stored flag, decides if the lesson is due.
 */
#include "game/menu/tutorial/menu/MenuTutorialUnlockFrostHero.h"

#include "engine/core/Log.h"
#include "engine/tasks/Wait.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/windows/GUIDialog.h"
#include "game/menu/rewards/PlayerLevelUpDialog.h"
#include "game/menu/tutorial/overlays/TutorialHighlightOverlay.h"
#include "game/model/cards/Card.h"
#include "game/model/heroes/Hero.h"
#include "game/model/heroes/HeroManager.h"
#include "game/model/rewards/GameRewards.h"
#include "game/modes/campaign/CampaignManager.h"
#include "game/modes/campaign/endscreen/CampaignEndScreen.h"

namespace Kelvo {

KELVO_REGISTER(MenuTutorialUnlockFrostHero);

namespace {

constexpr Engine::Vector2 kFrostTextPosition{0.5f, 0.8f};
/// The light takes no tap for a moment, so that a tap meant for the rewards does not unlock the hero unread.
constexpr double kFrostTapDelaySeconds = 0.5;

// The entries are weak, so one whose dialog is gone locks to null and is passed over.
bool LevelUpDialogShown(const Tarnwick::Core::GUIModule& gui) {
    for (const auto& entry : gui.visibleDialogs)
        if (const auto dialog = entry.Lock(); dialog && dialog.As<PlayerLevelUpDialog>()) return true;
    return false;
}

}  // namespace

void MenuTutorialUnlockFrostHero::Construct(
    Engine::Ref<Tarnwick::Core::GUIModule> guiModule, Engine::Ref<CampaignManager> campaignManager,
    Engine::Ref<HeroManager> heroManager, Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu,
    Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization) {
    m_GuiModule = std::move(guiModule);
    m_CampaignManager = std::move(campaignManager);
    m_HeroManager = std::move(heroManager);
    m_Overlays = Engine::New<GuiTutorialOverlays>(m_GuiModule, menu.value, localization.value);
}

// isCompleted() is fixed at false, so there is nothing to store; a call to the setter is only
// logged.
void MenuTutorialUnlockFrostHero::isCompleted(bool value) {
    Engine::Log::Error("Cannot set value {} to tutorial helper", value);
}

bool MenuTutorialUnlockFrostHero::OnEndScreen() const {
    return static_cast<bool>(m_GuiModule->currentScreen().As<CampaignEndScreen>());
}

void MenuTutorialUnlockFrostHero::StartCheck() {
    const auto hero = m_HeroManager->GetHero(HERO_ID);
    // A hero the manager does not find is treated like a locked one, here and in Check.
    if (hero && !hero->isLockedHero()) return;
    if (OnEndScreen()) {
        CheckAndStartTutorial();
        return;
    }
    if (m_ListeningToScreens) return;
    m_GuiModule->screenStateMachine.StateChanged.Add(this, &MenuTutorialUnlockFrostHero::OnScreenStateChanged);
    m_ListeningToScreens = true;
}

void MenuTutorialUnlockFrostHero::OnScreenStateChanged() {
    // The idle test holds the check back while a screen change is still under way.
    if (m_GuiModule->isScreenStateMachineInIdleState() && OnEndScreen()) CheckAndStartTutorial();
}

// The lock is tested again because the listener stays registered after StartCheck, and the hero
// may have been unlocked since.
bool MenuTutorialUnlockFrostHero::Check() {
    const auto hero = m_HeroManager->GetHero(HERO_ID);
    if (hero && !hero->isLockedHero()) return false;
    for (const auto& reward : m_CampaignManager->lastCampaignRewards()) {
        const auto card = reward ? reward.As<GameRewardCard>() : nullptr;
        const auto heroCard = card && card->card() ? card->card().As<HeroCard>() : nullptr;
        // Each reward is judged by its own amount, and the first one that suffices settles the
        // answer.
        if (heroCard && heroCard->id() == HERO_ID && m_HeroManager->CardCanUpgradeHero(heroCard, card->amount()))
            return true;
    }
    return false;
}

void MenuTutorialUnlockFrostHero::StartTutorial() {
    MenuTutorial::StartTutorial();
    StartRoutine(Run());
}

Engine::Task<> MenuTutorialUnlockFrostHero::Run() {
    const auto end = m_GuiModule->currentScreen().As<CampaignEndScreen>();
    if (!end) {
        // The lesson has already been started by now, so even this early way out has to end it.
        EndTutorial();
        co_return;
    }
    co_await UntilRewardsShown(end);
    // The level-up dialog would cover the card, so the highlight waits until it is gone.
    co_await While([this] { return LevelUpDialogShown(*m_GuiModule); });
    const bool tapped = co_await HighlightCardAsync(end);
    // Only the player's tap leads on: a tutorial stopped while it waited, or a card that could not be framed,
    // presses nothing; the player unlocks the hero on the end screen as ever.
    if (!isRunning()) co_return;
    if (!tapped) {
        m_Overlays->InstantHideAll();
        EndTutorial();
        co_return;
    }
    // The guide's overlays are taken down before the press, so that they do not linger over what
    // the press opens.
    m_Overlays->HidePointer();
    m_Overlays->HideText();
    end->TutorialClickOnHeroCard();
    EndTutorial();
}

// Holds touches until the rewards stand still. Each wait is preceded by one frame, so that an
// animation that starts a frame late is not taken for one already over.
Engine::Task<> MenuTutorialUnlockFrostHero::UntilRewardsShown(Engine::Ref<CampaignEndScreen> end) {
    m_Overlays->ShowBlocker();
    co_await Engine::Wait::NextFrame();
    co_await While([end] { return end->waitingForAnimation(); });
    co_await Engine::Wait::NextFrame();
    co_await While([end] { return end->animatingRewards(); });
    m_Overlays->HideBlocker();
}

// Gives false if the lesson is stopped before the light accepts taps, or if the card cannot be
// framed. After the last wait it gives true without asking isRunning() again, which is why Run
// asks before it looks at the result.
Engine::Task<bool> MenuTutorialUnlockFrostHero::HighlightCardAsync(Engine::Ref<CampaignEndScreen> end) {
    if (!isRunning()) co_return false;
    const auto card = end->heroCardRewardRectTransform();
    const auto highlight = m_Overlays->Highlight(card);
    if (!highlight) co_return false;
    highlight->SetTapToContinue(false, false, 0);
    m_Overlays->Say(kFrostTextPosition, "ID_UnlockFrostText");
    m_Overlays->PointAt(card, false);
    co_await While([highlight] { return highlight->isBusy(); });
    co_await Engine::Wait::RealSeconds(kFrostTapDelaySeconds);
    if (!isRunning()) co_return false;
    highlight->SetTapToContinue(true, false, 0);
    // The light is at rest here, so its becoming busy again is taken as the tap.
    co_await While([highlight] { return !highlight->isBusy(); });
    co_return true;
}

void MenuTutorialUnlockFrostHero::Dispose() {
    MenuTutorial::Dispose();
    if (std::exchange(m_ListeningToScreens, false))
        m_GuiModule->screenStateMachine.StateChanged.Remove(this, &MenuTutorialUnlockFrostHero::OnScreenStateChanged);
    // Comes after the listener is removed, so a screen change can no longer restart the lesson. A
    // Run that is resumed later finds isRunning() false and presses nothing.
    if (isRunning()) EndTutorial();
}

}  // namespace Kelvo
