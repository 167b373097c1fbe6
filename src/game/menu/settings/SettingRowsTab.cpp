/*
 * Fills a pooled grid with the rows of m_Data, redraws the ones in view from the same list and
 * empties the grid when the page is disabled.
 */
#include "game/menu/settings/SettingRowsTab.h"

#include "framework/gui/scroll/GUIPooledGrid.h"
#include "game/menu/settings/SettingRecordGui.h"
#include "game/menu/settings/SettingValueData.h"

namespace Kelvo {

void SettingRowsTab::FillGrid() {
    if (m_PooledGrid) SettingRecordGui::FillGrid(m_Pool, *m_PooledGrid, m_Data);
}

void SettingRowsTab::RedrawRows() {
    if (!m_PooledGrid) return;
    // An active row whose index lies past the end of m_Data is left as it is.
    for (const auto& [index, row] : m_PooledGrid->GetActiveRecords<SettingRecordGui>())
        if (index < static_cast<int>(m_Data.size())) row->Initialize(m_Data[static_cast<size_t>(index)]);
}

void SettingRowsTab::OnDisable() {
    if (m_PooledGrid) m_PooledGrid->MakeEmpty();
    GUIDialogTab::OnDisable();
}

}  // namespace Kelvo
