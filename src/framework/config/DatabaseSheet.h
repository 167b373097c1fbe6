#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "framework/config/ConfigurationResources.h"

namespace Engine {
class Json;
}

namespace Tarnwick::Core {

/// A sheet of a player-data reply: the table it fills, its rows of cell texts and its version.
class DatabaseSheet : public Engine::Object {
public:
    static void Describe(Engine::Type<DatabaseSheet>& type) { type.Name("Tarnwick::Core::DatabaseSheet"); }

    std::string sheetId;
    SheetData data;
    int64_t timestamp = 0;

    /// Reads "sheetId", "data" and "timestamp"; a cell of a single space becomes the empty text, as the sender
    /// writes empty cells so. Throws `Engine::JsonError` for members of the wrong kind.
    static Engine::Ref<DatabaseSheet> Read(const Engine::Json& json);
    Engine::Json Write() const;

    /// The rows as compact JSON, absent cells as null, and back; the form of a cached sheet.
    static std::string DataToJson(const SheetData& data);
    static SheetData DataFromJson(std::string_view text);
};

/// The version information of a player-data reply: the chosen variant, each sheet's version text, the overall
/// version, and the client version the reply was made for.
class DatabaseConfiguration : public Engine::Object {
public:
    static void Describe(Engine::Type<DatabaseConfiguration>& type) {
        type.Name("Tarnwick::Core::DatabaseConfiguration");
    }

    std::string variant;
    /// Sheet name to a version text whose part before the first "-" is the sheet's version.
    Engine::OrderedMap<std::string, std::string> sheetVersions;
    int64_t timestamp = 0;
    std::string clientVersion;

    static Engine::Ref<DatabaseConfiguration> Read(const Engine::Json& json);
    Engine::Json Write() const;
};

}  // namespace Tarnwick::Core
