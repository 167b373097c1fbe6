#include "game/mission/runtime/progress/HealthBasedProgressReporter.h"

#include "game/model/presets/TypeGui.h"

namespace Kelvo {

KELVO_REGISTER(HealthBasedProgressReporter);

Engine::Color HealthBasedProgressReporter::progressBarColor() const {
    return ElementTypeGui::GetHealthBarColor(m_Element);
}

}  // namespace Kelvo
