/*
 * Holds the finders, touch gates, hit test and input that other features supply, and answers
 * questions about the screen through them. Static registrations wait in lists of their own until
 * InstallRegistered copies them into the live state, which is what the queries read. Find collects
 * matches from the finders, asks HitAt what lies on top at each match's pixel, and lets Reaches
 * decide whether that is the thing sought.
 */
#include "engine/drive/DriveScreen.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Engine {

namespace {

struct FinderEntry {
    std::string name;
    DriveScreen::Finder find;
    DriveScreen::Lister list;
};

struct GateEntry {
    std::string name;
    DriveScreen::TouchGate gate;
};

struct ScreenState {
    std::vector<FinderEntry> finders;
    std::vector<GateEntry> gates;
    DriveScreen::HitTest hitTest;
    Ref<DriveInput> input;
};

ScreenState& State() {
    static ScreenState state;
    return state;
}

// Separate from State(), so the registrations outlive Reset and can be installed again.
std::vector<FinderEntry>& Registered() {
    static std::vector<FinderEntry> registered;
    return registered;
}

std::vector<GateEntry>& RegisteredGates() {
    static std::vector<GateEntry> registered;
    return registered;
}

/// Puts an entry in place of the one of its name, or at the end.
template <class TEntry>
void Put(std::vector<TEntry>& entries, TEntry entry) {
    // Replacing in place keeps the entry's position, which matters because finders and gates are
    // asked in order.
    auto same = std::ranges::find(entries, entry.name, &TEntry::name);
    if (same != entries.end()) {
        *same = std::move(entry);
        return;
    }
    entries.push_back(std::move(entry));
}

// "Canvas/Dialog" holds "Canvas/Dialog/Ok" but not "Canvas/Dialog2/Ok", because the next character
// must be a slash. The size test comes first to keep that index in range.
bool Holds(const std::string& outer, const std::string& inner) {
    return inner.size() > outer.size() && inner.starts_with(outer) && inner[outer.size()] == '/';
}

// The walk starts at the parent, so an object does not hold itself; Reaches compares for sameness
// separately.
bool Holds(const GameObject& outer, const GameObject& inner) {
    for (const Transform* at = inner.transform().parent(); at; at = at->parent()) {
        if (&at->gameObject() == &outer) return true;
    }
    return false;
}

}  // namespace

void DriveScreen::AddFinder(const std::string& name, Finder find, Lister list) {
    Put(State().finders, FinderEntry{name, std::move(find), std::move(list)});
}

void DriveScreen::SetHitTest(HitTest hitTest) { State().hitTest = std::move(hitTest); }

void DriveScreen::AddTouchGate(const std::string& name, TouchGate gate) {
    Put(State().gates, GateEntry{name, std::move(gate)});
}

void DriveScreen::SetInput(Ref<DriveInput> input) { State().input = std::move(input); }

void DriveScreen::Reset() { State() = {}; }

void DriveScreen::InstallRegistered() {
    // Entries are copied and go in by name, so a second call replaces them instead of doubling
    // them.
    for (const FinderEntry& entry : Registered()) AddFinder(entry.name, entry.find, entry.list);
    for (const GateEntry& entry : RegisteredGates()) AddTouchGate(entry.name, entry.gate);
}

DriveFinderRegistration::DriveFinderRegistration(std::string name, DriveScreen::Finder find, DriveScreen::Lister list) {
    // Names are not compared here; of two equal ones, InstallRegistered leaves the later in the
    // earlier one's place.
    Registered().push_back({std::move(name), std::move(find), std::move(list)});
}

DriveTouchGateRegistration::DriveTouchGateRegistration(std::string name, DriveScreen::TouchGate gate) {
    RegisteredGates().push_back({std::move(name), std::move(gate)});
}

std::optional<DriveMatch> DriveScreen::Find(const ScenarioWord& target) {
    std::vector<DriveMatch> matches;
    for (const FinderEntry& finder : State().finders) {
        if (!finder.find) continue;
        for (DriveMatch& match : finder.find(target)) matches.push_back(std::move(match));
    }
    if (matches.empty()) return std::nullopt;
    for (const DriveMatch& match : matches) {
        auto hit = HitAt(match.pixel);
        if (hit && Reaches(*hit, match)) return match;
    }
    // No match is on top, so the first is still returned; the caller can then tell a covered
    // target from one that is absent.
    return matches.front();
}

std::optional<DriveHit> DriveScreen::HitAt(Vector2 pixel) {
    if (!State().hitTest) return std::nullopt;
    std::optional<DriveHit> hit = State().hitTest(pixel);
    if (!hit) return hit;
    for (const GateEntry& entry : State().gates) {
        if (!entry.gate) continue;
        // Each gate overwrites the reason, so the loop must stop at the first one given, or a
        // later gate's empty answer would erase it.
        hit->heldBack = entry.gate(*hit);
        if (!hit->heldBack.empty()) break;
    }
    return hit;
}

bool DriveScreen::hasHitTest() { return static_cast<bool>(State().hitTest); }

Ref<DriveInput> DriveScreen::input() { return State().input; }

DriveScreenSummary DriveScreen::Summary() {
    DriveScreenSummary summary;
    for (const FinderEntry& finder : State().finders) {
        if (finder.list) finder.list(summary);
    }
    return summary;
}

bool DriveScreen::Reaches(const DriveHit& hit, const DriveMatch& match) {
    // Holding counts both ways: a touch may land on a button whose label was matched, or on a
    // child of the matched object.
    if (hit.object && match.object) {
        const GameObject &hitObject = *hit.object, &matchObject = *match.object;
        return &hitObject == &matchObject || Holds(hitObject, matchObject) || Holds(matchObject, hitObject);
    }
    return hit.path == match.path || Holds(hit.path, match.path) || Holds(match.path, hit.path);
}

}  // namespace Engine
