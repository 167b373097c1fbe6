/*
 * Drives the running game with seeded random input and turns the first failure into a report. The
 * registration functions fill name-keyed or ordered static registries, which a run reads.
 * `Monkey::Run` allows the registered error patterns, plays the account's script if one is asked
 * for, then hands over to `Player`, which loops over act, pass time, check errors and look at the
 * screen. `Player` writes its counts and last action straight into the caller's outcome, and
 * problems travel up as `DriveFailure` to the catch in `Run`.
 */
#include "engine/drive/Monkey.h"

#include <fmt/format.h>

#include <map>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/Random.h"
#include "engine/drive/DriveRunner.h"
#include "engine/drive/DriveScreen.h"
#include "engine/drive/DriveSession.h"
#include "engine/drive/DriveSteps.h"
#include "engine/drive/KeptWatches.h"
#include "engine/drive/Scenario.h"
#include "engine/platform/Window.h"

namespace Engine {

namespace {

// The gaps and limits are in seconds. `kQuietSeconds` bounds the wait for requests to end before a
// restart, `kSettleSeconds` the wait for kept values to match after it. The failure text in `Look`
// says "a minute", so it must change along with `kStuckSeconds`.
constexpr double kActionGap = 0.5, kStuckSeconds = 60, kLookGap = 1, kSettleSeconds = 90, kQuietSeconds = 10;
constexpr int kAimTries = 40;
// One kill in this many strikes at once, a request in flight or not, as a player's would; the others wait for a
// quiet moment first, so that what the game must keep can be compared after them.
constexpr int kKillsAtOnce = 4;

struct NamedAction {
    std::string name;
    int weight;
    Monkey::Action action;
};

// Built on the first call, so a static initializer in another source file can register before this
// file's own statics exist. The other registries below work the same way.
std::vector<NamedAction>& Actions() {
    static std::vector<NamedAction> actions;
    return actions;
}

std::map<std::string, std::function<bool()>>& Unbroken() {
    static std::map<std::string, std::function<bool()>> stretches;
    return stretches;
}

/// The stretch being played in one go now, or empty.
std::string UnbrokenNow() {
    // The map goes in name order, so when several stretches hold at once the alphabetically first
    // is reported.
    for (const auto& [name, holds] : Unbroken())
        if (holds()) return name;
    return {};
}

std::vector<std::string>& AllowedPatterns() {
    static std::vector<std::string> patterns;
    return patterns;
}

std::map<std::string, std::string>& Accounts() {
    static std::map<std::string, std::string> accounts;
    return accounts;
}

/// Plays the script that makes the account; what it allows stays allowed for the run.
void MakeAccount(DriveSession& session, const std::string& account) {
    const auto known = Accounts().find(account);
    if (known == Accounts().end()) {
        std::string names = Monkey::kNewAccount;
        for (const auto& [name, script] : Accounts()) names += ", " + name;
        throw DriveFailure(fmt::format("no account is called \"{}\" (known: {})", account, names));
    }
    std::string error;
    const auto script = Scenario::Parse(known->second, error);
    if (!script) throw DriveFailure("the " + account + " account's script: " + error);
    // A failure here leaves `Run` with an empty `lastAction`, so its report names no action.
    const DriveOutcome made = DriveRunner::Run(session, *script, "monkey-" + account);
    if (!made.passed) throw DriveFailure("making the " + account + " account: " + made.report);
}

uint64_t Fingerprint(const WindowImage& picture) {
    // FNV-1a over the pixels: a changed screen gives another number.
    uint64_t hash = 1469598103934665603ull;
    for (uint8_t byte : picture.rgb) hash = (hash ^ byte) * 1099511628211ull;
    return hash;
}

/// The random player and what it has seen so far.
class Player {
public:
    // Mixing a constant into the seed keeps the draws repeatable for a seed, yet different from a
    // generator started on the bare seed.
    Player(DriveSession& session, MonkeyOutcome& outcome)
        : m_App(session.app()),
          m_Session(session),
          m_Random(session.app().options().seed ^ 0x5bd1e995u),
          m_Outcome(outcome) {}

