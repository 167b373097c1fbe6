#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace Kelvo {

class VipGuiBonus;
class VipManager;

/// One record of the VIP info dialog: the bonuses of a level (or of every level up to the player's), sorted, with
/// the rises of one limit merged into one line and the weaker of two autoplay unlocks left out.
class VipLevelBonusesData : public Engine::Object {
public:
    static constexpr float BONUS_TEXT_LINE_HEIGHT = 60;

    VipLevelBonusesData(std::vector<Engine::Ref<VipGuiBonus>> bonuses, const VipManager& vipManager);

    const std::vector<Engine::Ref<VipGuiBonus>>& bonuses() const { return m_Bonuses; }
    /// The highest level among the bonuses, at least 1.
    int level() const { return m_Level; }
    float height() const { return BONUS_TEXT_LINE_HEIGHT * static_cast<float>(m_Bonuses.size()) + 127 + 34; }

    /// Whether two bonuses of the list share a kind.
    static bool ShouldRemoveDuplicates(const std::vector<Engine::Ref<VipGuiBonus>>& list);
    /// Merges each run of one limit's rises into one line: the last value, and the rise over the whole run.
    static std::vector<Engine::Ref<VipGuiBonus>> RemoveDuplicates(const std::vector<Engine::Ref<VipGuiBonus>>& list,
                                                                  const VipManager& vipManager);
    /// Leaves out the smarter targeting of necks beside that of heads, and the double autoplay speed beside the triple.
    static void RemoveDuplicateOneTimeBonuses(std::vector<Engine::Ref<VipGuiBonus>>& list);

private:
    std::vector<Engine::Ref<VipGuiBonus>> m_Bonuses;
    int m_Level = 1;
};

}  // namespace Kelvo
