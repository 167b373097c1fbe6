#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/Json.h"
#include "local/server/ServerEndpoints.h"

namespace Kelvo::Local {

/// Alliance ranks as the records number them; a rank test compares the numbers.
namespace AllianceRank {
constexpr int Member = 0;
constexpr int Officer = 1;
constexpr int Deputy = 2;
constexpr int Leader = 3;
}  // namespace AllianceRank

/// One member of an alliance as the roster keeps it.
struct AllianceMember {
    std::string playerId;
    int rank = AllianceRank::Member;
    int64_t joined = 0;
    /// A generated member's own record (name, level, portrait); empty for a real player, whose sections hold it.
    std::string generated;
};

/// The alliances of every player of this server, with their members and join requests. The alliance record is
/// kept as the JSON the client reads ("id", "name", "tag", "xp", "lvls", "icon", ...); ranks and join times live
/// beside it, one row per member, so that a player is in at most one alliance.
class AllianceRoster {
public:
    explicit AllianceRoster(GameDatabase& database);

    /// Ids are "al" and hex digits: they never equal a player's id, which is decimal.
    static bool LooksLikeAllianceId(const std::string& name);
    static std::string NewId();
    /// The highest level the alliance has reached ("lvls"), 1 for one that has reached none yet.
    static int32_t LevelOf(const Engine::Json& alliance);

    std::optional<Engine::Json> Alliance(const std::string& allianceId);
    void Store(const Engine::Json& alliance, bool generated = false);
    bool NameTaken(const std::string& name, const std::string& exceptId = {});
    void Remove(const std::string& allianceId);
    /// Up to `limit` alliances whose name holds `name` (any case), fullest first.
    std::vector<Engine::Json> Search(const std::string& name, const std::string& country, int limit);
    int CountAlliances();

    std::optional<AllianceMember> MemberOf(const std::string& playerId);
    std::vector<AllianceMember> Members(const std::string& allianceId);
    void AddMember(const std::string& allianceId, const AllianceMember& member);
    void SetRank(const std::string& playerId, int rank);
    void RemoveMember(const std::string& playerId);

    /// Join requests, open ones only; expired ones are dropped first.
    std::vector<Engine::Json> Requests(const std::string& allianceId, int64_t now, int64_t lifetime);
    /// Whether the player's request to the alliance is still open: made less than `lifetime` seconds ago.
    bool HasRequest(const std::string& allianceId, const std::string& playerId, int64_t now, int64_t lifetime);
    void AddRequest(const std::string& allianceId, const std::string& playerId, int64_t now);
    void RemoveRequest(const std::string& allianceId, const std::string& playerId);
    void RemoveRequestsOf(const std::string& playerId);

private:
    GameDatabase& m_Database;
};

}  // namespace Kelvo::Local
