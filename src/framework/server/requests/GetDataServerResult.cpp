/*
 * Reads the configuration part of a player-data reply, with a separate guard around each sheet and
 * around the versions, so one bad piece does not cost the rest.
 */
#include "framework/server/requests/GetDataServerResult.h"

#include "engine/core/Log.h"
#include "engine/data/Json.h"

namespace Tarnwick::Core {

KELVO_REGISTER(GetDataServerResult);

void GetDataServerResult::ReadConfiguration(const Engine::Json& reply) {
    if (const Engine::Json* list = reply.Find("sheets"); list && !list->IsNull()) {
        // Set even for an empty list, which keeps "no sheets changed" apart from a missing or null
        // field.
        sheets.emplace();
        sheets->reserve(list->size());
        for (size_t i = 0; i < list->size(); ++i) {
            try {
                sheets->push_back((*list)[i].IsNull() ? Engine::Ref<DatabaseSheet>() : DatabaseSheet::Read((*list)[i]));
            } catch (const std::exception& error) {
                Engine::Log::Error("#Server# Sheet {} of the reply does not read: {}", i, error.what());
                // The failed read pushed nothing, so this adds exactly one empty entry and
                // positions still match the reply: of three sheets with a bad second, index 1 is
                // null.
                sheets->emplace_back();
            }
        }
    }
    if (const Engine::Json* found = reply.Find("configuration"); found && !found->IsNull()) {
        try {
            configuration = DatabaseConfiguration::Read(*found);
        } catch (const std::exception& error) {
            Engine::Log::Error("#Server# The reply's configuration does not read: {}", error.what());
        }
    }
}

}  // namespace Tarnwick::Core
