/*
 * Turns lists into JSON text through the engine's serializer, so that a whole list fits into one
 * form field.
 */
#include "game/start/server/commands/CommandText.h"

#include "engine/data/JsonSerializer.h"
#include "game/model/records/core/DatabaseReward.h"

namespace Kelvo {

std::string CommandText::Texts(const std::vector<std::string>& texts) { return Engine::JsonSerializer::ToText(texts); }

std::string CommandText::Rewards(const std::vector<Engine::Ref<DatabaseReward>>& rewards) {
    return Engine::JsonSerializer::ToText(rewards);
}

}  // namespace Kelvo
