/*
 * Shows the rewards of the last purchase as cards, reveals them and sees to it that they are
 * granted. Initialize copies the rewards from PurchaseGuiManager, lays the cards out hidden and
 * starts a coroutine that waits for the opening transition before it calls Animate. The grant can
 * come from the reveal's timer, from the close button or from OnDisable; the manager's flag lets
 * just the first of them take effect. OnDisable then tells the event bus that the dialog is gone.
 * Hero events in between refill the grid from the dialog's own copy.
 */
#include "game/menu/shop/purchases/PurchaseSuccessfulDialog.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/tasks/Wait.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "framework/core/assets/MenuTexturesLoader.h"
#include "framework/core/events/EventAggregator.h"
#include "framework/core/pools/GuiPool.h"
#include "framework/core/sound/SoundsManager.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/scroll/GUIPooledGrid.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/heroes/evolve/HeroEvolveManager.h"
#include "game/menu/heroes/unlock/AfterHeroUnlocked.h"
#include "game/menu/heroes/unlock/HeroUnlockManager.h"
#include "game/menu/rewards/BigCardGrid.h"
#include "game/menu/rewards/BigCardReward.h"
#include "game/menu/shop/purchases/PurchaseGuiManager.h"
#include "game/model/rewards/GameRewards.h"
#include "game/start/events/InterfaceSignalEvents.h"

