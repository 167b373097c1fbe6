#pragma once
#include <vector>

#include "engine/core/Ref.h"

namespace Tarnwick::Core {
class GUITable;
class GuiPool;
}  // namespace Tarnwick::Core

namespace Kelvo {

class Challenge;
class ChallengeGuiRecord;

/// A mission's three challenge lines in a table of the menus: rented once under the table, shown with a mission's
/// challenges, the table as tall as the lines need, and handed back to the pool when the window goes.
class ChallengeTable {
public:
    static constexpr int kRecords = 3;
    /// Room the table keeps around its lines.
    static constexpr float kPadding = 42;

    void Rent(const Engine::Ref<Tarnwick::Core::GuiPool>& pool, const Engine::Ref<Tarnwick::Core::GUITable>& table);
    /// Line i shows challenge i, or none; the table takes their heights and lays itself out at once.
    void Show(const std::vector<Engine::Ref<Challenge>>& challenges);
    void Return();

    const std::vector<Engine::Ref<ChallengeGuiRecord>>& records() const { return m_Records; }

private:
    Engine::Ref<Tarnwick::Core::GuiPool> m_Pool;
    Engine::Ref<Tarnwick::Core::GUITable> m_Table;
    std::vector<Engine::Ref<ChallengeGuiRecord>> m_Records;
};

}  // namespace Kelvo
