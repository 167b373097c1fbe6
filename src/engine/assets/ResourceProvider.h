#pragma once
#include <filesystem>
#include <string>
#include <typeinfo>

#include "engine/assets/ResourceLocation.h"

namespace Engine {

/// What a loader or provider is handed: the key asked for, its location and the file it resolves to (a
/// content file, or a downloaded bundle in the cache).
struct AssetRequest {
    std::string key;
    const ResourceLocation& location;
    std::filesystem::path file;
};

/// Turns locations into objects ahead of the loaders registered per type, for locations that need special
/// handling (packs delivered by a store, say). Asked in the order they were added, newest first.
class ResourceProvider : public Object {
public:
    virtual bool CanProvide(const ResourceLocation& location, const std::type_info& type) const = 0;
    virtual Ref<Object> Provide(const AssetRequest& request, const std::type_info& type) = 0;
    /// Called when the last user of a provided object lets it go.
    virtual void Release(const ResourceLocation& location, const Ref<Object>& object) {
        (void)location;
        (void)object;
    }
};

}  // namespace Engine
