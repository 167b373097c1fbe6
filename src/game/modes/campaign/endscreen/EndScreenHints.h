#pragma once
#include <vector>

#include "engine/core/Ref.h"

namespace Tarnwick::Core {
class GUIGrid;
class GuiPool;
}  // namespace Tarnwick::Core

namespace Kelvo {

class PowerHint;
class PowerHintGui;

/// The hints of a lost mission's end screen on how to get stronger: one record a hint, rented from the GUI pool
/// under the hints' grid and given back when the screen leaves.
class EndScreenHints {
public:
    void Show(Tarnwick::Core::GuiPool* pool, Tarnwick::Core::GUIGrid* grid,
              const std::vector<Engine::Ref<PowerHint>>& hints);
    void Return(Tarnwick::Core::GuiPool* pool);

private:
    std::vector<Engine::Ref<PowerHintGui>> m_Records;
};

}  // namespace Kelvo
