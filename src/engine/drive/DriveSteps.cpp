/*
 * Keeps the table of step verbs and runs a scenario's steps through it. Play fills remembered
 * texts into a copy of the step, then hands that to the verb's function. CheckVerbs must have
 * passed for the scenario first, because Play relies on the verb being found.
 */
#include "engine/drive/DriveSteps.h"

#include <algorithm>
#include <map>
#include <vector>

#include "engine/inject/Container.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace Engine {

namespace {

std::vector<DriveSteps::Entry>& Entries() {
    static std::vector<DriveSteps::Entry> entries;
    return entries;
}

std::map<std::string, std::string>& Remembered() {
    static std::map<std::string, std::string> texts;
    return texts;
}

std::string WithRemembered(std::string text) {
    for (const auto& [name, value] : Remembered()) {
        const std::string key = "{" + name + "}";
        // The search resumes after the inserted value, so a value that contains its own key cannot
        // loop forever. Names are taken in sorted order: a value for A containing "{B}" is still
        // expanded when B's turn comes.
        for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + value.size()))
            text.replace(at, key.size(), value);
    }
    return text;
}

}  // namespace

void DriveSteps::Add(std::string verb, std::string usage, Run run) {
    auto& entries = Entries();
    // Looked up before `verb` is moved into the new entry.
    auto same = std::ranges::find(entries, verb, &Entry::verb);
    Entry entry{std::move(verb), std::move(usage), std::move(run)};
    if (same != entries.end()) {
        *same = std::move(entry);
    } else {
        entries.push_back(std::move(entry));
    }
}

void DriveSteps::Remove(std::string_view verb) {
    std::erase_if(Entries(), [&](const Entry& entry) { return entry.verb == verb; });
}

const DriveSteps::Entry* DriveSteps::Find(std::string_view verb) {
    auto& entries = Entries();
    auto found = std::ranges::find(entries, verb, &Entry::verb);
    // Points into the table, so a later Add or Remove can leave it dangling; use it at once.
    return found == entries.end() ? nullptr : &*found;
}

void DriveSteps::Play(DriveSession& session, const ScenarioStep& step) {
    // A copy, so the scenario keeps its `{NAME}` marks and a replay picks up the texts remembered
    // by then.
    ScenarioStep expanded = step;
    for (ScenarioWord& word : expanded.words)
        if (word.quoted) word.text = WithRemembered(std::move(word.text));
    Find(step.verb)->run(session, expanded);
}

void DriveSteps::Remember(const std::string& name, std::string text) { Remembered()[name] = std::move(text); }

Ref<Object> DriveSteps::FromLoadedScenes(const std::type_info& type) {
    for (const Ref<Scene>& scene : SceneManager::loaded())
        if (scene->container())
            if (auto found = scene->container()->ResolveOne(type, true)) return found;
    return {};
}

std::string DriveSteps::CheckVerbs(const Scenario& scenario) {
    // Stops at the first unknown verb, so only that one is named.
    for (const ScenarioStep& step : scenario.steps) {
        if (!Find(step.verb)) {
            return "line " + std::to_string(step.line) + ": " + step.source + ": no feature provides the step \"" +
                   step.verb + "\"";
        }
    }
    return {};
}

}  // namespace Engine
