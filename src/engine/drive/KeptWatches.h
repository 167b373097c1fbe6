#pragma once
#include <functional>
#include <string>
#include <vector>

namespace Engine {

class DriveSession;

/// What the game must keep across a restart, read by watches that its features register: the monkey reads them
/// before each restart that has no request in flight and expects them back once the game is settled, and so do the
/// scenario steps `kept remember` and `kept same`.
class KeptWatches {
public:
    /// What a feature must keep, as text; empty while it cannot tell (nobody signed in yet).
    using Read = std::function<std::string()>;
    /// What every watch reads, in order; an empty text for one that cannot tell.
    using Snapshot = std::vector<std::string>;

    /// Adds a watch in place of one of that name; an empty function removes it.
    static void Watch(std::string name, Read read);
    /// Names a state in which a restart may rightly change what the watches read (a purchase still open at the
    /// store, which the next start completes): while `holds` is true no watch tells.
    static void Unsettled(std::string name, std::function<bool()> holds);
    static Snapshot Take();
    /// Whether any watch could tell.
    static bool Tells(const Snapshot& snapshot);
    /// Lets the game run until every watch that could tell in `before` reads the same with nothing in flight, for
    /// at most `seconds` of game time. Empty when it does; else what changed.
    static std::string AwaitSame(DriveSession& session, const Snapshot& before, double seconds);
};

/// Registers a watch at start-up, from the feature that knows what it must keep.
struct KeptWatchRegistration {
    KeptWatchRegistration(std::string name, KeptWatches::Read read) {
        KeptWatches::Watch(std::move(name), std::move(read));
    }
};

}  // namespace Engine
