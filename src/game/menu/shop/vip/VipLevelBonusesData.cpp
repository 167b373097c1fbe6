/*
 * Turns a raw group of bonuses into the lines of one record. The constructor sorts them, merges
 * repeated kinds, drops the weaker of paired unlocks and takes the level from what is left.
 * Sorting comes first because the merge works on runs of neighbouring items.
 */
#include "game/menu/shop/vip/VipLevelBonusesData.h"

#include <algorithm>
#include <set>
#include <utility>

#include "engine/core/Log.h"
#include "game/model/vip/VipGuiBonus.h"
#include "game/model/vip/VipManager.h"

namespace Kelvo {

VipLevelBonusesData::VipLevelBonusesData(std::vector<Engine::Ref<VipGuiBonus>> bonuses, const VipManager& vipManager) {
    // Null entries have to go first, since the sort and everything after it dereference each item.
    std::erase(bonuses, nullptr);
    // Lines of one kind at one value keep their levels' order.
    std::sort(bonuses.begin(), bonuses.end(), [](const auto& a, const auto& b) {
        return std::pair(a->sortNumber(), a->vipLevel) < std::pair(b->sortNumber(), b->vipLevel);
    });
    m_Bonuses = ShouldRemoveDuplicates(bonuses) ? RemoveDuplicates(bonuses, vipManager) : std::move(bonuses);
    RemoveDuplicateOneTimeBonuses(m_Bonuses);
    // A merged line carries the level of its last rise. An empty list leaves the level at 1.
    for (const auto& bonus : m_Bonuses) m_Level = std::max(m_Level, bonus->vipLevel);
}

bool VipLevelBonusesData::ShouldRemoveDuplicates(const std::vector<Engine::Ref<VipGuiBonus>>& list) {
    std::set<int> kinds;
    for (const auto& bonus : list)
        if (!kinds.insert(bonus->id()).second) return true;
    return false;
}

std::vector<Engine::Ref<VipGuiBonus>> VipLevelBonusesData::RemoveDuplicates(
    const std::vector<Engine::Ref<VipGuiBonus>>& list, const VipManager& vipManager) {
    std::vector<Engine::Ref<VipGuiBonus>> merged;
    // Expects each kind as one unbroken run: i jumps to the run's last item, so anything of
    // another kind in between would be left out.
    for (size_t i = 0; i < list.size(); ++i) {
        size_t last = i;
        for (size_t j = i + 1; j < list.size(); ++j)
            if (list[j]->id() == list[i]->id()) last = j;
        if (last == i) {
            merged.push_back(list[i]);
            continue;
        }
        const auto first = list[i].As<VipGuiBonusIncrement>();
        const auto final = list[last].As<VipGuiBonusIncrement>();
        if (!first || !final) {
            Engine::Log::Error("VipLevelBonusesData Should not happen");
        } else {
            const bool unlimited = final->value() < 0;
            const int value = unlimited ? -1 : final->value();
            // Adds the first step back in, because the first value already includes it. Values 20
            // and 35 with a first increment of 5 give 35 - 20 + 5 = 20, the rise from 15 to 35. A
            // negative final value means unlimited, and both numbers become -1.
            const int increment = unlimited ? -1 : final->value() - first->value() + first->increment();
            merged.push_back(vipManager.CreateGuiBonus(final->bonusName, final->vipLevel, false, value, increment));
        }
        i = last;
    }
    return merged;
}

void VipLevelBonusesData::RemoveDuplicateOneTimeBonuses(std::vector<Engine::Ref<VipGuiBonus>>& list) {
    const auto removeWeaker = [&list](int weaker, int stronger) {
        const auto has = [&list](int kind) {
            return std::any_of(list.begin(), list.end(), [kind](const auto& bonus) { return bonus->id() == kind; });
        };
        if (!has(weaker) || !has(stronger)) return;
        const auto found =
            std::find_if(list.rbegin(), list.rend(), [weaker](const auto& bonus) { return bonus->id() == weaker; });
        // Converts the reverse iterator to a forward one at the same element. The check above
        // guarantees a match, so std::next stays in range.
        list.erase(std::next(found).base());
    };
    removeWeaker(VipGuiBonus::AUTOPLAY_NECKS_NUMBER, VipGuiBonus::AUTOPLAY_HEADS_NUMBER);
    removeWeaker(VipGuiBonus::AUTOPLAY_SPEED_2_NUMBER, VipGuiBonus::AUTOPLAY_SPEED_3_NUMBER);
}

}  // namespace Kelvo