    void Play(double minutes) {
        if (!DriveScreen::input()) throw DriveFailure("no input feeds the game's touches and keys yet");
        const double end = minutes * 60;
        // `now` advances by the action gap alone; frames spent inside taps, drags and restart
        // waits are not added. One minute therefore means 120 actions.
        for (double now = 0; now < end; now += kActionGap) {
            m_Outcome.lastAction = fmt::format("at {:.1f} s: ", now);
            Act();
            m_Session.Pass(kActionGap);
            // A player who quit starts the game again.
            if (m_App.quitRequested()) Restart(false);
            // Checked before the next turn overwrites `lastAction`, so that an error is reported
            // against the action that preceded it.
            m_Session.CheckErrors();
            if (now - m_LastLook >= kLookGap) Look(now);
        }
    }

private:
    Vector2 AnyPixel() {
        const Vector2Int size = m_App.window().DrawableSize();
        // Braces evaluate left to right, so x is drawn before y. Another order of draws would make
        // the same seed play differently.
        return {m_Random.Range(0.0f, static_cast<float>(size.x)), m_Random.Range(0.0f, static_cast<float>(size.y))};
    }

    void Act() {
        // Weights are laid end to end in registration order. With weights 3 and 2, a roll below 3
        // plays the first action, 3 or 4 the second, and 5 or more falls through to the built-in
        // ones.
        const int roll = m_Random.Range(0, 100);
        int at = 0;
        for (const NamedAction& extra : Actions()) {
            at += extra.weight;
            if (roll < at) {
                m_Outcome.lastAction += extra.name;
                extra.action(m_Session, m_Random);
                ++m_Outcome.others;
                return;
            }
        }
        // A fresh draw, so these shares divide what the added actions left over: below 70 taps, 70
        // to 87 drags, 88 to 97 goes back, and the rest restarts.
        const int rest = m_Random.Range(0, 100);
        if (rest < 70) {
            Tap();
        } else if (rest < 88) {
            Drag();
        } else if (rest < 98) {
            m_Outcome.lastAction += "back";
            DriveScreen::input()->Back();
            ++m_Outcome.backs;
        } else if (const std::string stretch = UnbrokenNow(); !stretch.empty()) {
            m_Outcome.lastAction += "(no restart in " + stretch + ") ";
            ++m_Outcome.heldRestarts;
            Tap();
        } else {
            Restart(m_Random.Range(0, 2) == 0);
        }
    }

    /// Restarts the game. Unless it strikes at once, it first waits a moment for what is in flight to end; when
    /// nothing is in flight, what the game must keep is read before and awaited after, with no action in between.
    void Restart(bool kill) {
        // The short circuit draws a number only for a kill of a game that has not quit. Reordering
        // the conditions would shift every later draw of the seed.
        const bool atOnce = m_App.quitRequested() || (kill && m_Random.Range(0, kKillsAtOnce) == 0);
        m_Outcome.lastAction += kill ? (atOnce ? "restart kill at once" : "restart kill") : "restart";
        const bool quiet = atOnce ? !m_Session.inFlight() : m_Session.AwaitQuiet(kQuietSeconds);
        if (!quiet) ++m_Outcome.unquiet;
        // Must come after the wait and before the restart. When requests are still in flight the
        // values may yet change, so an empty snapshot is used and the comparison is skipped below.
        const KeptWatches::Snapshot before = quiet ? KeptWatches::Take() : KeptWatches::Snapshot();
        // Read now because a failure is reported after the restart, when these windows are no
        // longer on screen.
        const std::vector<std::string> shown = DriveScreen::Summary().windows;
        m_App.Restart(kill);
        ++m_Outcome.restarts;
        if (!KeptWatches::Tells(before)) return;
        const std::string changed = KeptWatches::AwaitSame(m_Session, before, kSettleSeconds);
        if (!changed.empty()) {
            std::string windows;
            for (const std::string& window : shown) windows += (windows.empty() ? "" : ", ") + window;
            throw DriveFailure(changed + "\n  shown before the restart: " + windows);
        }
        ++m_Outcome.kept;
    }

    /// Most taps aim: a player touches what looks touchable, and a blind tap on a menu lands once in a hundred.
    Vector2 TapPixel() {
        if (m_Random.Range(0, 4) == 0) return AnyPixel();
        // A screen with little to touch may yield no hit in all the tries; the tap is then blind.
        for (int tries = 0; tries < kAimTries; ++tries) {
            const Vector2 pixel = AnyPixel();
            const auto hit = DriveScreen::HitAt(pixel);
            if (hit && hit->widget && hit->interactable) return pixel;
        }
        return AnyPixel();
    }

