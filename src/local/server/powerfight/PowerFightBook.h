#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/data/Json.h"
#include "game/model/records/alliances/AlliancePowerFightDataRaw.h"

namespace Kelvo::Local {

struct AllianceMember;
struct EndpointCall;

/// The player's part in the running power fight as one request changes it, kept in the player's "powerFightData".
/// Opening it advances to the server's now: a fight of the player's alliance that has ended hands its result to
/// every member, the alliance enters the running fight in the group its power puts it in, and a player new to the
/// fight starts with an empty pool and no submissions.
class PowerFightBook {
public:
    static PowerFightBook Open(EndpointCall& call);
    /// Advances and stores, for the replies that carry the player data and the alliance.
    static void Settle(EndpointCall& call);
    /// A member's points of the running fight, into the member's record as others read it.
    static void DescribeMember(EndpointCall& call, const AllianceMember& member, Engine::Json& record);
    /// A member leaving or removed from an alliance keeps no pool.
    static void ForgetMember(EndpointCall& call, const std::string& playerId);

    int64_t fight() const { return m_Fight; }
    Alliances::AlliancePowerFightDataRaw& player() { return *m_Player; }
    const std::optional<std::string>& allianceId() const { return m_AllianceId; }
    /// The group of the player's alliance in the running fight; 0 without an alliance.
    int32_t group() const { return m_Group; }
    bool SubmittedToday() const;
    /// Adds what the player's theme heroes have gained since the last count to the pool, no more than the game
    /// claims for its upgrade.
    void CountGain(int32_t claimed);
    /// Submits the pool to the player's and the alliance's points; false when there was nothing to submit, the
    /// player is in no alliance or has submitted today.
    bool Submit();
    bool HasResult() const;
    /// Pays a result the player was included in, and drops it; false without a result, or when its rewards cannot
    /// be granted, which keeps it.
    bool ConsumeResult();
    void Save();

private:
    explicit PowerFightBook(EndpointCall& call);
    void EnterFight();
    void HandOutResult(int64_t fight, int32_t group);
    void StartPlayerFight();

    EndpointCall& m_Call;
    int64_t m_Fight = 0;
    std::optional<std::string> m_AllianceId;
    int32_t m_Group = 0;
    Engine::Ref<Alliances::AlliancePowerFightDataRaw> m_Player;
};

}  // namespace Kelvo::Local
