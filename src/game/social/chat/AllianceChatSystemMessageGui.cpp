/*
 * Finds the look of a system message by loading the preset of its kind from one folder; callers
 * check for null.
 */
#include "game/social/chat/AllianceChatSystemMessageGui.h"

#include "game/model/presets/LoadPreset.h"

namespace Kelvo {

KELVO_REGISTER(DataPresets::AllianceChatSystemMessagePreset);

Engine::Ref<DataPresets::AllianceChatSystemMessagePreset> AllianceChatSystemMessageGui::GetDefinition(
    AllianceChatSystemMessage type) {
    return LoadPreset<DataPresets::AllianceChatSystemMessagePreset>(kFolder, type);
}

}  // namespace Kelvo
