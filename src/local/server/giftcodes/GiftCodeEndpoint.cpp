/*
 * Exchanges a gift code for its rewards, with the codes and the players' claims kept in two
 * database tables. A claim first makes sure that the tables exist, then finds the code, asks
 * Verdict whether the player may take it and credits the rewards. Only after that are the claim
 * and the used-up use written, and these rows are what the next Verdict reads.
 */
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/data/Json.h"
#include "engine/data/JsonSerializer.h"
#include "game/model/records/core/DatabaseReward.h"
#include "local/server/missions/RewardCredits.h"
#include "local/server/players/PlayerSections.h"

// "claimgiftcode": the operators' codes, each exchanged for its rewards once per player. A code may belong to a
// group of which a player takes one code only, may expire, and may be limited in its uses among all players.
namespace Kelvo::Local {

namespace {

namespace GiftCodeResult {
constexpr int NotFound = 4203;
constexpr int AlreadyClaimed = 4205;
constexpr int GroupAlreadyClaimed = 4206;
constexpr int Expired = 4207;
constexpr int NoUsesLeft = 4208;
}  // namespace GiftCodeResult

/// A code the server hands out from the start. Uses -1: unlimited; expiry 0: never.
struct BuiltInCode {
    const char* code;
    const char* group;
    const char* rewards;
    int64_t expires;
    int uses;
};

constexpr BuiltInCode kBuiltInCodes[] = {
    {"ABC-123", "", R"([{"type":6,"amount":50},{"type":1,"amount":2000}])", 0, -1},
    {"WELCOME-2027", "welcome", R"([{"type":6,"amount":20}])", 0, -1},
    {"WELCOME-FRIEND", "welcome", R"([{"type":6,"amount":20}])", 0, -1},
    {"SUMMER-2026", "", R"([{"type":1,"amount":5000}])", 1780000000, -1},
    {"FIRST-100", "", R"([{"type":6,"amount":100}])", 0, 0},
};

// Runs on every claim, so each statement has to be harmless when repeated.
void EnsureTables(GameDatabase& database) {
    database.Execute(
        "CREATE TABLE IF NOT EXISTS gift_codes (code TEXT PRIMARY KEY, group_id TEXT NOT NULL, rewards TEXT NOT NULL, "
        "expires INTEGER NOT NULL, uses_left INTEGER NOT NULL)");
    database.Execute(
        "CREATE TABLE IF NOT EXISTS gift_code_claims (player TEXT NOT NULL, code TEXT NOT NULL, group_id TEXT NOT "
        "NULL, claimed INTEGER NOT NULL, PRIMARY KEY (player, code))");
    // A code already in the table is left as it is, so its remaining uses are not reset. For the
    // same reason an edited built-in entry does not reach a database that already holds that code.
    for (const BuiltInCode& code : kBuiltInCodes)
        database.Execute(
            "INSERT OR IGNORE INTO gift_codes (code, group_id, rewards, expires, uses_left) VALUES (?, ?, ?, ?, ?)",
            {code.code, code.group, code.rewards, std::to_string(code.expires), std::to_string(code.uses)});
}

struct StoredCode {
    std::string group;
    std::string rewards;
    int64_t expires = 0;
    int64_t usesLeft = -1;
};

std::optional<StoredCode> FindCode(GameDatabase& database, const std::string& code) {
    const auto rows =
        database.Query("SELECT group_id, rewards, expires, uses_left FROM gift_codes WHERE code = ?", {code});
    if (rows.empty()) return std::nullopt;
    const GameDatabase::Row& row = rows.front();
    // The indexes follow the column order of the SELECT above; both must change together.
    return StoredCode{row[0].value_or(""), row[1].value_or("[]"), std::stoll(row[2].value_or("0")),
                      std::stoll(row[3].value_or("-1"))};
}

/// The first reason the player may not take the code, or success.
int Verdict(EndpointCall& call, const std::string& code, const StoredCode& stored) {
    // The code itself is checked before its group, because its claim row carries the group as
    // well. After taking WELCOME-2027, a player who repeats it gets AlreadyClaimed, while
    // WELCOME-FRIEND gives GroupAlreadyClaimed.
    if (call.database.Single("SELECT 1 FROM gift_code_claims WHERE player = ? AND code = ?", {call.playerId, code}))
        return GiftCodeResult::AlreadyClaimed;
    // Codes without a group all store an empty one, so without this test a claim of ABC-123 would
    // also block SUMMER-2026.
    if (!stored.group.empty() &&
        call.database.Single("SELECT 1 FROM gift_code_claims WHERE player = ? AND group_id = ?",
                             {call.playerId, stored.group}))
        return GiftCodeResult::GroupAlreadyClaimed;
    // The code is already expired in the second of its expiry: SUMMER-2026 is refused from
    // 1780000000 on.
    if (stored.expires > 0 && stored.expires <= call.now) return GiftCodeResult::Expired;
    // Only exactly 0 means used up, since -1 stands for unlimited.
    if (stored.usesLeft == 0) return GiftCodeResult::NoUsesLeft;
    return ResultCode::Success;
}

std::vector<Engine::Ref<DatabaseReward>> ReadRewards(const std::string& text) {
    std::vector<Engine::Ref<DatabaseReward>> rewards;
    Engine::JsonSerializer::ReadInto(Engine::Json::Parse(text), rewards);
    return rewards;
}

int ClaimGiftCode(EndpointCall& call) {
    const std::string code = call.Field("giftCodeId");
    EnsureTables(call.database);
    const std::optional<StoredCode> stored = FindCode(call.database, code);
    if (!stored) return GiftCodeResult::NotFound;
    if (const int verdict = Verdict(call, code, *stored); verdict != ResultCode::Success) return verdict;

    const std::vector<Engine::Ref<DatabaseReward>> rewards = ReadRewards(stored->rewards);
    RewardCredits credits(call);
    // Crediting comes before any claim is written, so a code whose rewards cannot all be credited
    // is not marked as taken by the player.
    if (!credits.CreditAll(RewardCredits::InCreditOrder(rewards))) {
        Engine::Log::Error("#LocalServer# gift code {} holds a reward the server cannot grant", code);
        return ResultCode::ServerFault;
    }
    credits.Save();
    // The group is copied into the claim, so the group check needs no look at the codes table.
    call.database.Execute("INSERT INTO gift_code_claims (player, code, group_id, claimed) VALUES (?, ?, ?, ?)",
                          {call.playerId, code, stored->group, std::to_string(call.now)});
    // Only a limited code counts down: 1 becomes 0 and the next player gets NoUsesLeft, while -1
    // stays unlimited.
    if (stored->usesLeft > 0)
        call.database.Execute("UPDATE gift_codes SET uses_left = uses_left - 1 WHERE code = ?", {code});
    Engine::Json list = Engine::Json::Array();
    // The reply lists the rewards in the order of the code's own text, not in the order they were
    // credited.
    for (const auto& reward : rewards) list.Add(Engine::JsonSerializer::Write(*reward));
    call.reply["rewards"] = std::move(list);
    return ResultCode::Success;
}

const EndpointRegistration claimGiftCode("claimgiftcode", ClaimGiftCode);

}  // namespace

}  // namespace Kelvo::Local
