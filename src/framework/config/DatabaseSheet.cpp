#include "framework/config/DatabaseSheet.h"

#include "engine/data/Json.h"

namespace Tarnwick::Core {

KELVO_REGISTER(DatabaseSheet);
KELVO_REGISTER(DatabaseConfiguration);

namespace {

SheetData ReadRows(const Engine::Json& rows, bool spaceIsEmpty) {
    SheetData data;
    data.reserve(rows.size());
    for (const Engine::Json& row : rows.items()) {
        auto& cells = data.emplace_back();
        cells.reserve(row.size());
        for (const Engine::Json& cell : row.items()) {
            if (cell.IsNull()) {
                cells.emplace_back();
                continue;
            }
            const std::string& text = cell.AsString();
            cells.emplace_back(spaceIsEmpty && text == " " ? std::string() : text);
        }
    }
    return data;
}

Engine::Json WriteRows(const SheetData& data) {
    Engine::Json rows = Engine::Json::Array();
    for (const auto& row : data) {
        Engine::Json cells = Engine::Json::Array();
        for (const ConfigurationCell& cell : row) cells.Add(cell ? Engine::Json(*cell) : Engine::Json());
        rows.Add(std::move(cells));
    }
    return rows;
}

const std::string* TextMember(const Engine::Json& json, std::string_view key) {
    const Engine::Json* member = json.Find(key);
    return member && !member->IsNull() ? &member->AsString() : nullptr;
}

int64_t IntMember(const Engine::Json& json, std::string_view key) {
    const Engine::Json* member = json.Find(key);
    return member && !member->IsNull() ? member->AsInt() : 0;
}

}  // namespace

Engine::Ref<DatabaseSheet> DatabaseSheet::Read(const Engine::Json& json) {
    auto sheet = Engine::New<DatabaseSheet>();
    if (const std::string* id = TextMember(json, "sheetId")) sheet->sheetId = *id;
    if (const Engine::Json* rows = json.Find("data"); rows && !rows->IsNull()) sheet->data = ReadRows(*rows, true);
    sheet->timestamp = IntMember(json, "timestamp");
    return sheet;
}

Engine::Json DatabaseSheet::Write() const {
    Engine::Json json = Engine::Json::Object();
    json["sheetId"] = sheetId;
    json["data"] = WriteRows(data);
    json["timestamp"] = timestamp;
    return json;
}

std::string DatabaseSheet::DataToJson(const SheetData& data) { return WriteRows(data).Dump(); }

SheetData DatabaseSheet::DataFromJson(std::string_view text) { return ReadRows(Engine::Json::Parse(text), false); }

Engine::Ref<DatabaseConfiguration> DatabaseConfiguration::Read(const Engine::Json& json) {
    auto configuration = Engine::New<DatabaseConfiguration>();
    if (const std::string* variant = TextMember(json, "variant")) configuration->variant = *variant;
    if (const Engine::Json* versions = json.Find("sheetVersions"); versions && !versions->IsNull())
        for (const auto& member : versions->members())
            configuration->sheetVersions[member.key] =
                member.value.kind() == Engine::JsonKind::String ? member.value.AsString() : member.value.Dump();
    configuration->timestamp = IntMember(json, "timestamp");
    if (const std::string* version = TextMember(json, "clientVersion")) configuration->clientVersion = *version;
    return configuration;
}

Engine::Json DatabaseConfiguration::Write() const {
    Engine::Json json = Engine::Json::Object();
    json["variant"] = variant;
    Engine::Json versions = Engine::Json::Object();
    for (const auto& [name, version] : sheetVersions) versions[name] = version;
    json["sheetVersions"] = std::move(versions);
    json["timestamp"] = timestamp;
    json["clientVersion"] = clientVersion;
    return json;
}

}  // namespace Tarnwick::Core
