#pragma once
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/assets/AssetDownloads.h"
#include "engine/assets/Catalog.h"
#include "engine/assets/ContentIndex.h"
#include "engine/assets/ResourceProvider.h"

namespace Engine {

class BundleCache;

/// The game's resources by key: the built-in content tree and further catalogues of remote bundles. Loads
/// are counted: the first use of a key loads it through the loader registered for its type, later uses share
/// that object, and it is let go when the last user releases it. Look-ups finish at once; what is remote
/// must be downloaded first, through the downloader, into a cache that lasts between runs.
class Assets {
public:
    struct Settings {
        std::vector<std::filesystem::path> contentRoots;
        /// Where downloaded bundles and catalogues are kept; empty keeps nothing.
        std::filesystem::path cacheFolder;
        /// Fetches remote files; file:// copies when empty.
        Ref<Downloader> downloader;
    };
    using Loader = std::function<Ref<Object>(const AssetRequest&)>;
    using IdTransform = std::function<std::string(const ResourceLocation&)>;

    /// Indexes the content, makes the built-in catalogue, joins the frame and runs the initialisers.
    static void Initialize(Settings settings);
    /// Runs at initialisation, or at once when that has happened.
    static void AddInitializer(std::function<void()> initializer);
    /// Drops every catalogue, loaded asset, hook and download, for tests.
    static void ResetForTests();

    static const ContentIndex& content();
    static BundleCache& cache();

    static void AddCatalog(Ref<Catalog> catalog);
    /// Fetches and adds the catalogue at an address; watch the operation for its end.
    static Ref<CatalogLoad> LoadCatalog(const std::string& url);
    /// Every location of a key over all catalogues, the latest catalogue first.
    static std::vector<Ref<ResourceLocation>> Locate(std::string_view key);
    /// The union over several keys, each location once.
    static std::vector<Ref<ResourceLocation>> Locate(const std::vector<std::string>& keys);
    static bool AddressExists(std::string_view key);
    static std::vector<std::string> Keys();

    /// Bytes the bundles behind the locations still need, counted in one size pass.
    static int64_t GetDownloadSize(const std::vector<Ref<ResourceLocation>>& locations);
    /// Fetches the bundles behind the locations that are not in the cache yet.
    static Ref<BundleDownload> DownloadDependencies(const std::vector<Ref<ResourceLocation>>& locations);
    static void AbortAllDownloads();
    static void SetDownloader(Ref<Downloader> downloader);

    template <class T>
    static void RegisterLoader(std::function<Ref<T>(const AssetRequest&)> loader) {
        RegisterLoader(typeid(T), [loader = std::move(loader)](const AssetRequest& request) -> Ref<Object> {
            return loader(request).template As<Object>();
        });
    }
    static void RegisterLoader(const std::type_info& type, Loader loader);
    /// A loader of an engine type (a sound clip) that every start has, also after `ResetForTests`; a loader
    /// registered for the same type replaces it.
    static void RegisterBuiltInLoader(const std::type_info& type, Loader loader);
    /// Whether anything loads keys as this type, so that content may name such an asset by its key.
    static bool HasLoader(std::type_index type);
    /// `Load` for a type known at run time; empty, with an error logged, when nothing loads that type.
    static Ref<Object> LoadAs(std::string_view key, std::type_index type);
    static void AddProvider(Ref<ResourceProvider> provider);
    /// Rewrites where a location is found (a downloaded copy in place of the original, say).
    static void SetIdTransform(IdTransform transform);
    /// The file a location resolves to; empty when it is unknown, unsafe or not downloaded.
    static std::filesystem::path ResolveFile(const ResourceLocation& location);

    /// The object of a key, loaded on first use; empty (with an error logged) when there is none.
    template <class T>
    static Ref<T> Load(std::string_view key) {
        return LoadObject(key, typeid(T)).template As<T>();
    }
    template <class T>
    static void Release(std::string_view key) {
        ReleaseObject(key, typeid(T));
    }
    /// How many users share the loaded object of a key and type; 0 when it is not loaded.
    template <class T>
    static int LoadCount(std::string_view key) {
        return LoadCountOf(key, typeid(T));
    }

    /// Moves downloads on and finishes catalogue loads; runs once a frame.
    static void Update();

private:
    static Ref<Object> LoadObject(std::string_view key, const std::type_info& type);
    static void ReleaseObject(std::string_view key, const std::type_info& type);
    static int LoadCountOf(std::string_view key, const std::type_info& type);
    static const Loader* FindLoader(std::type_index type);
};

}  // namespace Engine
