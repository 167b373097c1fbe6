/*
 * Writes a reward's amount into its cell as a single number or a range, and leaves the text alone
 * when the reward or the text widget is missing.
 */
#include "game/modes/offline/menu/OfflineSmallRewardGui.h"

#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "game/model/rewards/GameReward.h"

namespace Kelvo {

KELVO_REGISTER(OfflineSmallRewardGui);

std::string OfflineSmallRewardGui::RangeText(const GameReward& reward) {
    using Tarnwick::Core::NumberFormatting;
    const int32_t least = reward.minReceiveAmount();
    // A maximum below 1 counts as not given: 5 with 0 shows 5 alone, while 5 with 10 shows the
    // range.
    const int32_t most = reward.maxNumberForGui() >= 1 ? reward.maxNumberForGui() : least;
    if (most == least) return NumberFormatting::Format(least);
    return NumberFormatting::Format(least) + " - " + NumberFormatting::Format(most);
}

void OfflineSmallRewardGui::Initialize(const Engine::Ref<GameReward>& reward) {
    if (m_AmountText && reward) m_AmountText->SetText(RangeText(*reward));
}

}  // namespace Kelvo
