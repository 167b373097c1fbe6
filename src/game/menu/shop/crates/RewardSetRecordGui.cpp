/*
 * Builds one titled group of reward cards from the pool and sizes its layout to the rows they
 * need. Initialize sums the weights so that each card can work out its own share, and
 * UpdateChances later only switches the chance texts.
 */
#include "game/menu/shop/crates/RewardSetRecordGui.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/pools/GuiPool.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "game/liveops/crates/CrateItemsRow.h"
#include "game/menu/shop/crates/RewardCardWithPossibilityGui.h"

namespace Kelvo {

KELVO_REGISTER(RewardSetRecordGui);

int32_t RewardSetRecordGui::Rows(size_t rewards, float width) {
    // At width 1000, (1000 - 50) / 190 rounds down to 5 a row, and 11 rewards need (11 + 4) / 5 =
    // 3 rows. The floor of 1 also keeps the division below from dividing by zero.
    const int32_t perRow = std::max(1, static_cast<int32_t>(std::floor((width - SIDE_OFFSETS) / REWARD_WIDTH)));
    return static_cast<int32_t>((rewards + static_cast<size_t>(perRow) - 1) / static_cast<size_t>(perRow));
}

void RewardSetRecordGui::Initialize(const CrateItemsRow& data, float width, bool showProbabilities, bool showChances) {
    // Gives back the cards of an earlier Initialize before new ones are rented.
    BeforeHide();
    if (m_Title)
        m_Title->SetText(!m_Localization ? std::string()
                         : data.playerLevel > 1
                             ? m_Localization->LocalizeFormat("ID_ReachPlayerLevelX", {data.playerLevel})
                             : m_Localization->Localize("ID_PossibleRewards"));
    const auto rewards = data.accessibleRewards();
    // Stays -1 when probabilities are off, which the cards take as no chance.
    int32_t total = -1;
    if (showProbabilities) {
        total = 0;
        for (const auto& reward : rewards) total += reward->weight();
    }
    if (m_Pool && m_Grid)
        for (const auto& reward : rewards)
            if (auto card = m_Pool->Rent<RewardCardWithPossibilityGui>(&m_Grid->transform())) {
                card->Initialize(reward, total, showChances);
                m_Cards.push_back(std::move(card));
            }
    // Three rows give 3 * 240 + 100 = 820; a group without rewards keeps just the 100 of its
    // heading.
    if (m_LayoutElement)
        m_LayoutElement->SetPreferredSize(1, static_cast<float>(Rows(rewards.size(), width)) * ROW_HEIGHT + TOP_OFFSET);
}

void RewardSetRecordGui::UpdateChances(bool showChances) {
    for (const auto& card : m_Cards) card->UpdateChances(showChances);
}

void RewardSetRecordGui::BeforeHide() {
    if (m_Pool) m_Pool->ReturnItems(m_Cards);
}

}  // namespace Kelvo
