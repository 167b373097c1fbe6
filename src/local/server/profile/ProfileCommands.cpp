#include <string>

#include "game/model/records/core/LanguageDataRaw.h"
#include "game/model/records/core/PortraitDataRaw.h"
#include "local/server/players/PlayerSections.h"

// The buffered profile commands: the language the player chose ("changelanguage") and the portrait's hero
// ("changeportrait"). The next player data brings them back, so a choice outlives the device it was made on.
namespace Kelvo::Local {

namespace {

constexpr size_t kLongestValue = 64;

/// A command's text field, or none when it is missing, empty or too long to be a name.
std::string NameField(const Engine::Json& fields, std::string_view key) {
    const Engine::Json* value = fields.Find(key);
    if (!value || value->kind() != Engine::JsonKind::String) return {};
    const std::string& text = value->AsString();
    return text.size() <= kLongestValue ? text : std::string();
}

int ChangeLanguage(EndpointCall& call, const Engine::Json& fields) {
    LanguageDataRaw record;
    record.language = NameField(fields, "newLanguage");
    if (record.language.empty()) return ResultCode::BadRequest;
    PlayerSections::Write(call.database, call.playerId, "language", RecordJson(record));
    return ResultCode::Success;
}

int ChangePortrait(EndpointCall& call, const Engine::Json& fields) {
    PortraitDataRaw record;
    record.selected = NameField(fields, "heroId");
    if (record.selected.empty()) return ResultCode::BadRequest;
    PlayerSections::Write(call.database, call.playerId, "portraitData", RecordJson(record));
    return ResultCode::Success;
}

const bool registered = (ServerEndpoints::AddCommand("changelanguage", ChangeLanguage),
                         ServerEndpoints::AddCommand("changeportrait", ChangePortrait), true);

}  // namespace

}  // namespace Kelvo::Local
