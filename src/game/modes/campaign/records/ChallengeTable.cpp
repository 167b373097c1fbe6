/*
 * Keeps a fixed set of pooled challenge lines under one table. Rent must come before Show, which
 * fills the lines, adds up their heights and sizes the table; Return hands the lines to the pool.
 */
#include "game/modes/campaign/records/ChallengeTable.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/pools/GuiPool.h"
#include "framework/gui/layout/GUITable.h"
#include "game/mission/challenges/Challenge.h"
#include "game/modes/campaign/records/ChallengeGuiRecord.h"

namespace Kelvo {

void ChallengeTable::Rent(const Engine::Ref<Tarnwick::Core::GuiPool>& pool,
                          const Engine::Ref<Tarnwick::Core::GUITable>& table) {
    m_Pool = pool;
    m_Table = table;
    if (!m_Pool || !m_Table) return;
    for (int i = 0; i < kRecords; ++i)
        if (auto record = m_Pool->Rent<ChallengeGuiRecord>(&m_Table->transform())) {
            record->transform().SetLocalScale({1, 1, 1});
            m_Records.push_back(record);
        }
}

void ChallengeTable::Show(const std::vector<Engine::Ref<Challenge>>& challenges) {
    float height = 0;
    for (size_t i = 0; i < m_Records.size(); ++i) {
        if (!m_Records[i]) continue;
        // A line beyond the end of the list gets a null challenge, so it shows an empty star and
        // no text but still adds its height.
        m_Records[i]->Initialize(i < challenges.size() ? challenges[i] : Engine::Ref<Challenge>());
        height += m_Records[i]->size().y;
    }
    if (!m_Table) return;
    // Lines of 58, 76 and 110 make the table 244 + 42 = 286 high. The size is set before
    // Reposition lays the lines out.
    if (auto rect = Engine::RectTransform::Of(m_Table->gameObject()))
        rect->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical, height + kPadding);
    m_Table->Reposition();
}

void ChallengeTable::Return() {
    if (m_Pool) m_Pool->ReturnItems(m_Records);
}

}  // namespace Kelvo
