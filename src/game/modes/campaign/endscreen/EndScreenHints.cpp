/*
 * Matches the number of rented records to the number of hints, reusing the records of an earlier
 * call, and then fills them in the order of the hints.
 */
#include "game/modes/campaign/endscreen/EndScreenHints.h"

#include "engine/scene/Component.h"
#include "framework/core/pools/GuiPool.h"
#include "framework/gui/layout/GUIGrid.h"
#include "game/model/hints/PowerHints.h"
#include "game/modes/campaign/endscreen/PowerHintGui.h"

namespace Kelvo {

void EndScreenHints::Show(Tarnwick::Core::GuiPool* pool, Tarnwick::Core::GUIGrid* grid,
                          const std::vector<Engine::Ref<PowerHint>>& hints) {
    while (m_Records.size() > hints.size()) {
        if (pool) pool->ReturnItem(m_Records.back());
        m_Records.pop_back();
    }
    while (m_Records.size() < hints.size() && pool && grid) {
        auto record = pool->Rent<PowerHintGui>(&grid->transform());
        // A failed rent ends the loop, which would otherwise keep trying; the records at hand
        // still show the first hints.
        if (!record) break;
        record->transform().SetLocalScale(Engine::Vector3(1, 1, 1));
        record->transform().SetAsLastSibling();
        m_Records.push_back(record);
    }
    // The first loop has cut any surplus, so there are no more records than hints and `hints[i]`
    // stays in range.
    for (size_t i = 0; i < m_Records.size(); ++i) m_Records[i]->Initialize(hints[i]);
    if (grid) grid->Reposition();
}

void EndScreenHints::Return(Tarnwick::Core::GuiPool* pool) {
    if (pool) pool->ReturnItems(m_Records);
}

}  // namespace Kelvo
