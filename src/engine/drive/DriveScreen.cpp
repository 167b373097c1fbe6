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

struct ScreenState {
    std::vector<FinderEntry> finders;
    DriveScreen::HitTest hitTest;
    Ref<DriveInput> input;
};

ScreenState& State() {
    static ScreenState state;
    return state;
}

std::vector<FinderEntry>& Registered() {
    static std::vector<FinderEntry> registered;
    return registered;
}

bool Holds(const std::string& outer, const std::string& inner) {
    return inner.size() > outer.size() && inner.starts_with(outer) && inner[outer.size()] == '/';
}

bool Holds(const GameObject& outer, const GameObject& inner) {
    for (const Transform* at = inner.transform().parent(); at; at = at->parent()) {
        if (&at->gameObject() == &outer) return true;
    }
    return false;
}

}  // namespace

void DriveScreen::AddFinder(const std::string& name, Finder find, Lister list) {
    auto& finders = State().finders;
    auto same = std::ranges::find(finders, name, &FinderEntry::name);
    if (same != finders.end()) {
        *same = {name, std::move(find), std::move(list)};
        return;
    }
    finders.push_back({name, std::move(find), std::move(list)});
}

void DriveScreen::SetHitTest(HitTest hitTest) { State().hitTest = std::move(hitTest); }

void DriveScreen::SetInput(Ref<DriveInput> input) { State().input = std::move(input); }

void DriveScreen::Reset() { State() = {}; }

void DriveScreen::InstallRegistered() {
    for (const FinderEntry& entry : Registered()) AddFinder(entry.name, entry.find, entry.list);
}

DriveFinderRegistration::DriveFinderRegistration(std::string name, DriveScreen::Finder find, DriveScreen::Lister list) {
    Registered().push_back({std::move(name), std::move(find), std::move(list)});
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
    return matches.front();
}

std::optional<DriveHit> DriveScreen::HitAt(Vector2 pixel) {
    if (!State().hitTest) return std::nullopt;
    return State().hitTest(pixel);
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
    if (hit.object && match.object) {
        const GameObject &hitObject = *hit.object, &matchObject = *match.object;
        return &hitObject == &matchObject || Holds(hitObject, matchObject) || Holds(matchObject, hitObject);
    }
    return hit.path == match.path || Holds(hit.path, match.path) || Holds(match.path, hit.path);
}

}  // namespace Engine
