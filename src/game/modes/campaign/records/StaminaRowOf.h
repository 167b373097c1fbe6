#pragma once
#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/pools/GuiPool.h"

namespace Kelvo {

/// A hero's stamina of a mode as a row of marks in a grid: one mark for each point the hero can hold, the first
/// ones lit for the points left. A redraw rents only the marks missing and gives the surplus back from the end. A
/// mark is a pooled component with `Initialize(bool lit)`, `StopAnimations()` and `isActive()`.
template <class Mark>
class StaminaRowOf {
public:
    static constexpr float kPipWidth = 48;

    void Use(Engine::Ref<Engine::RectTransform> grid, Engine::Ref<Tarnwick::Core::GuiPool> pool) {
        m_Grid = std::move(grid);
        m_Pool = std::move(pool);
    }
    void Show(int32_t stamina, int32_t maximum) {
        if (!m_Grid || !m_Pool) return;
        Resize(static_cast<size_t>(std::max(maximum, 0)));
        for (size_t i = 0; i < m_Pips.size(); ++i) {
            m_Pips[i]->transform().SetAsLastSibling();
            m_Pips[i]->Initialize(static_cast<int32_t>(i) < stamina);
        }
        const float width = static_cast<float>(std::max<size_t>(1, m_Pips.size())) * kPipWidth;
        m_Grid->SetSizeDelta({width, m_Grid->sizeDelta().y});
    }
    /// Every mark back to the pool, its animation stopped.
    void Clear() {
        if (m_Pool) Resize(0);
        m_Pips.clear();
    }

    size_t size() const { return m_Pips.size(); }
    /// The marks lit now.
    int32_t lit() const {
        return static_cast<int32_t>(
            std::count_if(m_Pips.begin(), m_Pips.end(), [](const auto& pip) { return pip->isActive(); }));
    }
    /// The lit marks of each row, as the screen shows them.
    static std::vector<int32_t> Lit(const std::vector<StaminaRowOf>& rows) {
        std::vector<int32_t> lit;
        for (const auto& row : rows) lit.push_back(row.lit());
        return lit;
    }
    const Engine::Ref<Mark>& pip(size_t index) const { return m_Pips[index]; }

private:
    void Resize(size_t count) {
        while (m_Pips.size() > count) {
            m_Pips.back()->StopAnimations();
            m_Pool->Return(m_Pips.back().template As<Engine::Component>());
            m_Pips.pop_back();
        }
        while (m_Pips.size() < count) {
            auto pip = m_Pool->Rent<Mark>(&m_Grid->transform());
            if (!pip) return;
            pip->transform().SetLocalScale({1, 1, 1});
            m_Pips.push_back(std::move(pip));
        }
    }

    Engine::Ref<Engine::RectTransform> m_Grid;
    Engine::Ref<Tarnwick::Core::GuiPool> m_Pool;
    std::vector<Engine::Ref<Mark>> m_Pips;
};

}  // namespace Kelvo
