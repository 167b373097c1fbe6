#pragma once
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace Engine {

class DriveSession;
class Random;

/// What a monkey run did, and why it stopped if it failed.
struct MonkeyOutcome {
    bool passed = false;
    std::string failure;
    int taps = 0, landed = 0, drags = 0, backs = 0, restarts = 0, others = 0;
    /// Restarts that a stretch played in one go held back (`AddUnbroken`); each was a tap instead.
    int heldRestarts = 0;
    /// Restarts after which what the game must keep was compared, and found the same.
    int kept = 0;
    /// Restarts that came with a request in flight: a kill that struck at once, a player's quit, or a wait for a
    /// quiet moment that ran out. What the game must keep is not compared after them.
    int unquiet = 0;
    /// The last thing it did, with the game time: the step a failure names.
    std::string lastAction;
    /// The windows it found shown, by class, looking once a game second: how far its taps reached.
    std::set<std::string> windows;
};

/// Plays the game like a restless child for some minutes of game time, on the run's seed: random taps, drags,
/// back keys and restarts, and whatever a feature of the outside world adds (outages, say). It fails on an
/// error line nobody allowed, when stuck (nothing on screen changed for a game minute and no tap landed on a widget
/// that takes it), or when a restart lost or doubled what the game must keep (`KeptWatches`).
class Monkey {
public:
    using Action = std::function<void(DriveSession& session, Random& random)>;

    /// Adds an action, chosen `weight` times in a hundred.
    static void AddAction(std::string name, int weight, Action action);
    /// Names a stretch of play that only a player who plays it through in one go leaves, because a restart sends
    /// him back to its start (a first mission, say): while `holds` is true the monkey restarts nothing, and taps.
    static void AddUnbroken(std::string name, std::function<bool()> holds);
    /// Allows the error lines that contain `pattern` for every run: lines that a player's own choice may bring
    /// (a sign-in he cancels, say), which a restless child makes sooner or later.
    static void Allow(std::string pattern);
    /// The patterns allowed so far, in the order they were.
    static const std::vector<std::string>& Allowed();
    /// Names an account a run may start from, made by a scenario script played on a new device's first screen.
    static void AddAccount(std::string name, std::string script);
    /// Plays on the session's started game, from a new device, or from the account of that name.
    static MonkeyOutcome Run(DriveSession& session, double minutes, const std::string& account = kNewAccount);

    static constexpr const char* kNewAccount = "new";
};

}  // namespace Engine
