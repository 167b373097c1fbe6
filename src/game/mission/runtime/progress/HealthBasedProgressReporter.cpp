#include "game/mission/runtime/progress/HealthBasedProgressReporter.h"

#include "game/menu/presets/KelvoColors.h"
#include "game/model/presets/TypeGui.h"

namespace Kelvo {

KELVO_REGISTER(HealthBasedProgressReporter);

Engine::Color HealthBasedProgressReporter::progressBarColor() const {
    // A boss of no element (the jet packer's) has no preset: its bar is the plain health red.
    return m_Element != ElementType::None ? ElementTypeGui::GetHealthBarColor(m_Element) : KelvoColors::healthBarRed();
}

}  // namespace Kelvo
