/*
 * Shows one reward's card with its chance. Initialize works out the share once and keeps it in
 * m_Possibility, so UpdateChances can show or hide the text later without the weights.
 */
#include "game/menu/shop/crates/RewardCardWithPossibilityGui.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "game/model/rewards/GameReward.h"
#include "game/modes/campaign/records/RewardCardGui.h"

namespace Kelvo {

KELVO_REGISTER(RewardCardWithPossibilityGui);

float RewardCardWithPossibilityGui::Possibility(int32_t weight, int32_t totalWeight) {
    return totalWeight != 0 ? static_cast<float>(weight) / static_cast<float>(totalWeight) : -1.f;
}

void RewardCardWithPossibilityGui::Initialize(const Engine::Ref<GameReward>& reward, int32_t totalWeight,
                                              bool showChances) {
    // Weight 25 of 200 gives 0.125. A null reward or a total of 0 or less gives -1; that and a
    // weight of 0 both dim the card and hide its chance.
    m_Possibility = reward && totalWeight > 0 ? Possibility(reward->weight(), totalWeight) : -1.f;
    if (m_CanvasGroup) m_CanvasGroup->SetAlpha(m_Possibility > 0 ? 1.f : 0.5f);
    if (m_Card) m_Card->Initialize(reward);
    UpdateChances(showChances);
}

void RewardCardWithPossibilityGui::UpdateChances(bool showChances) {
    const bool shown = showChances && m_Possibility > 0;
    if (m_ChancePart) m_ChancePart->SetActive(shown);
    // The clamp sets a floor for rare rewards: weight 1 of 50000 is 0.00002 and is shown as
    // 0.0001.
    if (shown && m_ChanceText)
        m_ChanceText->SetText(
            Tarnwick::Core::NumberFormatting::FormatPercentTwo(std::clamp(m_Possibility, 0.0001f, 1.f)));
}

void RewardCardWithPossibilityGui::BeforeHide() {
    if (m_Card) m_Card->BeforeHide();
}

}  // namespace Kelvo
