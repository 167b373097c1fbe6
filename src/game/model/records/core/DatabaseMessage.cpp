/*
 * Renders an inbox message as indented JSON text for logging.
 */
#include "game/model/records/core/DatabaseMessage.h"

#include "engine/data/JsonSerializer.h"

namespace Kelvo {

std::string DatabaseMessage::ToString() const { return Engine::JsonSerializer::ToText(*this, {}, 2); }

}  // namespace Kelvo
