#include <cmath>
#include <string>

#include "engine/text/Unicode.h"
#include "game/model/records/core/PlayerDetailDataRaw.h"
#include "game/model/records/core/WalletDataRaw.h"
#include "game/model/tables/client/NameConfig.h"
#include "local/server/config/ServerTables.h"
#include "local/server/players/PlayerSections.h"

// "changeplayername": the first change is free, every later one costs the configured premium currency. A name
// another player holds is refused with 4072; the reply carries the changed profile as `player`.
namespace Kelvo::Local {

namespace {

constexpr int kNameTaken = 4072;

/// The name rules as the server's current sheet states them; the build's values where it lacks them.
struct NameRules {
    int minimum = 3;
    int maximum = 16;
    int price = 100;
};

NameRules ReadNameRules(EndpointCall& call) {
    NameRules rules;
    ServerTables tables(call.database);
    const auto value = [&](NameConfig::Ids id, int fallback) {
        auto row = tables.Row<NameConfig>(id);
        return row ? static_cast<int>(std::trunc(row->value())) : fallback;
    };
    rules.minimum = value(NameConfig::Ids::minimumCharacters, rules.minimum);
    rules.maximum = value(NameConfig::Ids::maximumCharacters, rules.maximum);
    rules.price = value(NameConfig::Ids::changeNamePrice, rules.price);
    return rules;
}

/// Code points of a UTF-8 text; -1 for text that is not UTF-8.
int CodePoints(const std::string& text) {
    const std::u32string decoded = Engine::Unicode::Decode(text);
    if (Engine::Unicode::Encode(decoded) != text) return -1;
    return static_cast<int>(decoded.size());
}

bool NameTaken(EndpointCall& call, const std::string& name) {
    const auto rows = call.database.Query(
        "SELECT player FROM player_sections WHERE section = 'player' AND player <> ? AND "
        "json_extract(body, '$.playerName') = ? LIMIT 1",
        {call.playerId, name});
    return !rows.empty();
}

/// The player's sections as "getplayerdata" sends them, so that a section never read before starts as it would.
Engine::Json ReadSections(EndpointCall& call) {
    Engine::Json sections = Engine::Json::Object();
    ServerEndpoints::FillSections(call, sections);
    return sections;
}

const Engine::Json& Section(const Engine::Json& sections, std::string_view key) {
    static const Engine::Json empty = Engine::Json::Object();
    const Engine::Json* found = sections.Find(key);
    return found ? *found : empty;
}

int ChangePlayerName(EndpointCall& call) {
    const std::string name = call.Field("newName");
    const NameRules rules = ReadNameRules(call);
    const int length = CodePoints(name);
    if (length < rules.minimum || length > rules.maximum) return ResultCode::BadRequest;

    const Engine::Json sections = ReadSections(call);
    PlayerDetailDataRaw player;
    Engine::JsonSerializer::ReadInto(Section(sections, "player"), player);
    const int price = player.changeNameCount < 1 ? 0 : rules.price;
    if (call.Field("cost") != std::to_string(price)) return ResultCode::BadRequest;
    if (NameTaken(call, name)) return kNameTaken;

    if (price > 0) {
        WalletDataRaw wallet;
        Engine::JsonSerializer::ReadInto(Section(sections, "wallet"), wallet);
        if (wallet.hard < price) return ResultCode::BadRequest;
        wallet.hard -= price;
        PlayerSections::Write(call.database, call.playerId, "wallet", RecordJson(wallet));
    }
    player.playerName = name;
    player.changeNameCount += 1;
    const Engine::Json written = RecordJson(player);
    PlayerSections::Write(call.database, call.playerId, "player", written);
    call.reply["player"] = written;
    return ResultCode::Success;
}

const EndpointRegistration changePlayerName("changeplayername", ChangePlayerName);

}  // namespace

}  // namespace Kelvo::Local
