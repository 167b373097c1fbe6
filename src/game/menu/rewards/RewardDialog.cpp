/*
 * Fills a pooled grid with cards for the reward manager's current list, plays them in one after
 * another and has the manager claim the list. Initialize lays out and hides the cards, then starts
 * a task that waits for the show animation before Reveal schedules the tweens. The reveal, the
 * close button and OnDisable each ask for the claim, so the manager must accept repeated calls for
 * the same list. The kept tweens and the ready flag are the state that OnDisable has to clear for
 * the next showing.
 */
#include "game/menu/rewards/RewardDialog.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/tasks/Wait.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "framework/core/pools/GuiPool.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/scroll/GUIPooledGrid.h"
#include "game/menu/heroes/evolve/HeroEvolveManager.h"
#include "game/menu/heroes/unlock/HeroUnlockManager.h"
#include "game/menu/rewards/BigCardGrid.h"
#include "game/menu/rewards/BigCardReward.h"
#include "game/model/rewards/RewardManagerGui.h"
#include "game/start/settings/SettingsManager.h"

namespace Kelvo {

KELVO_REGISTER(RewardDialog);

namespace {
// The middle background fades from 0 to 7% opacity in a sixth of a second, which is ten steps of
// kFrame.
constexpr float kMiddleAlpha = 0.07f, kMiddleSeconds = 1.f / 6.f;
}

void RewardDialog::Describe(Engine::Type<RewardDialog>& type) {
    type.Name("Kelvo::RewardDialog")
        .Base<Tarnwick::Core::GUIDialog>()
        .Field("m_Title", &RewardDialog::m_Title)
        .Field("m_Particles", &RewardDialog::m_Particles)
        .Field("m_RewardsCanvasGroup", &RewardDialog::m_RewardsCanvasGroup)
        .Field("m_MiddleBackground", &RewardDialog::m_MiddleBackground)
        .Field("m_PooledGrid", &RewardDialog::m_PooledGrid)
        .Field("m_CloseButton", &RewardDialog::m_CloseButton)
        .Field("closeButtonRectTransform", &RewardDialog::closeButtonRectTransform);
}

// The pool and the two hero managers may stay null, so their uses are guarded. The reward manager
// is required and is used without a check.
void RewardDialog::Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> guiPool,
                             Engine::Ref<RewardManagerGui> rewardManager,
                             Engine::Optional<Engine::Ref<SettingsManager>>,
                             Engine::Optional<Engine::Ref<HeroUnlockManager>> heroUnlockManager,
                             Engine::Optional<Engine::Ref<HeroEvolveManager>> heroEvolveManager) {
    m_GuiPool = std::move(guiPool.value);
    m_RewardManager = std::move(rewardManager);
    m_HeroUnlockManager = std::move(heroUnlockManager.value);
    m_HeroEvolveManager = std::move(heroEvolveManager.value);
}

// The manager holds one list, so the order matters: the old showing is closed and claimed before
// SetRewards replaces that list, and the dialog is shown last because Initialize reads the title
// and the rewards from the manager.
void RewardDialog::ShowOnTop(std::vector<Engine::Ref<GameReward>> rewards, std::string title) {
    const Engine::Ref<Tarnwick::Core::GUIDialog> self(this);
    if (gameObject().activeInHierarchy()) m_GuiModule->InstantHideDialogs({self});
    m_RewardManager->ClaimRewardsLocally();
    m_RewardManager->SetRewards(std::move(rewards), std::move(title));
    m_GuiModule->ShowDialog(self);
}

void RewardDialog::FirstInitialize() {
    GUIDialog::FirstInitialize();
    if (m_CloseButton) m_CloseButton->onClick.Add(this, &RewardDialog::OnClose);
}

