#pragma once
#include <functional>
#include <vector>

#include "engine/core/Ref.h"

namespace Engine {
class RectTransform;
}
namespace Tarnwick::Core {
class GuiPool;
}

namespace Kelvo {

class PowerFightAllianceLeaderBoardRecordGui;
class PowerFightLeaderBoardAlliance;

namespace Alliances {
class PowerFightRank;
}

/// The alliance rows of a power-fight board, rented from the menu's pool and given back, that the screen and the
/// dialogs share.
class PowerFightAllianceRows {
public:
    using RankOf = std::function<Engine::Ref<Alliances::PowerFightRank>(int32_t position)>;

    /// One row for each alliance, placed from 1, unless the number of rows is the same, when the rows are drawn
    /// again in place.
    void Show(const std::vector<Engine::Ref<PowerFightLeaderBoardAlliance>>& alliances, Tarnwick::Core::GuiPool* pool,
              Engine::RectTransform& parent, const RankOf& rankOf);
    void Clear(Tarnwick::Core::GuiPool* pool);
    size_t size() const { return m_Rows.size(); }
    /// The row at a place from 0; none beyond the rows.
    Engine::Ref<PowerFightAllianceLeaderBoardRecordGui> at(size_t index) const {
        return index < m_Rows.size() ? m_Rows[index] : nullptr;
    }

private:
    std::vector<Engine::Ref<PowerFightAllianceLeaderBoardRecordGui>> m_Rows;
};

}  // namespace Kelvo
