#include "engine/drive/KeptWatches.h"

#include <fmt/format.h>
#include <map>

#include <algorithm>
#include <optional>
#include <string_view>

#include "engine/app/Application.h"
#include "engine/data/Json.h"
#include "engine/drive/DriveSession.h"
#include "engine/drive/DriveSteps.h"
#include "engine/drive/Scenario.h"
#include "engine/platform/DataFolder.h"

// The scenario steps over the watches: what the game must keep now, and that it is the same later:
//   kept remember          kept same [30s]
// What is remembered is also written into the data folder, so that a later run on that folder, which starts the
// game again as a new process would, can hold the game to what the earlier run left.
namespace Engine {

namespace {

constexpr double kSettleLook = 1, kDefaultSettle = 90;
constexpr size_t kShownDifferences = 12;

struct Watch {
    std::string name;
    KeptWatches::Read read;
};

std::map<std::string, std::function<bool()>>& UnsettledStates() {
    static std::map<std::string, std::function<bool()>> states;
    return states;
}

std::vector<Watch>& Watches() {
    static std::vector<Watch> watches;
    return watches;
}

bool Same(const KeptWatches::Snapshot& before, const KeptWatches::Snapshot& after) {
    for (size_t i = 0; i < before.size() && i < after.size(); ++i)
        if (!before[i].empty() && before[i] != after[i]) return false;
    return true;
}

std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(text.find('\n', start), text.size());
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

/// The lines that differ, position by position: enough to see what was lost or doubled.
std::string Differences(std::string_view before, std::string_view after) {
    const auto was = Lines(before), is = Lines(after);
    std::string shown;
    size_t count = 0;
    for (size_t i = 0; i < std::max(was.size(), is.size()); ++i) {
        const std::string_view a = i < was.size() ? was[i] : "", b = i < is.size() ? is[i] : "";
        if (a == b || ++count > kShownDifferences) continue;
        shown += fmt::format("\n    before: {}\n    after:  {}", a, b);
    }
    return shown;
}

KeptWatches::Snapshot g_Remembered;
constexpr std::string_view kRememberedFile = "driver-kept.json";

void Remember(KeptWatches::Snapshot snapshot) {
    Json texts = Json::Array();
    for (const std::string& text : snapshot) texts.Add(text);
    TextFile::Write(kRememberedFile, texts.Dump());
    g_Remembered = std::move(snapshot);
}

/// This run's snapshot, else the one an earlier run on the data folder left; empty when there is neither.
const KeptWatches::Snapshot& Remembered() {
    if (!g_Remembered.empty()) return g_Remembered;
    const auto saved = TextFile::Read(kRememberedFile);
    if (!saved) return g_Remembered;
    const Json texts = Json::Parse(*saved);
    for (const Json& text : texts.items()) g_Remembered.push_back(text.AsString());
    return g_Remembered;
}

void KeptStep(DriveSession& session, const ScenarioStep& step) {
    const std::string what = step.words.empty() ? "" : step.Word(0).text;
    if (what == "remember") {
        if (session.inFlight()) throw DriveFailure("kept remember: a request is in flight; wait for it first");
        KeptWatches::Snapshot snapshot = KeptWatches::Take();
        if (!KeptWatches::Tells(snapshot)) throw DriveFailure("kept remember: no watch can tell yet");
        Remember(std::move(snapshot));
        return;
    }
    if (what != "same") throw DriveFailure("kept takes remember or same [TIME]");
    if (Remembered().empty()) throw DriveFailure("kept same: nothing was remembered");
    const std::optional<double> seconds = step.words.size() > 1 ? ParseDuration(step.Word(1).text) : kDefaultSettle;
    if (!seconds) throw DriveFailure("kept same takes a time such as 30s");
    const std::string changed = KeptWatches::AwaitSame(session, g_Remembered, *seconds);
    if (!changed.empty()) throw DriveFailure(changed);
}

const DriveStepRegistration g_Step{"kept", "kept remember | kept same [TIME]", KeptStep};

}  // namespace

void KeptWatches::Watch(std::string name, Read read) {
    std::erase_if(Watches(), [&](const auto& watch) { return watch.name == name; });
    if (read) Watches().push_back({std::move(name), std::move(read)});
}

void KeptWatches::Unsettled(std::string name, std::function<bool()> holds) {
    UnsettledStates()[std::move(name)] = std::move(holds);
}

KeptWatches::Snapshot KeptWatches::Take() {
    const bool unsettled = std::ranges::any_of(UnsettledStates(), [](const auto& state) { return state.second(); });
    Snapshot snapshot;
    for (const auto& watch : Watches()) snapshot.push_back(unsettled ? std::string() : watch.read());
    return snapshot;
}

bool KeptWatches::Tells(const Snapshot& snapshot) {
    return std::ranges::any_of(snapshot, [](const std::string& text) { return !text.empty(); });
}

std::string KeptWatches::AwaitSame(DriveSession& session, const Snapshot& before, double seconds) {
    Snapshot after;
    for (double waited = 0; waited < seconds; waited += kSettleLook) {
        session.Pass(kSettleLook);
        session.CheckErrors();
        // Requests may go out at the same point of every look: wait for a moment between them.
        if (!session.AwaitQuiet(kSettleLook)) continue;
        after = Take();
        if (Same(before, after)) return {};
    }
    if (after.size() != before.size()) after = Take();
    const auto& watches = Watches();
    for (size_t i = 0; i < before.size() && i < after.size() && i < watches.size(); ++i)
        if (!before[i].empty() && before[i] != after[i])
            return fmt::format("the restart did not keep the {}:{}", watches[i].name, Differences(before[i], after[i]));
    return "the watches changed while the game ran";
}

}  // namespace Engine