void RewardDialog::Initialize() {
    GUIDialog::Initialize();
    if (m_Title) m_Title->SetText(m_RewardManager->dialogTitle());
    if (m_PooledGrid) m_PooledGrid->MakeEmpty();
    SetRewards();
    // Has to follow SetRewards, because it hides the cards that are live in the grid at this
    // moment.
    HideForReveal();
    // Set before the task starts, since the task gives up when it finds the flag cleared.
    m_ReadyToAnimate = true;
    RevealWhenShown().Forget();
}

void RewardDialog::SetRewards() {
    // Raised before the grid is laid out: GetCard returns nothing while the flag is false, and the
    // grid asks it for the cards.
    m_ShowsRewards = true;
    if (!m_PooledGrid) return;
    BigCardGrid::Lay(
        *m_PooledGrid, static_cast<int>(m_RewardManager->rewards().size()), kCardsPerRow,
        [this](int index) { return GetCard(index); },
        [this](const Engine::Ref<Engine::GameObject>& item) { FreeItem(item); });
}

// Returns an empty reference instead of a card once the rewards were freed, for an index outside
// the manager's current list, or without a pool or grid.
Engine::Ref<Engine::GameObject> RewardDialog::GetCard(int index) {
    const auto& rewards = m_RewardManager->rewards();
    if (!m_ShowsRewards || index < 0 || index >= static_cast<int>(rewards.size()) || !m_GuiPool || !m_PooledGrid)
        return {};
    return BigCardGrid::Rent(*m_GuiPool, *m_PooledGrid, rewards[static_cast<size_t>(index)]);
}

void RewardDialog::FreeRewards() {
    if (m_PooledGrid) m_PooledGrid->MakeEmpty();
    m_ShowsRewards = false;
}

void RewardDialog::FreeItem(const Engine::Ref<Engine::GameObject>& item) { BigCardGrid::Free(m_GuiPool.get(), item); }

std::vector<std::pair<int, Engine::Ref<BigCardReward>>> RewardDialog::LiveCards() const {
    return BigCardGrid::LiveCards(m_PooledGrid.get());
}

void RewardDialog::UpdateItems() { BigCardGrid::Refill(m_PooledGrid.get(), m_RewardManager->rewards()); }

void RewardDialog::HideRewards() {
    for (const auto& [index, card] : LiveCards()) card->HideEverythingForAnimation();
}

// Staggers by the position among the live cards, not by reward index. With dur = 1/60 and three
// cards the starts are 0, 13/60 and 26/60 s, biggestIndex ends at 2, and topDuration is the latest
// start plus the length that card reported. Without live cards both results stay 0.
void RewardDialog::AnimateRewards(float delay, float dur, int& biggestIndex, float& topDuration) {
    biggestIndex = 0;
    topDuration = 0;
    int animated = 0;
    for (const auto& [index, card] : LiveCards()) {
        const float start = static_cast<float>(animated * kStaggerFrames) * dur;
        const float length = card->AnimateReward(dur, start + delay);
        biggestIndex = animated;
        topDuration = std::max(topDuration, start + length);
        ++animated;
    }
}

void RewardDialog::UpdateRewardsAfterTheyWereClaimed() {
    for (const auto& [index, card] : LiveCards()) card->UpdateRewardAfterItWasClaimed();
}

void RewardDialog::HideForReveal() {
    if (m_Particles) m_Particles->SetActive(false);
    if (m_MiddleBackground) m_MiddleBackground->SetAlpha(0);
    HideRewards();
    SetInteractable(false);
}

void RewardDialog::SetInteractable(bool interactable) {
    if (!m_RewardsCanvasGroup) return;
    m_RewardsCanvasGroup->SetInteractable(interactable);
    m_RewardsCanvasGroup->SetBlocksRaycasts(interactable);
}

Engine::Task<> RewardDialog::RevealWhenShown() {
    // Frame updates stop reaching a dialog in the middle of its show animation, so the reveal waits here.
    while (!destroyed() && gameObject().activeInHierarchy() && isBusy()) co_await Engine::Wait::NextFrame();
    // Checked again after the wait, in which the dialog may have been destroyed, hidden or stopped
    // by StopReveal. destroyed() comes first so that the game object is not touched afterwards.
    if (destroyed() || !gameObject().activeInHierarchy() || !m_ReadyToAnimate) co_return;
    // Using up the flag keeps a second waiting task, left from a quick hide and show, from
    // starting the reveal twice.
    m_ReadyToAnimate = false;
    Reveal();
}