    void Tap() {
        const Vector2 pixel = TapPixel();
        m_Outcome.lastAction += fmt::format("tap {:.0f},{:.0f} px", pixel.x, pixel.y);
        // Looked up before the press, since the press itself may change what lies under the pixel.
        // The tap is sent either way; the hit decides only whether it counts as landed.
        auto hit = DriveScreen::HitAt(pixel);
        // A button the game holds back for now takes nothing, however touchable it looks.
        if (hit && hit->widget && hit->interactable && hit->heldBack.empty()) {
            ++m_Outcome.landed;
            m_LastLanded = true;
        }
        DriveScreen::input()->Press(pixel);
        // The frame between press and release lets the game see the finger down.
        m_Session.Frame();
        DriveScreen::input()->Release(pixel);
        ++m_Outcome.taps;
    }

    void Drag() {
        const Vector2 from = AnyPixel(), to = AnyPixel();
        m_Outcome.lastAction += fmt::format("drag {:.0f},{:.0f} {:.0f},{:.0f} px", from.x, from.y, to.x, to.y);
        DriveInput& input = *DriveScreen::input();
        input.Press(from);
        // Moves in twelfths of the way, one a frame, so the last step (12/12) lies on `to`, where
        // the finger is released.
        for (int i = 1; i <= 12; ++i) {
            m_Session.Frame();
            input.Move(from + (to - from) * (static_cast<float>(i) / 12.0f));
        }
        input.Release(to);
        ++m_Outcome.drags;
    }

    void Look(double now) {
        m_LastLook = now;
        for (std::string& window : DriveScreen::Summary().windows) m_Outcome.windows.insert(std::move(window));
        const uint64_t print = Fingerprint(m_App.Picture());
        // A landed tap counts as progress even when the picture stays the same, and covers the
        // taps since the previous look. For example, with the last change at 12 s, the look at 72
        // s fails.
        if (print != m_Print || m_LastLanded) {
            m_Print = print;
            m_ChangedAt = now;
            m_LastLanded = false;
            return;
        }
        if (now - m_ChangedAt >= kStuckSeconds) {
            throw DriveFailure(
                fmt::format("stuck at {:.0f} s: nothing changed on screen for a minute, no tap landed", now));
        }
    }

    Application& m_App;
    DriveSession& m_Session;
    Random m_Random;
    MonkeyOutcome& m_Outcome;
    uint64_t m_Print = 0;
    // `m_LastLook` starts one gap in the past, so that the first turn, at 0 s, already looks.
    double m_ChangedAt = 0, m_LastLook = -kLookGap;
    bool m_LastLanded = false;
};

}  // namespace

// A second stretch of the same name replaces the first.
void Monkey::AddUnbroken(std::string name, std::function<bool()> holds) {
    Unbroken()[std::move(name)] = std::move(holds);
}

void Monkey::Allow(std::string pattern) { AllowedPatterns().push_back(std::move(pattern)); }

const std::vector<std::string>& Monkey::Allowed() { return AllowedPatterns(); }

void Monkey::AddAccount(std::string name, std::string script) { Accounts()[std::move(name)] = std::move(script); }

void Monkey::AddAction(std::string name, int weight, Action action) {
    // Runs before `name` is moved from. A replaced action goes to the end of the list, which
    // changes the rolls that select it and those after it.
    std::erase_if(Actions(), [&](const NamedAction& named) { return named.name == name; });
    Actions().push_back({std::move(name), weight, std::move(action)});
}

MonkeyOutcome Monkey::Run(DriveSession& session, double minutes, const std::string& account) {
    MonkeyOutcome outcome;
    // Comes before the first error check, so that lines logged while the game started are judged
    // with these patterns in place. Patterns registered later wait for the next run.
    for (const std::string& pattern : Allowed()) session.errors().Allow(pattern);
    try {
        session.CheckErrors();
        if (account != kNewAccount) MakeAccount(session, account);
        Player(session, outcome).Play(minutes);
        outcome.passed = true;
    } catch (const DriveFailure& error) {
        outcome.failure = outcome.lastAction.empty() ? std::string(error.what())
                                                     : "after " + outcome.lastAction + "\n  " + error.what();
        outcome.failure += DriveRunner::ScreenReport(session, "monkey");
    }
    return outcome;
}

}  // namespace Engine
