/*
 * Lays out the reward manager's rewards as big cards, reveals them one after another and claims
 * them. Initialize takes the reward list, fills the pooled grid and hides the cards; Update then
 * waits for the opening transition and starts the reveal once. The claim is reached from four
 * places: the start of the last card's reveal, both buttons and OnDisable, so leaving early still
 * claims. m_Rewards feeds both the grid's item callback and the refills after a hero event, and is
 * cleared only after the grid has been emptied.
 */
#include "game/menu/offers/dailygold/DailyGoldLastRewardDialog.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/core/assets/MenuTexturesLoader.h"
#include "framework/core/pools/GuiPool.h"
#include "framework/core/sound/SoundsManager.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/scroll/GUIPooledGrid.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/heroes/evolve/HeroEvolveManager.h"
#include "game/menu/heroes/unlock/HeroUnlockManager.h"
#include "game/menu/offers/dailygold/BonusBigReward.h"
#include "game/menu/offers/dailygold/DailyGoldInfoDialog.h"
#include "game/menu/rewards/BigCardGrid.h"
#include "game/menu/rewards/BigCardReward.h"
#include "game/model/rewards/GameReward.h"
#include "game/model/rewards/RewardManagerGui.h"

namespace Kelvo {

KELVO_REGISTER(DailyGoldLastRewardDialog);

void DailyGoldLastRewardDialog::Describe(Engine::Type<DailyGoldLastRewardDialog>& type) {
    using D = DailyGoldLastRewardDialog;
    type.Name("Kelvo::DailyGoldLastRewardDialog")
        .Base<Tarnwick::Core::GUIDialog>()
        .Field("m_Particles", &D::m_Particles)
        .Field("m_RewardsCanvasGroup", &D::m_RewardsCanvasGroup)
        .Field("m_PooledGrid", &D::m_PooledGrid)
        .Field("m_ShowMeButton", &D::m_ShowMeButton)
        .Field("m_CloseButton", &D::m_CloseButton);
}

// The reward manager is required and used without a check by Initialize and the button handlers.
// The others are optional, so their uses test for null first.
void DailyGoldLastRewardDialog::Construct(Engine::Ref<RewardManagerGui> rewardManagerGui,
                                          Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool,
                                          Engine::Optional<Engine::Ref<HeroUnlockManager>> heroUnlockManager,
                                          Engine::Optional<Engine::Ref<HeroEvolveManager>> heroEvolveManager,
                                          Engine::Optional<Engine::Ref<DailyGoldInfoDialog>> infoDialog) {
    m_RewardManagerGui = std::move(rewardManagerGui);
    m_Pool = std::move(pool.value);
    m_HeroUnlockManager = std::move(heroUnlockManager.value);
    m_HeroEvolveManager = std::move(heroEvolveManager.value);
    m_DailyGoldInfoDialog = std::move(infoDialog.value);
}

// Button listeners last for the dialog's lifetime and are taken off again in OnDestroy, unlike the
// hero events, which ConnectEvents and DisconnectEvents pair.
void DailyGoldLastRewardDialog::FirstInitialize() {
    GUIDialog::FirstInitialize();
    if (m_ShowMeButton) m_ShowMeButton->onClick.Add(this, &DailyGoldLastRewardDialog::OnShowMe);
    if (m_CloseButton) m_CloseButton->onClick.Add(this, &DailyGoldLastRewardDialog::OnClose);
}

void DailyGoldLastRewardDialog::OnDestroy() {
    if (m_ShowMeButton) m_ShowMeButton->onClick.Remove(this, &DailyGoldLastRewardDialog::OnShowMe);
    if (m_CloseButton) m_CloseButton->onClick.Remove(this, &DailyGoldLastRewardDialog::OnClose);
    GUIDialog::OnDestroy();
}

void DailyGoldLastRewardDialog::Initialize() {
    GUIDialog::Initialize();
    m_Rewards = m_RewardManagerGui->rewards();
    // Tells OnDisable that there is a show to clean up after.
    m_Shown = true;
    if (m_PooledGrid) {
        // Cards of an earlier show must go before the grid is laid for the new list.
        m_PooledGrid->MakeEmpty();
        BigCardGrid::Lay(
            *m_PooledGrid, static_cast<int>(m_Rewards.size()), kCardsPerRow,
            [this](int index) { return GetItem(index); },
            [this](const Engine::Ref<Engine::GameObject>& item) { FreeItem(item); });
    }
    // Needs the cards that Lay has just put in view, so it has to come after the grid is filled.
    HideForReveal();
    m_ReadyToAnimate = true;
}

// Called by the grid for the card at an index. With two rewards, index 0 rents an ordinary big
// card and index 1, kBonusIndex, a BonusBigReward; with a single reward no bonus card appears. An
// empty reference is returned for an index out of range or a missing pool or grid.
Engine::Ref<Engine::GameObject> DailyGoldLastRewardDialog::GetItem(int index) {
    if (index < 0 || index >= static_cast<int>(m_Rewards.size()) || !m_Pool || !m_PooledGrid) return {};
    const auto& reward = m_Rewards[static_cast<size_t>(index)];
    if (index != kBonusIndex) return BigCardGrid::Rent(*m_Pool, *m_PooledGrid, reward);
    auto bonus = m_Pool->Rent<BonusBigReward>(&m_PooledGrid->transform());
    if (!bonus) return {};
    bonus->Initialize(reward);
    return Engine::Ref<Engine::GameObject>(&bonus->gameObject());
}

void DailyGoldLastRewardDialog::FreeItem(const Engine::Ref<Engine::GameObject>& item) {
    // The grid mixes two card types, so both are named for the return to the pool.
    if (m_Pool) m_Pool->ReturnItem<BonusBigReward, BigCardReward>(item);
}

std::vector<DailyGoldLastRewardDialog::LiveCard> DailyGoldLastRewardDialog::LiveCards() const {
    std::vector<LiveCard> cards;
    for (const auto& [index, card] : BigCardGrid::LiveCards(m_PooledGrid.get()))
        cards.push_back({index, [card](float dur, float delay) { return card->AnimateReward(dur, delay); }});
    if (m_PooledGrid)
        for (const auto& [index, bonus] : m_PooledGrid->GetActiveRecords<BonusBigReward>())
            cards.push_back({index, [bonus](float dur, float delay) { return bonus->AnimateReward(dur, delay); }});
    // The ordinary cards are gathered first and the bonus cards after them, so ordinary cards 0
    // and 2 with bonus 1 arrive as 0, 2, 1. Sorting by index makes the reveal follow the grid's
    // order.
    std::ranges::sort(cards, [](const LiveCard& a, const LiveCard& b) { return a.index < b.index; });
    return cards;
}

void DailyGoldLastRewardDialog::HideForReveal() {
    if (m_Particles) m_Particles->SetActive(false);
    for (const auto& [index, card] : BigCardGrid::LiveCards(m_PooledGrid.get())) card->HideEverythingForAnimation();
    if (m_PooledGrid)
        for (const auto& [index, bonus] : m_PooledGrid->GetActiveRecords<BonusBigReward>())
            bonus->HideEverythingForAnimation();
    if (m_RewardsCanvasGroup) m_RewardsCanvasGroup->SetTouchable(false);
}

void DailyGoldLastRewardDialog::Update() {
    // The reveal starts once the opening transition is over.
    if (!m_ReadyToAnimate || isBusy()) return;
    // Cleared before the reveal starts, so later frames don't start it again.
    m_ReadyToAnimate = false;
    Reveal();
}

void DailyGoldLastRewardDialog::Reveal() {
    if (m_Particles) m_Particles->SetActive(true);
    std::vector<BigCardGrid::Drop> drops;
    for (const LiveCard& card : LiveCards()) drops.push_back(card.reveal);
    // The stagger is 13 frames of 1/60 s, about 0.217 s. The returned times place the two
    // callbacks below: the claim when the last card starts, touch when everything has ended.
    const auto reveal = BigCardGrid::Animate(drops, kFrame, kStaggerFrames);
    m_TweenList.At(reveal.lastStart, [this] { m_RewardManagerGui->ClaimRewardsLocally(); }, this);
    m_TweenList.At(
        reveal.end,
        [this] {
            if (m_RewardsCanvasGroup) m_RewardsCanvasGroup->SetTouchable(true);
        },
        this);
}

void DailyGoldLastRewardDialog::StopReveal() {
    // Also drops the pending claim and touch callbacks, so neither fires after the dialog is
    // hidden.
    m_TweenList.KillAll();
    if (m_Particles) m_Particles->SetActive(false);
    m_ReadyToAnimate = false;
}

// Redraws the cards in view from the same reward list after a hero was unlocked or evolved,
// without laying the grid again or replaying the reveal.
void DailyGoldLastRewardDialog::FillLiveCards() {
    BigCardGrid::Refill(m_PooledGrid.get(), m_Rewards);
    if (!m_PooledGrid) return;
    for (const auto& [index, bonus] : m_PooledGrid->GetActiveRecords<BonusBigReward>())
        if (index >= 0 && index < static_cast<int>(m_Rewards.size()))
            bonus->Initialize(m_Rewards[static_cast<size_t>(index)]);
}

void DailyGoldLastRewardDialog::OnShowMe() {
    m_RewardManagerGui->ClaimRewardsLocally();
    // Without a plans dialog the rewards are still claimed, but this dialog stays open.
    if (m_DailyGoldInfoDialog)
        m_GuiModule->SwitchDialog(m_DailyGoldInfoDialog.As<Tarnwick::Core::GUIDialog>(),
                                  Engine::Ref<Tarnwick::Core::GUIDialog>(this));
}

void DailyGoldLastRewardDialog::OnClose() {
    m_RewardManagerGui->ClaimRewardsLocally();
    m_GuiModule->HideDialog(Engine::Ref<Tarnwick::Core::GUIDialog>(this));
}

void DailyGoldLastRewardDialog::OnHeroUnlocked() {
    // A lone reward leaves nothing else to look at after the unlock, so the dialog claims and
    // closes; with two, the cards are refreshed instead.
    if (m_Rewards.size() == 1) return OnClose();
    FillLiveCards();
}

void DailyGoldLastRewardDialog::ConnectEvents() {
    GUIDialog::ConnectEvents();
    if (m_HeroUnlockManager) m_HeroUnlockManager->HeroUnlocked.Add(this, &DailyGoldLastRewardDialog::OnHeroUnlocked);
    if (m_HeroEvolveManager) m_HeroEvolveManager->HeroEvolved.Add(this, &DailyGoldLastRewardDialog::FillLiveCards);
}

void DailyGoldLastRewardDialog::DisconnectEvents() {
    if (m_HeroUnlockManager) m_HeroUnlockManager->HeroUnlocked.Remove(this, &DailyGoldLastRewardDialog::OnHeroUnlocked);
    if (m_HeroEvolveManager) m_HeroEvolveManager->HeroEvolved.Remove(this, &DailyGoldLastRewardDialog::FillLiveCards);
    GUIDialog::DisconnectEvents();
}

void DailyGoldLastRewardDialog::OnDisable() {
    GUIDialog::OnDisable();
    // Reads and clears the flag in one step, so a disable without a preceding Initialize, or a
    // second one in a row, neither empties the grid nor claims.
    if (!std::exchange(m_Shown, false)) return;
    if (m_PooledGrid) m_PooledGrid->MakeEmpty();
    m_Rewards.clear();
    StopReveal();
    // Covers a hide before the last card's reveal, whose scheduled claim StopReveal has just
    // killed.
    if (m_RewardManagerGui) m_RewardManagerGui->ClaimRewardsLocally();
}

}  // namespace Kelvo
