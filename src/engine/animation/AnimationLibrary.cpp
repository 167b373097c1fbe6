/*
 * Shares imported model files through one cache keyed by path, which itself holds a reference to
 * each library until it is cleared or swept.
 */
#include "engine/animation/AnimationLibrary.h"

#include "engine/animation/GltfAnimationImporter.h"

#include <map>

namespace Engine {

namespace {

std::map<std::string, Ref<AnimationLibrary>, std::less<>>& Cache() {
    static std::map<std::string, Ref<AnimationLibrary>, std::less<>> cache;
    return cache;
}

}  // namespace

Ref<AnimationLibrary> AnimationLibrary::Load(const std::string& path) {
    auto found = Cache().find(path);
    if (found != Cache().end()) return found->second;
    Ref<AnimationLibrary> library = GltfAnimationImporter::Import(path);
    // A failed import is not remembered, so the next Load of that path tries the file again.
    if (library) Cache().emplace(path, library);
    return library;
}

void AnimationLibrary::ClearCache() { Cache().clear(); }

int AnimationLibrary::FreeUnused() {
    // A count of one means that the cache's own reference is the last one left.
    return static_cast<int>(
        std::erase_if(Cache(), [](const auto& entry) { return entry.second->ReferenceCount() == 1; }));
}

Ref<AnimationClip> AnimationLibrary::FindClip(std::string_view name) const {
    for (const Ref<AnimationClip>& clip : clips)
        if (clip->name == name) return clip;
    return {};
}

}  // namespace Engine
