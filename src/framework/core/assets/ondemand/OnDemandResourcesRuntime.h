#pragma once
#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/Catalog.h"
#include "engine/core/OrderedMap.h"
#include "engine/tasks/Task.h"

namespace Tarnwick::Core::OnDemandResources {

class OnDemandResourcesLoadAssetOperation;

/// The pack table shipped with the game: which bundle lies in which tag, and each tag's content hash.
struct OnDemandResourcesCustomData {
    struct BundleLocation {
        std::string name;
        std::string tagName;
        int64_t size = 0;
        int32_t priority = 0;
    };
    struct TagHash {
        std::string name;
        std::string hash;
    };
    /// Throws `Engine::JsonError` on text that is no such table.
    static OnDemandResourcesCustomData Parse(std::string_view text);

    std::vector<BundleLocation> bundles;
    std::vector<TagHash> tagHashes;
};

/// The registry of on-demand packs built from the pack table, and the cache of delivered packs under the data
/// folder's "Packs": "Packs/<tag>/<bundle>.bundle", with "Packs/<tag>/hash.hash" holding "tmp" while a copy
/// runs and the tag's hash once it is complete. At start a folder whose hash differs is deleted.
class OnDemandResourcesRuntime {
public:
    static constexpr const char* kDirectory = "Packs";
    static constexpr const char* kTableFile = "ODRCustomAssetPacksData.json";

    static OnDemandResourcesRuntime& instance();
    /// A fresh, empty registry.
    static void Init();

    void Initialize(const OnDemandResourcesCustomData& data);
    /// Points every bundle of the tag at its cached copy.
    void AddDownloadedTag(const std::string& tag);
    /// Deletes the tag's cache folder; false when there was none.
    bool Purge(const std::string& tag);
    /// Copies a delivered tag's files into the cache, marking it complete only at the end.
    Engine::Task<> SavePackToCache(Engine::Ref<OnDemandResourcesLoadAssetOperation> request);
    std::string GetSavedHash(const std::string& tag) const;
    /// The cached file for a bundle of a pack on the device; other locations keep their id.
    std::string AppBundleTransformFunc(const Engine::ResourceLocation& location) const;
    /// Gives the bundles of a catalogue that lie in packs the pack size rule.
    void ApplyTo(Engine::Catalog& catalog) const;

    static std::filesystem::path GetBundlePathInCache(const std::string& tag, const std::string& bundle);
    static std::filesystem::path GetHashFilePath(const std::string& tag);
    /// The bundle name of a location: the file name of its internal id without extension.
    static std::string BundleNameOf(const Engine::ResourceLocation& location);

    const Engine::OrderedMap<std::string, std::string>& downloadedPacks() const { return m_DownloadedPacks; }
    const Engine::OrderedMap<std::string, int64_t>& tagsSize() const { return m_TagsSize; }
    const Engine::OrderedMap<std::string, std::string>& bundlesToTags() const { return m_BundlesToTags; }
    const Engine::OrderedMap<std::string, std::string>& tagsHashes() const { return m_TagsHashes; }

private:
    void InitializeBundles(const std::vector<OnDemandResourcesCustomData::BundleLocation>& locations);
    void InitializeHashes(const std::vector<OnDemandResourcesCustomData::TagHash>& tagHashes);
    static std::filesystem::path CacheRoot();

    Engine::OrderedMap<std::string, std::string> m_DownloadedPacks;
    Engine::OrderedMap<std::string, int64_t> m_TagsSize;
    Engine::OrderedMap<std::string, std::string> m_TagsHashes;
    Engine::OrderedMap<std::string, std::string> m_BundlesToTags;
};

/// Size data of bundles in a catalogue that has packs: within a size pass a pack counts its whole size once,
/// every further bundle of it 1, a pack on the device 0; bundles outside packs count as plain bundles.
class OnDemandResourcesBundleData : public Engine::BundleData {
public:
    explicit OnDemandResourcesBundleData(const Engine::BundleData& bundle) : BundleData(bundle) {}
    int64_t ComputeSize(const Engine::ResourceLocation& location, bool resetSizes) override;

private:
    static std::set<std::string>& SizeAlreadyAdded();
};

}  // namespace Tarnwick::Core::OnDemandResources
