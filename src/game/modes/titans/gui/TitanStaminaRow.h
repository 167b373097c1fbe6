#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"

namespace Engine {
class RectTransform;
}  // namespace Engine
namespace Tarnwick::Core {
class GuiPool;
}  // namespace Tarnwick::Core

namespace Kelvo {

class TitanStaminaGui;

/// A hero's titan stamina as a row of pips in a grid: one pip for each point the hero can hold, the first ones lit
/// for the points left. A redraw rents only the pips missing and gives the surplus back from the end.
class TitanStaminaRow {
public:
    static constexpr float kPipWidth = 48;

    void Use(Engine::Ref<Engine::RectTransform> grid, Engine::Ref<Tarnwick::Core::GuiPool> pool);
    void Show(int32_t stamina, int32_t maximum);
    /// Every pip back to the pool, its animation stopped.
    void Clear();

    size_t size() const { return m_Pips.size(); }
    /// The pips lit now.
    int32_t lit() const;
    /// The lit pips of each row, as the screen shows them.
    static std::vector<int32_t> Lit(const std::vector<TitanStaminaRow>& rows);
    const Engine::Ref<TitanStaminaGui>& pip(size_t index) const { return m_Pips[index]; }

private:
    void Resize(size_t count);

    Engine::Ref<Engine::RectTransform> m_Grid;
    Engine::Ref<Tarnwick::Core::GuiPool> m_Pool;
    std::vector<Engine::Ref<TitanStaminaGui>> m_Pips;
};

}  // namespace Kelvo
