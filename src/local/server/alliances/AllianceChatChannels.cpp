#include <algorithm>
#include <cmath>

#include "engine/data/JsonSerializer.h"
#include "engine/text/Unicode.h"
#include "game/model/records/core/PortraitDataRaw.h"
#include "game/model/tables/alliance/ChatConfig.h"
#include "game/model/tables/heroes/VipOneTimeConfig.h"
#include "local/server/alliances/AllianceMembership.h"
#include "local/server/config/ServerTables.h"
#include "local/server/economy/VipLevel.h"
#include "local/server/players/FirstHero.h"
#include "local/server/players/PlayerSections.h"
#include "local/server/socket/ChatHub.h"

// Who hears and writes where: an alliance's channel belongs to its members, "vip" to players whose VIP level
// grants the VIP chat. A post carries its author's name, level, VIP level, rank and portrait as the server holds them.
namespace Kelvo::Local {

namespace {

using Verdict = ChatChannelRule::Verdict;

constexpr const char* kVipChannel = "vip";

std::optional<std::string> AllianceOf(EndpointCall& call) {
    AllianceRoster roster(call.database);  // makes the tables of a server that has no alliance yet
    return call.database.Single("SELECT alliance FROM alliance_members WHERE player = ?", {call.playerId});
}

Verdict Decide(EndpointCall& call, const std::string& channel) {
    if (channel == kVipChannel)
        return VipLevel::Has(call, VipOneTimeConfig::Ids::vipChat) ? Verdict::Allowed : Verdict::Refused;
    if (!AllianceRoster::LooksLikeAllianceId(channel)) return Verdict::NotMine;
    return AllianceOf(call) == channel ? Verdict::Allowed : Verdict::Refused;
}

/// The text cut to the channel's limit in characters, as the client's keyboard counts them.
std::string Cut(const std::string& text, int limit) {
    std::u32string decoded = Engine::Unicode::Decode(text);
    if (decoded.size() <= static_cast<size_t>(std::max(limit, 0))) return text;
    decoded.resize(static_cast<size_t>(std::max(limit, 0)));
    return Engine::Unicode::Encode(decoded);
}

int Limit(EndpointCall& call, bool vip) {
    const auto row = ServerTables(call.database)
                         .Row<ChatConfig>(vip ? ChatConfig::Ids::vipChatMessageMaxChar
                                              : ChatConfig::Ids::allianceChatMessageMaxChar);
    return row ? static_cast<int>(std::trunc(row->value())) : (vip ? 150 : 200);
}

std::string PortraitOf(EndpointCall& call) {
    PortraitDataRaw portrait;
    if (const auto stored = PlayerSections::Read(call.database, call.playerId, "portraitData"))
        Engine::JsonSerializer::ReadInto(*stored, portrait);
    return portrait.selected.empty() ? std::string(kFirstHero) : portrait.selected;
}

void Stamp(EndpointCall& call, const std::string& channel, Engine::Json& data) {
    const bool vip = channel == kVipChannel;
    if (const Engine::Json* text = data.Find("text")) data["text"] = Cut(text->AsString(), Limit(call, vip));
    const Engine::Json record = AllianceMembership::PlayerRecord(call);
    data["name"] = record.Find("playerName")->AsString();
    data["l"] = std::to_string(record.Find("playerLevel")->AsInt() + 1);
    data["vl"] = std::to_string(record.Find("playerVIPLevel")->AsInt());
    data["i"] = PortraitOf(call);
    const auto alliance = AllianceOf(call);
    if (!vip) {
        data["r"] = std::to_string(record.Find("rank")->AsInt());
    } else if (alliance) {
        data["ai"] = *alliance;
    }
}

struct Registration {
    Registration() { ChatChannelRule::Add(Decide, Stamp); }
} registration;

}  // namespace

}  // namespace Kelvo::Local
