#pragma once
#include <vector>

#include "framework/gui/tabs/GUITab.h"

namespace Tarnwick::Core {
class GUIPooledGrid;
class GuiPool;
}  // namespace Tarnwick::Core

namespace Kelvo {

class SettingValueData;

/// A page of the settings dialog that lists its rows in a pooled scroll grid: a row view is rented from the pool as
/// its row comes into view and given back as it leaves; hiding the page empties the grid.
class SettingRowsTab : public Tarnwick::Core::GUIDialogTab {
public:
    static void Describe(Engine::Type<SettingRowsTab>& type) {
        type.Name("Kelvo::SettingRowsTab")
            .Base<Tarnwick::Core::GUIDialogTab>()
            .Field("m_PooledGrid", &SettingRowsTab::m_PooledGrid);
    }
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool) { m_Pool = std::move(pool.value); }

    const std::vector<Engine::Ref<SettingValueData>>& rows() const { return m_Data; }

protected:
    void OnDisable() override;
    /// Empties the grid and fills it again with the rows of `m_Data`.
    void FillGrid();
    /// Shows every row that is in view again from its setting.
    void RedrawRows();

    Engine::Ref<Tarnwick::Core::GUIPooledGrid> m_PooledGrid;
    Engine::Ref<Tarnwick::Core::GuiPool> m_Pool;
    std::vector<Engine::Ref<SettingValueData>> m_Data;
};

}  // namespace Kelvo
