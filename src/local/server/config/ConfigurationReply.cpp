#include "local/server/config/ConfigurationReply.h"

#include <charconv>
#include <set>

#include "engine/core/Log.h"
#include "engine/data/Json.h"
#include "local/server/ServerEndpoints.h"
#include "local/server/config/SheetStore.h"

namespace Kelvo::Local {

namespace {

/// The posted configuration version; anything but a decimal number counts as none.
int64_t PostedTimestamp(const EndpointCall& call) {
    const std::string text = call.Field("timestamp");
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

/// The sheet names the client listed; none when it listed none or the list does not read.
std::optional<std::set<std::string>> ListedNames(const EndpointCall& call) {
    if (!call.Has("sheetNames")) return std::nullopt;
    try {
        const Engine::Json list = Engine::Json::Parse(call.Field("sheetNames"));
        std::set<std::string> names;
        for (const Engine::Json& name : list.items()) names.insert(name.AsString());
        return names;
    } catch (const std::exception& error) {
        Engine::Log::Warning("#LocalServer# a list of sheet names that does not read: {}", error.what());
        return std::nullopt;
    }
}

/// Appends a sheet as `DatabaseSheet::Write` gives it, around rows already written; a sheet the server lacks
/// has none.
void AppendSheet(SheetStore& store, const std::string& variant, const SheetStore::Version& entry, std::string& text) {
    text += R"({"sheetId":)";
    text += Engine::Json(entry.name).Dump();
    text += R"(,"data":)";
    if (!store.AppendRows(variant, entry.name, text)) text += "[]";
    text += R"(,"timestamp":)";
    text += std::to_string(entry.version);
    text += '}';
}

std::string ServedVariant(SheetStore& store, const EndpointCall& call) {
    return store.Variant(call.Field("requestedVariant"));
}

}  // namespace

void ConfigurationReply::AddSheets(EndpointCall& call) {
    SheetStore store(call.database);
    const std::string variant = ServedVariant(store, call);
    const int64_t posted = PostedTimestamp(call);
    const bool everySheet =
        posted <= 0 || call.Field("variant") != variant || call.Field("sendOnlyDiffSheets") != "True";
    const auto listed = ListedNames(call);
    std::string sheets = "[";
    Engine::Json versions = Engine::Json::Object();
    const std::vector<SheetStore::Version> all = store.Versions(variant);
    for (const SheetStore::Version& entry : all) {
        if (listed && !listed->contains(entry.name)) continue;
        // The store lists each name once.
        versions.AddMember(entry.name, std::to_string(entry.version));
        if (!everySheet && entry.version <= posted) continue;
        if (sheets.size() > 1) sheets += ',';
        AppendSheet(store, variant, entry, sheets);
    }
    // The sheets are most of a full reply; they go in as text, in the member's place.
    call.reply["sheets"] = Engine::Json::Array();
    sheets += ']';
    call.writtenReply["sheets"] = std::move(sheets);
    Engine::Json configuration = Engine::Json::Object();
    configuration["variant"] = variant;
    configuration["sheetVersions"] = std::move(versions);
    configuration["timestamp"] = SheetStore::Newest(all);
    configuration["clientVersion"] = call.Field("clientVersion");
    call.reply["configuration"] = std::move(configuration);
}

bool ConfigurationReply::ReDownloadConfigs(EndpointCall& call) {
    SheetStore store(call.database);
    const std::string posted = call.Field("variant");
    return store.Variant(posted) != posted || store.Timestamp(posted) > PostedTimestamp(call);
}

}  // namespace Kelvo::Local
