/*
 * Registers eight endpoints that edit the stored record of an alliance. Each handler passes a
 * small edit function to ChangeSetting, which finds the caller's alliance, checks the rank, runs
 * the edit and stores the result only when the edit returns Success. The two paid edits read a
 * change counter from the record, work out the price, compare it with the posted one and charge
 * the wallet before they touch the record.
 */
#include <algorithm>

#include "game/model/records/core/WalletDataRaw.h"
#include "local/server/alliances/AllianceFields.h"
#include "local/server/alliances/AllianceForm.h"
#include "local/server/alliances/AllianceMembership.h"
#include "local/server/economy/PlayerRecord.h"

// The settings of an alliance, changed by its deputies and its leader: the name and tag, the recruitment message,
// the join type and its power threshold, the country, the emblem and the auto-kick. The prices are the server's:
// the first rename and the first new message are free.
namespace Kelvo::Local {

namespace {

using SettingIds = AllianceConstantsConfig::Ids;

constexpr int kNotInAlliance = AllianceCode::NotInAlliance;
constexpr int kRankTooLow = AllianceCode::RankTooLow;
constexpr int kBadInput = AllianceCode::BadInput;
constexpr int kNameTaken = AllianceCode::NameTaken;

/// A change of the caller's own alliance, by a deputy or the leader: the work edits the record, or refuses it
/// with a code. The changed record is stored and sent back.
int ChangeSetting(EndpointCall& call, const std::function<int(Engine::Json& alliance)>& work) {
    // Built before the direct query below, because the roster makes the tables that query reads.
    AllianceRoster roster(call.database);
    const auto member = roster.MemberOf(call.playerId);
    const auto id = call.database.Single("SELECT alliance FROM alliance_members WHERE player = ?", {call.playerId});
    if (!member || !id) return kNotInAlliance;
    // The posted id is optional and can only confirm the membership: the record to edit is chosen
    // by the player's own row, never by the request.
    if (call.Has("allianceId") && call.Field("allianceId") != *id) return kNotInAlliance;
    if (member->rank < AllianceRank::Deputy) return kRankTooLow;
    // The edit works on this local record, so whatever a refusing edit has already changed in it
    // is dropped by the early return.
    Engine::Json alliance = *roster.Alliance(*id);
    const int code = work(alliance);
    if (code != ResultCode::Success) return code;
    roster.Store(alliance);
    call.reply["alliance"] = *roster.Alliance(*id);
    return ResultCode::Success;
}

/// Takes a price in premium or soft currency that must be what the server asks; false when the player is short.
bool PayPrice(EndpointCall& call, bool premium, int price) {
    if (price <= 0) return true;
    PlayerRecord<WalletDataRaw> wallet(call, "wallet");
    // A reference into the wallet record, so the subtraction lands in what Write stores. A balance
    // equal to the price is enough and ends at 0.
    int32_t& balance = premium ? wallet.record.hard : wallet.record.soft;
    if (balance < price) return false;
    balance -= price;
    wallet.Write();
    return true;
}

// A record without the key counts as 0 changes, which makes the next change free.
int Counted(const Engine::Json& alliance, const char* key) {
    const Engine::Json* count = alliance.Find(key);
    return count ? static_cast<int>(count->AsInt()) : 0;
}

int ChangeName(EndpointCall& call) {
    return ChangeSetting(call, [&](Engine::Json& alliance) {
        // A field that was not posted keeps its stored value, so a request with only newTag still
        // checks the old name, and counts and is charged as a rename.
        const std::string name = call.Has("newName") ? call.Field("newName") : alliance.Find("name")->AsString();
        const std::string tag = call.Has("newTag") ? call.Field("newTag") : alliance.Find("tag")->AsString();
        if (!AllianceFields::NameFits(call, name, tag)) return kBadInput;
        if (AllianceRoster(call.database).NameTaken(name, alliance.Find("id")->AsString())) return kNameTaken;
        const int changes = Counted(alliance, "nameChanges");
        // With nameChanges at 0 the price is 0 and hardPrice must be the text "0"; from 1 on it is
        // the configured constant, with 300 passed as the default, and the posted text must match
        // it digit for digit.
        const int price = changes == 0 ? 0 : AllianceMembership::Constant(call, SettingIds::changeNameGoldPrice, 300);
        if (call.Field("hardPrice") != std::to_string(price)) return ResultCode::BadRequest;
        // Last of the checks, so a bad name or a wrong price costs no gold. A balance that is too
        // low gets the same BadRequest as a wrong price.
        if (!PayPrice(call, true, price)) return ResultCode::BadRequest;
        alliance["name"] = name;
        alliance["tag"] = tag;
        alliance["nameChanges"] = static_cast<int64_t>(changes + 1);
        return ResultCode::Success;
    });
}

int ChangeMessage(EndpointCall& call) {
    return ChangeSetting(call, [&](Engine::Json& alliance) {
        const std::string message = call.Field("newValue");
        if (!AllianceFields::MessageFits(call, message)) return kBadInput;
        const int changes = Counted(alliance, "recruitMessageChanges");
        const int price = changes == 0 ? 0 : AllianceMembership::Constant(call, SettingIds::changeMessageBuckPrice, 10);
        if (call.Field("softPrice") != std::to_string(price)) return ResultCode::BadRequest;
        if (!PayPrice(call, false, price)) return ResultCode::BadRequest;
        alliance["recruitMessage"] = message;
        alliance["recruitMessageChanges"] = static_cast<int64_t>(changes + 1);
        return ResultCode::Success;
    });
}

/// A setting whose new value is a flag: "True" or "False".
EndpointRegistration FlagSetting(const char* endpoint, const char* key) {
    // The handler outlives this call, so it copies the key pointer, which must point to text that
    // lasts, as the literals below do. The inner edit runs before ChangeSetting returns and can
    // capture by reference.
    return EndpointRegistration(endpoint, [key](EndpointCall& call) {
        return ChangeSetting(call, [&](Engine::Json& alliance) {
            const std::string value = call.Field("newValue");
            if (value != "True" && value != "False") return kBadInput;
            alliance[key] = value == "True";
            return ResultCode::Success;
        });
    });
}

int ChangeThreshold(EndpointCall& call) {
    return ChangeSetting(call, [&](Engine::Json& alliance) {
        const auto value = AllianceForm::Number(call, "newValue");
        if (!value || *value < 0) return kBadInput;
        alliance["autoJoinThreshold"] = static_cast<int64_t>(*value);
        return ResultCode::Success;
    });
}

int ChangeAutoKickDays(EndpointCall& call) {
    return ChangeSetting(call, [&](Engine::Json& alliance) {
        const auto value = AllianceForm::Number(call, "newValue");
        // Both ends are included: with the minimum at 14, the values 14 and 365 pass while 13 and
        // 366 are refused.
        if (!value || *value < AllianceMembership::Constant(call, SettingIds::minAutoKickDays, 14) || *value > 365)
            return kBadInput;
        alliance["autoKickDays"] = static_cast<int64_t>(*value);
        return ResultCode::Success;
    });
}

int ChangeEmblem(EndpointCall& call) {
    return ChangeSetting(call, [&](Engine::Json& alliance) {
        const auto value = AllianceFields::Emblem(call, "newValue");
        if (!value) return kBadInput;
        // Stored as text, the form GeneratedAlliances uses for its icons too.
        alliance["icon"] = std::to_string(*value);
        return ResultCode::Success;
    });
}

int ChangeCountry(EndpointCall& call) {
    return ChangeSetting(call, [&](Engine::Json& alliance) {
        const std::string code = call.Field("newValue");
        if (!AllianceFields::CountryFits(code)) return kBadInput;
        alliance["country"] = code;
        return ResultCode::Success;
    });
}

// These objects are constructed during static initialization, each tying an endpoint name to its
// handler, so no code here calls the handlers directly.
const EndpointRegistration changeName("changealliancename", ChangeName);
const EndpointRegistration changeMessage("changealliancerecruitmentmessage", ChangeMessage);
const EndpointRegistration changeAutoJoin = FlagSetting("changeallianceautojoin", "autoJoin");
const EndpointRegistration changeAutoKick = FlagSetting("changeallianceautokick", "autoKick");
const EndpointRegistration changeThreshold("changeallianceautojointhreshold", ChangeThreshold);
const EndpointRegistration changeAutoKickDays("changeallianceautokickdays", ChangeAutoKickDays);
const EndpointRegistration changeEmblem("changeallianceemblem", ChangeEmblem);
const EndpointRegistration changeCountry("changealliancecountry", ChangeCountry);

}  // namespace

}  // namespace Kelvo::Local
