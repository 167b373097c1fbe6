/*
 * Finds a grade's preset by passing kFolder and the grade to LoadPreset.
 */
#include "game/model/cards/CardsGui.h"

#include "game/model/presets/LoadPreset.h"

namespace Kelvo {

Engine::Ref<DataPresets::GradePreset> CardsGui::GetDefinition(Grade grade) {
    return LoadPreset<DataPresets::GradePreset>(kFolder, grade);
}

}  // namespace Kelvo