namespace Kelvo {

KELVO_REGISTER(PurchaseSuccessfulDialog);

namespace {
constexpr float kMiddleAlpha = 0.07f, kMiddleSeconds = 1.f / 6.f;

}  // namespace

void PurchaseSuccessfulDialog::Describe(Engine::Type<PurchaseSuccessfulDialog>& type) {
    using D = PurchaseSuccessfulDialog;
    type.Name("Kelvo::PurchaseSuccessfulDialog")
        .Base<GuiDialogLaterClose>()
        .Field("m_Title", &D::m_Title)
        .Field("m_Description", &D::m_Description)
        .Field("m_Particles", &D::m_Particles)
        .Field("m_RewardsGroup", &D::m_RewardsGroup)
        .Field("m_MiddleBackground", &D::m_MiddleBackground)
        .Field("m_PooledGrid", &D::m_PooledGrid)
        .Field("m_BottomGroup", &D::m_BottomGroup)
        .Field("m_CloseButton", &D::m_CloseButton);
}

// The manager is a plain reference and must be supplied; the other three are optional and may be
// null.
void PurchaseSuccessfulDialog::Construct(Engine::Ref<PurchaseGuiManager> purchaseGuiManager,
                                         Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> guiPool,
                                         Engine::Optional<Engine::Ref<HeroUnlockManager>> heroUnlockManager,
                                         Engine::Optional<Engine::Ref<HeroEvolveManager>> heroEvolveManager) {
    m_Manager = std::move(purchaseGuiManager);
    m_GuiPool = std::move(guiPool.value);
    m_HeroUnlockManager = std::move(heroUnlockManager.value);
    m_HeroEvolveManager = std::move(heroEvolveManager.value);
}

void PurchaseSuccessfulDialog::Show() {
    EnableButtonAfter(m_BottomGroup, m_Manager->showCloseButtonInstantly());
    GuiDialogLaterClose::Show();
}

void PurchaseSuccessfulDialog::FirstInitialize() {
    GuiDialogLaterClose::FirstInitialize();
    if (m_CloseButton) m_CloseButton->onClick.Add(this, &PurchaseSuccessfulDialog::OnCloseClicked);
}

void PurchaseSuccessfulDialog::Initialize() {
    GuiDialogLaterClose::Initialize();
    const auto text = [this](const std::string& id) {
        return id.empty() || !localization ? std::string() : localization->Localize(id);
    };
    if (m_Title) m_Title->SetText(text(m_Manager->titleLocId()));
    if (m_Description) m_Description->SetText(text(m_Manager->descriptionLocId()));
    // A copy of the list, so the cards and the events sent at the hide still describe this
    // purchase if the manager takes new rewards meanwhile.
    m_Rewards = m_Manager->rewards();
    m_Shown = true;
    if (m_PooledGrid) BigCardGrid::LayRewards(*m_PooledGrid, m_GuiPool, m_Rewards, kCardsPerRow, true);
    // The cards must be laid out by now, since hiding goes through the cards live in the grid. The
    // flag is raised before the coroutine starts, which takes it down as its leave to animate.
    HideForAnimation();
    m_ReadyToAnimate = true;
    AnimateWhenShown().Forget();
}

std::vector<std::pair<int, Engine::Ref<BigCardReward>>> PurchaseSuccessfulDialog::LiveCards() const {
    return BigCardGrid::LiveCards(m_PooledGrid.get());
}

void PurchaseSuccessfulDialog::HideForAnimation() {
    if (m_Particles) m_Particles->SetActive(false);
    if (m_MiddleBackground) m_MiddleBackground->SetAlpha(0);
    for (const auto& [index, card] : LiveCards()) card->HideEverythingForAnimation();
    if (m_RewardsGroup) m_RewardsGroup->SetTouchable(false);
}

// Tests destroyed() first each time, before the game object is touched. The exchange lets one
// coroutine through: if two are waiting, the second finds the flag down and ends, as does one
// whose dialog was stopped meanwhile.
Engine::Task<> PurchaseSuccessfulDialog::AnimateWhenShown() {
    // The reveal starts once the opening transition is over.
    while (!destroyed() && gameObject().activeInHierarchy() && isBusy()) co_await Engine::Wait::NextFrame();
    if (destroyed() || !gameObject().activeInHierarchy() || !std::exchange(m_ReadyToAnimate, false)) co_return;
    Animate();
}

void PurchaseSuccessfulDialog::Animate() {
    m_Animating = true;
    if (m_Particles) m_Particles->SetActive(true);
    if (m_MiddleBackground) m_Tweens.Keep(Engine::UiTweens::Fade(*m_MiddleBackground, kMiddleAlpha, kMiddleSeconds));
    const auto reveal = BigCardGrid::Animate(LiveCards(), kFrame, kStaggerFrames);
    // The claim comes as the last card starts, while touch on the rewards returns only at the end
    // of the reveal. StopAnimation drops both timers, so a dialog hidden early relies on OnDisable
    // for the grant.
    m_Tweens.At(reveal.lastStart, [this] { m_Manager->ClaimRewardsLocally(); }, this);
    m_Tweens.At(
        reveal.end,
        [this] {
            m_Animating = false;
            if (m_RewardsGroup) m_RewardsGroup->SetTouchable(true);
        },
        this);
}

// Lowering m_ReadyToAnimate also cancels a reveal that is still waiting for the opening
// transition.
void PurchaseSuccessfulDialog::StopAnimation() {
    m_Tweens.KillAll();
    if (m_Particles) m_Particles->SetActive(false);
    m_Animating = false;
    m_ReadyToAnimate = false;
}

void PurchaseSuccessfulDialog::UpdateItems() { BigCardGrid::Refill(m_PooledGrid.get(), m_Rewards); }

void PurchaseSuccessfulDialog::OnCloseClicked() {
    // Granted before the hide; the call in OnDisable then finds the manager's flag set and does
    // nothing.
    m_Manager->ClaimRewardsLocally();
    m_GuiModule->HideDialog(Engine::Ref<Tarnwick::Core::GUIDialog>(this));
}

void PurchaseSuccessfulDialog::OnHeroUnlocked() { UpdateItems(); }
void PurchaseSuccessfulDialog::OnHeroEvolved() { UpdateItems(); }

void PurchaseSuccessfulDialog::ConnectEvents() {
    GuiDialogLaterClose::ConnectEvents();
    if (m_HeroUnlockManager) m_HeroUnlockManager->HeroUnlocked.Add(this, &PurchaseSuccessfulDialog::OnHeroUnlocked);
    if (m_HeroEvolveManager) m_HeroEvolveManager->HeroEvolved.Add(this, &PurchaseSuccessfulDialog::OnHeroEvolved);
}

void PurchaseSuccessfulDialog::DisconnectEvents() {
    if (m_HeroUnlockManager) m_HeroUnlockManager->HeroUnlocked.Remove(this, &PurchaseSuccessfulDialog::OnHeroUnlocked);
    if (m_HeroEvolveManager) m_HeroEvolveManager->HeroEvolved.Remove(this, &PurchaseSuccessfulDialog::OnHeroEvolved);
    GuiDialogLaterClose::DisconnectEvents();
}

// Only the first upgraded hero gets an AfterHeroUnlocked event, even if the rewards hold two. It
// goes out before the thank-you event, which is sent with or without a hero.
void PurchaseSuccessfulDialog::PublishHidden() {
    const auto hero = std::ranges::find_if(
        m_Rewards, [](const Engine::Ref<GameReward>& reward) { return reward.Is<GameRewardUpgradedHero>(); });
    if (hero != m_Rewards.end())
        m_EventAggregator->Publish(Engine::New<AfterHeroUnlocked>(hero->As<GameRewardUpgradedHero>()->hero()));
    m_EventAggregator->Publish(Engine::New<AfterThankYouForPurchaseEvent>(m_Manager->purchaseAction()));
}

void PurchaseSuccessfulDialog::OnDisable() {
    GuiDialogLaterClose::OnDisable();
    // Initialize sets m_Shown and this line takes it down, so a disable without an Initialize
    // before it, or a second one, neither grants nor publishes.
    if (!std::exchange(m_Shown, false)) return;
    if (m_PooledGrid) m_PooledGrid->MakeEmpty();
    StopAnimation();
    // At the scene's end the manager may be gone first; nothing is then left to grant or to tell.
    if (!m_Manager) return m_Rewards.clear();
    m_Manager->ClaimRewardsLocally();
    // The claim has run by the time listeners hear of the hide. A destroyed dialog still grants
    // but publishes nothing. The list is cleared last because PublishHidden searches it.
    if (!destroyed()) PublishHidden();
    m_Rewards.clear();
}

void PurchaseSuccessfulDialog::OnDestroy() {
    if (m_CloseButton) m_CloseButton->onClick.Remove(this, &PurchaseSuccessfulDialog::OnCloseClicked);
    GuiDialogLaterClose::OnDestroy();
}

}  // namespace Kelvo