Engine::Tween RewardDialog::Keep(Engine::Tween tween) { return m_Tweens.Keep(std::move(tween)); }

void RewardDialog::Reveal() {
    m_Animating = true;
    if (m_Particles) m_Particles->SetActive(true);
    if (m_MiddleBackground) Keep(Engine::UiTweens::Fade(*m_MiddleBackground, kMiddleAlpha, kMiddleSeconds));
    int biggestIndex = 0;
    float topDuration = 0;
    AnimateRewards(0, kFrame, biggestIndex, topDuration);
    // The moment the last card starts to drop: for three cards 2 * 13 / 60, about 0.43 s. The
    // claim runs then, and the cards are told about it straight after.
    const float claimAt = static_cast<float>(biggestIndex * kStaggerFrames) * kFrame;
    Keep(Engine::Tween::DelayedCall(
        claimAt,
        [this] {
            Claim();
            UpdateRewardsAfterTheyWereClaimed();
        },
        this));
    // Touches come back when the longest drop has ended. Both delayed calls are kept so that
    // StopReveal can cancel them; otherwise they could fire on a hidden dialog.
    Keep(Engine::Tween::DelayedCall(
        topDuration,
        [this] {
            m_Animating = false;
            SetInteractable(true);
        },
        this));
}

void RewardDialog::Claim() { m_RewardManager->ClaimRewardsLocally(); }

void RewardDialog::OnClose() {
    Claim();
    m_GuiModule->HideDialog(Engine::Ref<Tarnwick::Core::GUIDialog>(this));
}

void RewardDialog::StopReveal() {
    m_Tweens.KillAll();
    if (m_Particles) m_Particles->SetActive(false);
    // Whoever waits for the reveal's end must not wait for ever on a dialog hidden in its middle.
    m_Animating = false;
    // Makes a RevealWhenShown that is still waiting finish without revealing anything.
    m_ReadyToAnimate = false;
}

void RewardDialog::ConnectEvents() {
    GUIDialog::ConnectEvents();
    if (m_HeroUnlockManager) m_HeroUnlockManager->HeroUnlocked.Add(this, &RewardDialog::OnHeroUnlocked);
    if (m_HeroEvolveManager) m_HeroEvolveManager->HeroEvolved.Add(this, &RewardDialog::OnHeroEvolved);
}

void RewardDialog::DisconnectEvents() {
    if (m_HeroUnlockManager) m_HeroUnlockManager->HeroUnlocked.Remove(this, &RewardDialog::OnHeroUnlocked);
    if (m_HeroEvolveManager) m_HeroEvolveManager->HeroEvolved.Remove(this, &RewardDialog::OnHeroEvolved);
    GUIDialog::DisconnectEvents();
}

// With a single reward in the list the dialog closes itself; with two or more it stays and refills
// the cards in view.
void RewardDialog::OnHeroUnlocked() {
    if (m_RewardManager->rewards().size() == 1) {
        m_GuiModule->HideDialog(Engine::Ref<Tarnwick::Core::GUIDialog>(this));
        return;
    }
    UpdateItems();
}

void RewardDialog::OnHeroEvolved() { UpdateItems(); }

void RewardDialog::OnDisable() {
    GUIDialog::OnDisable();
    FreeRewards();
    StopReveal();
    // StopReveal has just cancelled the delayed claim, so a dialog hidden early, say 0.2 s into a
    // three-card reveal, still has its rewards claimed here.
    Claim();
}

void RewardDialog::OnDestroy() {
    if (m_CloseButton) m_CloseButton->onClick.Remove(this, &RewardDialog::OnClose);
    GUIDialog::OnDestroy();
}

}  // namespace Kelvo
