/*
 * Fills a row of canvas groups with reward cards and, when there are more rewards than groups,
 * keeps passing the rest through them. Initialize sets up the timings, cards and indices; after
 * that Update counts the time and calls ChangeSlot for one slot at a time. The slot index and the
 * reward index step together but wrap at different lengths, which is what moves the rewards on.
 * Cards and tweens are both looked up by slot number, so their lists have to stay in step with the
 * groups in use.
 */
#include "game/menu/widgets/RewardSwitcherGui.h"

#include <algorithm>

#include "engine/core/CosmeticRandom.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "framework/core/pools/GuiPool.h"
#include "framework/core/utilities/ListEx.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/model/rewards/GameReward.h"
#include "game/modes/campaign/records/RewardCardGui.h"

namespace Kelvo {

KELVO_REGISTER(RewardSwitcherGui);

void RewardSwitcherGui::Initialize(const std::vector<Engine::Ref<GameReward>>& rewards, bool shuffle) {
    const int slots = static_cast<int>(m_CanvasGroups.size());
    m_Rewards = rewards;
    // When all rewards fit, they keep the order they were given in.
    if (shuffle && static_cast<int>(rewards.size()) > slots) Tarnwick::Core::ListEx::Shuffle(m_Rewards, 1);
    m_UsedGroups = std::min(slots, static_cast<int>(m_Rewards.size()));
    CheckTimings();
    // Has to come before FirstFill, which clears the list and with it the handles needed to kill
    // the tweens.
    KillTweens();
    FirstFill();
    SetInteraction(true);
    // False for an empty list too (0 > 0), which keeps Update away from ChangeSlot, where the
    // indices are taken modulo these counts.
    m_IsAnimating = static_cast<int>(m_Rewards.size()) > m_UsedGroups;
}

// Corrects the settings in an order that matters, as each check builds on the value settled before
// it.
void RewardSwitcherGui::CheckTimings() {
    if (m_FadeDuration <= 0) {
        Engine::Log::Error("RewardSwitcherGui Wrong fade duration setting (must be positive number)");
        m_FadeDuration = 0.2f;
    }
    // A slot's turn comes round again after groups times m_Duration at the earliest, and by then
    // it must have faded out and in. With the defaults, three groups give 0.45 s against 0.4 and
    // pass; two give 0.3 s, so m_Duration becomes 0.4.
    if (static_cast<float>(m_CanvasGroups.size()) * m_Duration < 2 * m_FadeDuration) {
        Engine::Log::Error(
            "RewardSwitcherGui Wrong switch duration setting (must be equal or bigger than double of fade duration");
        m_Duration = 2 * m_FadeDuration;
    }
    if (m_WaveDelayMin < m_Duration) {
        Engine::Log::Error("RewardSwitcherGui Wrong wave delay min setting (must be equal or bigger then m_Duration)");
        m_WaveDelayMin = m_Duration;
    }
    if (m_WaveDelayMax < m_WaveDelayMin) {
        Engine::Log::Error(
            "RewardSwitcherGui Wrong wave delay max setting (must be equal or bigger then m_WaveDelayMin)");
        m_WaveDelayMax = m_WaveDelayMin;
    }
}

void RewardSwitcherGui::FirstFill() {
    ReturnCards();
    m_TweenList.clear();
    m_RecordIndex = 0;
    m_RewardIndex = 0;
    for (int i = 0; i < m_UsedGroups; ++i) {
        auto& group = m_CanvasGroups[i];
        group->SetAlpha(1);
        auto card = m_Pool ? m_Pool->Rent<RewardCardGui>(&group->transform()) : Engine::Ref<RewardCardGui>();
        if (card) {
            // A pooled card may bring the layout of an earlier use, so it is centred in its group
            // at full size.
            card->transform().SetLocalScale({1, 1, 1});
            if (auto rect = card->GetComponent<Engine::RectTransform>()) {
                rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
                rect->SetPivot({0.5f, 0.5f});
                rect->SetAnchoredPosition({0, 0});
            }
            card->Initialize(m_Rewards[m_RewardIndex]);
        }
        // An empty card is added as well, so that the list index stays the slot number.
        m_RewardRecords.push_back(card);
        m_TweenList.emplace_back();
        m_RewardIndex = (m_RewardIndex + 1) % static_cast<int>(m_Rewards.size());
    }
}

void RewardSwitcherGui::Update() {
    if (!m_IsAnimating) return;
    if (m_Time >= m_Delay) {
        const float rest = m_Time - m_Delay;
        // Time left over counts towards the next change: 0.17 s against a delay of 0.15 carries
        // 0.02 on. After a long frame the rest is dropped, so that the slots do not change in a
        // burst.
        m_Time = rest > m_Delay ? 0 : rest;
        ChangeSlot();
        // ChangeSlot has already moved the index on, so 0 means the wave has just ended and the
        // random pause is due. With a single slot that is after each change.
        m_Delay = m_RecordIndex != 0 ? m_Duration : Engine::CosmeticRandom::Get().Range(m_WaveDelayMin, m_WaveDelayMax);
    }
    m_Time += Engine::Time::deltaTime();
}

void RewardSwitcherGui::ChangeSlot() {
    const int slot = m_RecordIndex;
    const Engine::Ref<GameReward> reward = m_Rewards[m_RewardIndex];
    auto& tweens = m_TweenList[slot];
    for (auto& tween : tweens) tween.Kill();
    tweens.clear();
    auto group = m_CanvasGroups[slot];
    auto card = m_RewardRecords[slot];
    // The new reward goes in at alpha 0, where the swap is not seen. Slot, card and reward are
    // captured because the indices have moved on by the time the fade ends.
    tweens.push_back(Engine::UiTweens::Fade(*group, 0, m_FadeDuration).OnComplete([this, slot, group, card, reward] {
        if (card) card->Initialize(reward);
        m_TweenList[slot].push_back(Engine::UiTweens::Fade(*group, 1, m_FadeDuration));
    }));
    m_RecordIndex = (m_RecordIndex + 1) % m_UsedGroups;
    // With three slots and rewards 0 to 4, the first wave brings 3, 4, 0 and the second 1, 2, 3.
    m_RewardIndex = (m_RewardIndex + 1) % static_cast<int>(m_Rewards.size());
}

void RewardSwitcherGui::SetInteraction(bool interactionOn) {
    for (const auto& group : m_CanvasGroups) {
        if (!group) continue;
        group->SetInteractable(interactionOn);
        group->SetBlocksRaycasts(interactionOn);
    }
}

void RewardSwitcherGui::BeforeHide() {
    m_IsAnimating = false;
    ReturnCards();
    // Ends a running fade-out, whose completion would otherwise fill a returned card and reach
    // into the list cleared next.
    KillTweens();
    m_TweenList.clear();
}

void RewardSwitcherGui::ReturnCards() {
    if (m_Pool) m_Pool->ReturnItems(m_RewardRecords);
}

void RewardSwitcherGui::KillTweens() {
    for (auto& tweens : m_TweenList)
        for (auto& tween : tweens) tween.Kill();
}

}  // namespace Kelvo
