#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/data/Json.h"
#include "game/model/records/alliances/AllianceTasksDataRaw.h"
#include "game/model/records/alliances/PlayerAllianceTasksDataRaw.h"

namespace Kelvo::Local {

struct AllianceMember;
struct EndpointCall;

/// One alliance's tasks cycle as one request changes it, kept in the alliance's record under "tasks", and the
/// player's own tasks of the cycle in his alliance record under "tasksData". Every read advances it to the
/// server's now: a cycle past its end gives way to the next, a member new to the cycle gets his first tasks and
/// each later day more, and the generated members add their points as time passes.
class AllianceTaskBook {
public:
    /// The cycle of the call's player's alliance, advanced to now; none without an alliance.
    static std::optional<AllianceTaskBook> Open(EndpointCall& call);
    /// Advances the cycle and the player's tasks and stores them, for the replies that carry the alliance.
    static void Settle(EndpointCall& call);
    /// A generated member's points of the running cycle, into the member's record as others read it.
    static void DescribeMember(EndpointCall& call, const AllianceMember& member, Engine::Json& record);

    Alliances::AllianceTasksDataRaw& cycle() { return m_Cycle; }
    Alliances::PlayerAllianceTasksDataRaw& player() { return m_Player; }
    /// Task points to the player and to the alliance.
    void AddPoints(int32_t points);
    void Save();

private:
    AllianceTaskBook(EndpointCall& call, std::string allianceId, Engine::Json alliance);
    void Advance();
    void StartCycle();
    void DealPlayer();
    void GeneratedPoints();
    std::string cycleId() const;
    int64_t cycleStart() const;

    EndpointCall& m_Call;
    std::string m_AllianceId;
    Engine::Json m_Alliance;
    Alliances::AllianceTasksDataRaw m_Cycle;
    Alliances::PlayerAllianceTasksDataRaw m_Player;
};

}  // namespace Kelvo::Local
