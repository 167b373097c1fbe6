#include "engine/drive/KillRun.h"

#include <fmt/format.h>

#include <algorithm>
#include <string_view>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/drive/DriveRunner.h"
#include "engine/drive/DriveSession.h"
#include "engine/drive/DriveSteps.h"
#include "engine/drive/KeptWatches.h"
#include "engine/drive/Scenario.h"
#include "engine/platform/ServerProcess.h"

namespace Engine {

namespace {

// A kill strikes within the first ten game seconds of a round, or in the quiet after it.
constexpr int kKillMostFrames = 600;
constexpr double kQuietAfterRound = 20, kKillSettleSeconds = 120, kKillSettleLook = 0.5, kKillSettleQuiet = 5;

struct KillSetup {
    std::string start;
    std::vector<KillRound> rounds;
    std::vector<KillAudit> audits;
    std::vector<std::string> allowed;
};

KillSetup& KillSetupOf() {
    static KillSetup setup;
    return setup;
}

/// Thrown by the frame hook at the moment chosen for a kill: it ends whatever step was running.
struct KillMoment {};

Scenario ParsedKillScript(const std::string& name, const std::string& script) {
    std::string error;
    auto scenario = Scenario::Parse(script, error);
    if (!scenario) throw DriveFailure(name + ": " + error);
    if (std::string unknown = DriveSteps::CheckVerbs(*scenario); !unknown.empty()) throw DriveFailure(unknown);
    return *scenario;
}

void PlayKillScript(DriveSession& session, const Scenario& scenario, const std::string& name) {
    for (const ScenarioStep& step : scenario.steps) {
        try {
            DriveSteps::Play(session, step);
            session.CheckErrors();
        } catch (const DriveFailure& error) {
            throw DriveFailure(fmt::format("{}, line {}: {}\n  {}", name, step.line, step.source, error.what()));
        }
    }
}

/// A failure's step and the first line of its reason, on one line.
std::string Why(std::string_view failure) {
    const size_t step = failure.find('\n');
    if (step == std::string_view::npos) return std::string(failure);
    const size_t reason = failure.find('\n', step + 1);
    return fmt::format("{} |{}", failure.substr(0, step), failure.substr(step + 1, reason - step - 1));
}

/// The random player that kills, and what it counts.
class Killer {
public:
    Killer(DriveSession& session, ServerProcess* server, KillOutcome& outcome)
        : m_Session(session),
          m_Server(server),
          m_Random(session.app().options().seed ^ 0x2545f491u),
          m_Outcome(outcome) {}

    void Run(int kills) {
        if (KillSetupOf().rounds.empty()) throw DriveFailure("no feature registered a round to kill");
        for (const std::string& pattern : KillSetupOf().allowed) m_Session.errors().Allow(pattern);
        PlayKillScript(m_Session, ParsedKillScript("the start", KillSetupOf().start), "the start");
        for (const KillRound& round : KillSetupOf().rounds)
            m_Scripts.push_back({ParsedKillScript(round.name, round.script),
                                 ParsedKillScript(round.name + " recovery", round.recover)});
        while (m_Outcome.clientKills + m_Outcome.serverKills < kills) {
            const size_t pick = static_cast<size_t>(m_Random.Range(0, static_cast<int>(m_Scripts.size())));
            const KillRound& round = KillSetupOf().rounds[pick];
            if (!round.repeatable && m_Outcome.rounds.contains(round.name)) continue;
            KillDuring(round, m_Scripts[pick]);
        }
    }

private:
    /// The audits that are not done yet, by name.
    std::string Unsettled() {
        std::string names;
        for (const KillAudit& audit : KillSetupOf().audits)
            if (audit.settled && !audit.settled(m_Session)) names += (names.empty() ? "" : ", ") + audit.name;
        return names;
    }

    /// Runs the game until nothing has been in flight for a moment and every audit is done with what the last kill
    /// interrupted: a screen that the kill left midway may still credit what it showed, and send it.
    void Settle(const std::string& when) {
        std::string waiting;
        double quiet = 0;
        for (double waited = 0; waited < kKillSettleSeconds; waited += kKillSettleLook) {
            m_Session.Pass(kKillSettleLook);
            m_Session.CheckErrors();
            waiting = m_Session.inFlight() ? "a request in flight" : Unsettled();
            quiet = waiting.empty() ? quiet + kKillSettleLook : 0;
            if (quiet >= kKillSettleQuiet) return;
        }
        throw DriveFailure(
            fmt::format("the game did not settle in {:.0f} s {}: {}", kKillSettleSeconds, when, waiting));
    }

    struct RoundScripts {
        Scenario play, recover;
    };

