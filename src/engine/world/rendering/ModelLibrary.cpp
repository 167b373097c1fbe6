#include "engine/world/rendering/ModelLibrary.h"

#include <unordered_map>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/WholeFile.h"
#include "engine/platform/Window.h"
#include "engine/render/Model.h"
#include "engine/scene/ResourceIndex.h"
#include "engine/scene/SceneManager.h"

namespace Engine {

namespace {

struct Entry {
    Ref<Model> model;
    std::unordered_map<std::string, Json> extras;
    Json rootExtras;
};

std::unordered_map<std::string, Entry>& Entries() {
    static std::unordered_map<std::string, Entry> entries;
    return entries;
}

/// The window whose context made the meshes in `Entries`; none until drawing first takes a window.
struct ContextOwner {
    Weak<Window> window;
    bool owned = false;
};

ContextOwner& Owner() {
    static ContextOwner owner;
    return owner;
}

/// Meshes made under a context that has closed name nothing there, and deleting them now would delete whatever
/// the current context has under the same names; so they are let go of without ever being released.
void AbandonEntries() {
    static std::vector<Ref<Model>> abandoned;
    for (auto& [path, entry] : Entries())
        if (entry.model) abandoned.push_back(std::move(entry.model));
    Entries().clear();
}

void ForgetIfOwnerClosed() {
    ContextOwner& owner = Owner();
    if (!owner.owned || owner.window.Alive()) return;
    AbandonEntries();
    owner.owned = false;
}

/// Models that only the library holds: the scenes that showed them have gone. A map's ground and buildings are
/// drawn by nothing else, so without this every map played stays in memory.
int FreeUnusedModels() {
    ForgetIfOwnerClosed();
    return static_cast<int>(std::erase_if(
        Entries(), [](const auto& entry) { return entry.second.model && entry.second.model->ReferenceCount() == 1; }));
}

const bool g_FreesUnusedModels = (SceneManager::AddContentCache(FreeUnusedModels), true);

/// The extras of every named node, read from the file's own JSON; a binary file gives none.
void ReadExtras(const std::string& file, Entry& entry) {
    try {
        Json document = Json::Parse(WholeFile::Read(file).value_or(""));
        const Json* nodes = document.Find("nodes");
        if (!nodes) return;
        for (const Json& node : nodes->items()) {
            const Json* name = node.Find("name");
            const Json* extras = node.Find("extras");
            if (name && extras && name->kind() == JsonKind::String) entry.extras[name->AsString()] = *extras;
        }
        const Json* scenes = document.Find("scenes");
        if (scenes && scenes->size() > 0) {
            const Json* roots = (*scenes)[0].Find("nodes");
            if (roots && roots->size() > 0) {
                const Json* extras = (*nodes)[static_cast<size_t>((*roots)[0].AsInt())].Find("extras");
                if (extras) entry.rootExtras = *extras;
            }
        }
    } catch (const JsonError& error) {
        Log::Warning("#World# the extras of model {} cannot be read: {}", file, error.what());
    }
}

Entry& Find(std::string_view resourcePath) {
    ForgetIfOwnerClosed();
    auto found = Entries().find(std::string(resourcePath));
    if (found != Entries().end()) return found->second;
    Entry& entry = Entries()[std::string(resourcePath)];
    auto file = ResourceIndex::Find(resourcePath, ".gltf");
    if (!file) file = ResourceIndex::Find(resourcePath, ".glb");
    if (!file) {
        Log::Error("#World# no model at '{}'", resourcePath);
        return entry;
    }
    entry.model = Model::Load(file->string());
    if (file->extension() == ".gltf") ReadExtras(file->string(), entry);
    return entry;
}

const Json& Null() {
    static const Json null;
    return null;
}

}  // namespace

void ModelLibrary::UseWindow(const Ref<Window>& window) {
    if (!window) return;
    ForgetIfOwnerClosed();
    ContextOwner& owner = Owner();
    if (Ref<Window> previous = owner.window.Lock(); previous != window) {
        // Released in the context that made them, then drawing goes on in the new one.
        if (previous) previous->MakeCurrent();
        if (previous || !owner.owned) Entries().clear();
        window->MakeCurrent();
    }
    owner.window = window;
    owner.owned = true;
}

Ref<Model> ModelLibrary::Load(std::string_view resourcePath) { return Find(resourcePath).model; }

const Json& ModelLibrary::NodeExtras(std::string_view resourcePath, std::string_view node) {
    Entry& entry = Find(resourcePath);
    auto found = entry.extras.find(std::string(node));
    return found == entry.extras.end() ? Null() : found->second;
}

const Json* ModelLibrary::NodeExtra(std::string_view resourcePath, std::string_view node, std::string_view key) {
    const Json& extras = NodeExtras(resourcePath, node);
    return extras.kind() == JsonKind::Object ? extras.Find(key) : nullptr;
}

const Json& ModelLibrary::RootExtras(std::string_view resourcePath) { return Find(resourcePath).rootExtras; }

}  // namespace Engine
