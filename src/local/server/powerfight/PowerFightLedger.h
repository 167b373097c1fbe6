#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Kelvo::Local {

class GameDatabase;

/// What the server keeps of the power fights: the group each alliance fought a fight in, whether that fight's
/// result was handed out, and the points each member submitted for an alliance in a fight. Generated members hand
/// in a submission of their own every day of a fight.
class PowerFightLedger {
public:
    explicit PowerFightLedger(GameDatabase& database);

    /// The last fight the alliance entered; none for an alliance that never fought.
    std::optional<int64_t> LastFight(const std::string& allianceId);
    /// The alliance's group in the fight; -1 when it did not enter it.
    int32_t GroupIn(int64_t fight, const std::string& allianceId);
    void Enter(int64_t fight, const std::string& allianceId, int32_t group);
    /// The alliances of a group that entered the fight.
    std::vector<std::string> AlliancesIn(int64_t fight, int32_t group);

    int32_t MemberPoints(int64_t fight, const std::string& allianceId, const std::string& playerId);
    void AddMemberPoints(int64_t fight, const std::string& allianceId, const std::string& playerId, int32_t points);
    /// The alliance's points in the fight on its `day` (8 once it has ended): its players' and its generated
    /// members' submissions.
    int64_t AllianceTotal(int64_t fight, const std::string& allianceId, int32_t day);
    /// A generated member's submissions up to `day`.
    static int32_t GeneratedPoints(int64_t fight, const std::string& playerId, int32_t day);

private:
    GameDatabase& m_Database;
};

}  // namespace Kelvo::Local
