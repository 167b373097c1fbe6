#include "engine/scene/SceneFile.h"

#include <algorithm>
#include <map>
#include <set>

#include "engine/platform/WholeFile.h"
#include "engine/scene/ContentError.h"
#include "engine/scene/ContentReader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/HeldByCacheAlone.h"
#include "engine/scene/ResourceIndex.h"

namespace Engine {

namespace {
std::map<std::string, Ref<GameObject>, std::less<>>& ThePrefabs() {
    static std::map<std::string, Ref<GameObject>, std::less<>> prefabs;
    return prefabs;
}

/// The prefabs being read, inner ones last: a prefab met again inside itself would never end.
std::set<std::string, std::less<>>& ThePrefabsBeingRead() {
    static std::set<std::string, std::less<>> reading;
    return reading;
}
}  // namespace

bool SceneFile::ReadText(std::string_view key, std::string& text, std::string& displayName) {
    const auto path = ResourceIndex::Find(key);
    if (!path) return false;
    std::optional<std::string> read = WholeFile::Read(*path);
    if (!read) return false;
    text = std::move(*read);
    displayName = ResourceIndex::DisplayName(*path);
    return true;
}

std::vector<Ref<GameObject>> SceneFile::Read(std::string_view key) {
    std::string text, file;
    if (!ReadText(key, text, file)) throw ContentError(std::string(key), 0, "no such content file");
    return ContentReader::ReadObjects(file, text);
}

Ref<GameObject> SceneFile::Prefab(std::string_view key) {
    auto& prefabs = ThePrefabs();
    if (auto found = prefabs.find(key); found != prefabs.end()) return found->second;
    std::string text, file;
    if (!ReadText(key, text, file)) return {};
    auto& reading = ThePrefabsBeingRead();
    if (!reading.emplace(key).second) throw ContentError(file, 1, "the prefab contains itself");
    std::vector<Ref<GameObject>> roots;
    try {
        roots = ContentReader::ReadObjects(file, text);
    } catch (...) {
        reading.erase(reading.find(key));
        throw;
    }
    reading.erase(reading.find(key));
    if (roots.size() != 1) throw ContentError(file, 1, "a prefab holds exactly one object");
    prefabs.emplace(std::string(key), roots.front());
    return roots.front();
}

namespace {

/// A definition may hold a component of a template's root (a screen's look names its widgets' templates so), which
/// keeps the template in use as much as a hold on its object would.
bool TemplateHeldByCacheAlone(const std::pair<const std::string, Ref<GameObject>>& entry) {
    if (!HeldByCacheAlone(entry)) return false;
    return std::ranges::all_of(entry.second->components(),
                               [](const Ref<Component>& component) { return component->ReferenceCount() == 1; });
}

}  // namespace

void SceneFile::ForgetPrefabs() {
    std::map<std::string, Ref<GameObject>, std::less<>> forgotten;
    forgotten.swap(ThePrefabs());
    // A template's parts may point at one another (a field bound to a sibling): destroying it breaks such cycles,
    // which letting go of the last reference alone would leave in memory.
    for (const auto& [key, prefab] : forgotten)
        if (prefab.get()) DestroyImmediate(*prefab.get());
    DestroyPending();
}

int SceneFile::FreeUnusedPrefabs() { return static_cast<int>(std::erase_if(ThePrefabs(), TemplateHeldByCacheAlone)); }

}  // namespace Engine
