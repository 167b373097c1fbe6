#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Engine {

class DriveSession;
class ServerProcess;

/// What a player does while a kill may strike: a scenario script that starts from wherever the game is, the
/// server operations it asks for once, which must change the player's balances at most once however it is killed,
/// and a script that puts right after the kill what the round had changed of the outside world (the server's
/// outage, say).
struct KillRound {
    std::string name;
    std::string script;
    std::vector<std::string> once;
    std::string recover = {};
    /// False for a round whose purchase the account can make only once: a run plays it once.
    bool repeatable = true;
};

/// A feature's check of what a kill must leave whole. `Mark` runs with the game settled before each round, `AtKill`
/// just before the kill, `Check` once the game has settled after it (empty when all is well, else what was lost or
/// doubled); `Settled` says whether the feature is done with what the kill interrupted (an empty one always is).
struct KillAudit {
    std::string name;
    std::function<void(DriveSession& session)> mark = {};
    std::function<void(DriveSession& session, bool serverKilled)> atKill = {};
    std::function<std::string(DriveSession& session, const KillRound& round)> check = {};
    std::function<bool(DriveSession& session)> settled = {};
};

/// How a kill run went.
struct KillOutcome {
    bool passed = false;
    std::string failure;
    int clientKills = 0, serverKills = 0;
    /// Kills that struck while a request was in flight.
    int inFlight = 0;
    /// Kills per round's name.
    std::map<std::string, int> rounds;
    /// After a server kill, the game was restarted cleanly and read back what the server keeps.
    int compared = 0;
    /// Rounds that could not go on before their kill (a screen that did not come), and the first of them; the run
    /// fails when there is one.
    int stuck = 0;
    std::string firstStuck;
};

/// Kills the game, and the server when it runs as a process of its own, at random moments of the rounds that the
/// game registers, restarts what it killed, and checks after each kill that what the server confirmed and what
/// the device saved are kept and that nothing was paid or granted twice (`KillAudit`), and, after a server kill,
/// that a clean restart reads back what the game showed (`KeptWatches`).
class KillRun {
public:
    /// The script that brings a fresh device to the menu, with what the rounds need.
    static void SetStart(std::string script);
    static void AddRound(KillRound round);
    static void AddAudit(KillAudit audit);
    /// Error lines that a kill brings about, and that a kill run therefore allows.
    static void Allow(std::string pattern);
    /// `server` is the game's server when the run may kill it; none kills the game alone.
    static KillOutcome Run(DriveSession& session, int kills, ServerProcess* server);
};

struct KillRoundRegistration {
    explicit KillRoundRegistration(KillRound round) { KillRun::AddRound(std::move(round)); }
};

struct KillAuditRegistration {
    explicit KillAuditRegistration(KillAudit audit) { KillRun::AddAudit(std::move(audit)); }
};

}  // namespace Engine
