/*
 * Keeps a row of pooled pips whose number follows the maximum stamina and whose lit part follows
 * the stamina left. Use has to supply the grid and the pool before Show does anything.
 */
#include "game/modes/titans/gui/TitanStaminaRow.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"
#include "framework/core/pools/GuiPool.h"
#include "game/modes/titans/gui/TitanStaminaGui.h"

namespace Kelvo {

void TitanStaminaRow::Use(Engine::Ref<Engine::RectTransform> grid, Engine::Ref<Tarnwick::Core::GuiPool> pool) {
    m_Grid = std::move(grid);
    // Pips go back to whichever pool is held here, so call Clear before switching to another one.
    m_Pool = std::move(pool);
}

void TitanStaminaRow::Show(int32_t stamina, int32_t maximum) {
    if (!m_Grid || !m_Pool) return;
    Resize(static_cast<size_t>(std::max(maximum, 0)));
    for (size_t i = 0; i < m_Pips.size(); ++i) {
        // Moving the pips to the end one by one makes the sibling order match m_Pips.
        m_Pips[i]->transform().SetAsLastSibling();
        // Stamina 2 of 5 lights pips 0 and 1.
        m_Pips[i]->Initialize(static_cast<int32_t>(i) < stamina);
    }
    const float width = static_cast<float>(std::max<size_t>(1, m_Pips.size())) * kPipWidth;
    m_Grid->SetSizeDelta({width, m_Grid->sizeDelta().y});
}

void TitanStaminaRow::Resize(size_t count) {
    while (m_Pips.size() > count) {
        m_Pips.back()->StopAnimation();
        m_Pool->Return(m_Pips.back().As<Engine::Component>());
        m_Pips.pop_back();
    }
    while (m_Pips.size() < count) {
        auto pip = m_Pool->Rent<TitanStaminaGui>(&m_Grid->transform());
        // When the pool gives nothing the row stays shorter, which is why Show measures m_Pips and
        // not the maximum.
        if (!pip) return;
        pip->transform().SetLocalScale({1, 1, 1});
        m_Pips.push_back(std::move(pip));
    }
}

int32_t TitanStaminaRow::lit() const {
    return static_cast<int32_t>(
        std::count_if(m_Pips.begin(), m_Pips.end(), [](const auto& pip) { return pip->isActive(); }));
}

std::vector<int32_t> TitanStaminaRow::Lit(const std::vector<TitanStaminaRow>& rows) {
    std::vector<int32_t> lit;
    for (const auto& row : rows) lit.push_back(row.lit());
    return lit;
}

void TitanStaminaRow::Clear() {
    if (m_Pool) Resize(0);
    m_Pips.clear();
}

}  // namespace Kelvo