    void KillDuring(const KillRound& round, const RoundScripts& scripts) {
        Settle("before the round " + round.name);
        for (const KillAudit& audit : KillSetupOf().audits)
            if (audit.mark) audit.mark(m_Session);
        const int frames = m_Random.Range(1, kKillMostFrames + 1);
        const bool inFlight = m_Random.Range(0, 2) == 0;
        const bool server = m_Server && m_Random.Range(0, 2) == 0;
        m_Moment =
            fmt::format("kill {} ({}, round {}, after {} frames{})", m_Outcome.clientKills + m_Outcome.serverKills + 1,
                        server ? "server" : "game", round.name, frames, inFlight ? ", in flight" : "");
        bool played = false;
        try {
            played = StrikeAfter(frames, inFlight, scripts.play, round.name);
        } catch (const DriveFailure& error) {
            // A round that cannot go on is noted, what it met may be what the kill before it left, and the kill
            // strikes there: what the audits guard is checked all the same.
            Engine::Log::Warning("#KillRun# the round {} is stuck {}: {}", round.name, m_Moment, Why(error.what()));
            if (++m_Outcome.stuck == 1)
                m_Outcome.firstStuck = fmt::format("before {}, after {}: {}", m_Moment,
                                                   m_Last.empty() ? "no kill" : m_Last, error.what()) +
                                       DriveRunner::ScreenReport(m_Session, "stuck");
        }
        Kill(server);
        ++m_Outcome.rounds[round.name];
        PlayKillScript(m_Session, scripts.recover, round.name + " recovery");
        Settle("after " + m_Moment);
        for (const KillAudit& audit : KillSetupOf().audits) {
            const std::string problem = audit.check ? audit.check(m_Session, round) : "";
            if (!problem.empty()) throw DriveFailure(fmt::format("{}: {}: {}", m_Moment, audit.name, problem));
        }
        // Only a round played to its end leaves the game at rest: midway, a screen may still be presenting what the
        // server has already credited.
        if (server && played) CompareWithServer();
        m_Last = m_Moment;
    }

    /// Plays the round until the moment: `frames` game frames in, and then, when `inFlight`, the first frame
    /// that waits for a reply; or the end of the quiet after the round, whichever comes first. True when the round
    /// was played to its end.
    bool StrikeAfter(int frames, bool inFlight, const Scenario& script, const std::string& name) {
        m_Session.SetFrameHook([&frames, inFlight](bool waiting) {
            if (frames > 0) {
                if (!waiting) --frames;
                return;
            }
            if (!inFlight || waiting) throw KillMoment{};
        });
        bool played = false;
        try {
            PlayKillScript(m_Session, script, name);
            played = true;
            m_Session.Pass(kQuietAfterRound);
        } catch (const KillMoment&) {
        } catch (...) {
            m_Session.SetFrameHook({});
            throw;
        }
        m_Session.SetFrameHook({});
        return played;
    }

    void Kill(bool server) {
        if (m_Session.inFlight()) ++m_Outcome.inFlight;
        for (const KillAudit& audit : KillSetupOf().audits)
            if (audit.atKill) audit.atKill(m_Session, server);
        if (!server) {
            m_Session.app().Restart(true);
            ++m_Outcome.clientKills;
            return;
        }
        m_Server->Kill();
        if (!m_Server->Start()) throw DriveFailure(m_Moment + ": the server did not start again");
        ++m_Outcome.serverKills;
    }

    /// The game kept running through the server's kill: what it shows must be what the server keeps, which a
    /// clean restart reads back.
    void CompareWithServer() {
        const KeptWatches::Snapshot shown = KeptWatches::Take();
        if (!KeptWatches::Tells(shown)) return;
        m_Session.app().Restart(false);
        const std::string changed = KeptWatches::AwaitSame(m_Session, shown, kKillSettleSeconds);
        if (!changed.empty())
            throw DriveFailure(m_Moment + ": the server keeps otherwise than the game showed: " + changed);
        ++m_Outcome.compared;
    }

    DriveSession& m_Session;
    ServerProcess* m_Server;
    Random m_Random;
    KillOutcome& m_Outcome;
    std::vector<RoundScripts> m_Scripts;
    std::string m_Moment, m_Last;
};

}  // namespace

void KillRun::SetStart(std::string script) { KillSetupOf().start = std::move(script); }

void KillRun::AddRound(KillRound round) {
    std::erase_if(KillSetupOf().rounds, [&](const KillRound& known) { return known.name == round.name; });
    KillSetupOf().rounds.push_back(std::move(round));
}

void KillRun::AddAudit(KillAudit audit) {
    std::erase_if(KillSetupOf().audits, [&](const KillAudit& known) { return known.name == audit.name; });
    KillSetupOf().audits.push_back(std::move(audit));
}

void KillRun::Allow(std::string pattern) { KillSetupOf().allowed.push_back(std::move(pattern)); }

KillOutcome KillRun::Run(DriveSession& session, int kills, ServerProcess* server) {
    KillOutcome outcome;
    try {
        session.CheckErrors();
        Killer(session, server, outcome).Run(kills);
        outcome.passed = outcome.stuck == 0;
        if (outcome.stuck > 0)
            outcome.failure = fmt::format("{} rounds stuck, the first {}", outcome.stuck, outcome.firstStuck);
    } catch (const DriveFailure& error) {
        outcome.failure = error.what() + DriveRunner::ScreenReport(session, "kills");
    } catch (const std::exception& error) {
        outcome.failure = std::string("the run threw: ") + error.what() + DriveRunner::ScreenReport(session, "kills");
    }
    return outcome;
}

}  // namespace Engine
