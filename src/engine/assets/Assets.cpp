#include "engine/assets/Assets.h"

#include <algorithm>
#include <map>
#include <unordered_set>

#include "engine/assets/AddressVariables.h"
#include "engine/assets/AssetsLifetime.h"
#include "engine/assets/BundleCache.h"
#include "engine/core/Frame.h"
#include "engine/core/Log.h"
#include "engine/core/Type.h"
#include "engine/platform/WholeFile.h"
#include "engine/tasks/Completion.h"

namespace Engine {

namespace fs = std::filesystem;

namespace {
struct Loaded {
    Ref<Object> object;
    int count = 0;
    Ref<ResourceLocation> location;
    Ref<ResourceProvider> provider;
};

struct PendingCatalog {
    Ref<CatalogLoad> load;
    Ref<DownloadOperation> operation;
    std::string url;
    fs::path file;
};

struct AssetState {
    ContentIndex content;
    BundleCache cache;
    Ref<Downloader> downloader;
    std::vector<Ref<Catalog>> catalogs;  // the latest first
    std::map<std::type_index, Assets::Loader> loaders;
    std::vector<Ref<ResourceProvider>> providers;  // the latest first
    Assets::IdTransform transform;
    std::vector<std::function<void()>> initializers;
    bool initialized = false;
    Completion<> initialization;
    std::map<std::pair<std::string, std::type_index>, Loaded, std::less<>> loaded;
    std::vector<Ref<BundleDownload>> downloads;
    std::vector<PendingCatalog> pendingCatalogs;
    /// The catalogue last read from each address.
    std::map<std::string, Ref<Catalog>, std::less<>> catalogsByUrl;
    /// The catalogues of remote content that came with the content tree.
    std::vector<Ref<Catalog>> shippedCatalogs;
};

AssetState& State() {
    static AssetState state;
    return state;
}

/// One user fewer; the last one lets the object go.
void ReleaseUse(AssetState& state, decltype(AssetState::loaded)::iterator found) {
    if (--found->second.count > 0) return;
    Loaded gone = std::move(found->second);
    state.loaded.erase(found);
    if (gone.provider) gone.provider->Release(*gone.location, gone.object);
}

Downloader& TheDownloader() {
    AssetState& state = State();
    if (!state.downloader) state.downloader = New<FileDownloader>();
    return *state.downloader;
}

BundleData* BundleOf(const ResourceLocation& location) {
    return location.data ? dynamic_cast<BundleData*>(location.data.get()) : nullptr;
}

void InstallInFrame() {
    static const bool installed = (Frame::Add(FramePhase::Update, [] { Assets::Update(); }, -100), true);
    (void)installed;
}

void ReplaceCatalog(const std::string& url, Ref<Catalog> catalog) {
    // A catalogue fetched again supersedes its earlier copy, whose bundles would otherwise count twice.
    AssetState& state = State();
    Ref<Catalog>& previous = state.catalogsByUrl[url];
    if (previous) std::erase(state.catalogs, previous);
    previous = catalog;
    Assets::AddCatalog(std::move(catalog));
}

Ref<DownloadOperation> StartBundleDownload(AssetState& state, const BundleData& bundle) {
    std::string error;
    const std::string url = AddressVariables::Expand(bundle.url, error);
    if (state.cache.folder().empty()) error = "there is no download cache";
    if (!error.empty()) {
        auto failed = New<DownloadOperation>();
        failed->Fail(error);
        return failed;
    }
    const fs::path part = state.cache.PartPathOf(bundle.name, bundle.hash);
    std::error_code folderError;
    fs::create_directories(part.parent_path(), folderError);
    return TheDownloader().Start(url, part);
}

/// The content's own catalogues of remote content; their bundle addresses carry variables, not a base.
void AddShippedCatalogs(AssetState& state) {
    for (const Ref<Catalog>& old : state.shippedCatalogs) std::erase(state.catalogs, old);
    state.shippedCatalogs.clear();
    for (const std::string& path : state.content.List("catalogs/")) {
        if (!path.ends_with(".json")) continue;
        std::string error;
        Ref<Catalog> catalog = Catalog::Parse(WholeFile::Read(*state.content.Resolve(path)).value_or(""), "", error);
        if (!catalog) {
            Log::Error("#Assets# the catalogue {} cannot be read: {}", path, error);
            continue;
        }
        state.shippedCatalogs.push_back(catalog);
        Assets::AddCatalog(std::move(catalog));
    }
}
}  // namespace

void Assets::Initialize(Settings settings) {
    AssetState& state = State();
    state.content.Build(settings.contentRoots);
    state.cache = BundleCache(settings.cacheFolder);
    if (settings.downloader) state.downloader = settings.downloader;
    std::erase_if(state.catalogs, [](const Ref<Catalog>& c) { return c->name() == "content"; });
    state.catalogs.push_back(Catalog::FromContent(state.content));
    AddShippedCatalogs(state);
    InstallInFrame();
    state.initialized = true;
    auto initializers = state.initializers;
    try {
        for (auto& initializer : initializers) initializer();
    } catch (...) {
        state.initialization.TryFail(std::current_exception());
        throw;
    }
    state.initialization.TryComplete();
    Log::Info("#Assets# {} content files in {} roots", state.content.List().size(), settings.contentRoots.size());
}

void Assets::AddInitializer(std::function<void()> initializer) {
    AssetState& state = State();
    state.initializers.push_back(initializer);
    if (state.initialized) initializer();
}

void Assets::ResetForTests() {
    AbortAllDownloads();
    AssetState& state = State();
    state = AssetState();
    AddressVariables::Clear();
}

Task<> AssetsLifetime::WhenInitialized() { return State().initialization.task(); }

const ContentIndex& Assets::content() { return State().content; }
BundleCache& Assets::cache() { return State().cache; }

void Assets::AddCatalog(Ref<Catalog> catalog) {
    if (catalog) State().catalogs.insert(State().catalogs.begin(), std::move(catalog));
}

Ref<CatalogLoad> Assets::LoadCatalog(const std::string& url) {
    AssetState& state = State();
    auto load = New<CatalogLoad>();
    std::error_code error;
    const fs::path folder = state.cache.folder().empty() ? fs::temp_directory_path(error) / "kelvo-catalogs"
                                                         : state.cache.folder() / "catalogs";
    fs::create_directories(folder, error);
    // Addresses are not file names: the file is named by a digest of the address.
    const fs::path file = folder / (std::to_string(std::hash<std::string>()(url)) + ".json");
    state.pendingCatalogs.push_back({load, TheDownloader().Start(url, file), url, file});
    return load;
}

std::vector<Ref<ResourceLocation>> Assets::Locate(std::string_view key) {
    std::vector<Ref<ResourceLocation>> found;
    for (const Ref<Catalog>& catalog : State().catalogs)
        if (auto* locations = catalog->Find(key)) found.insert(found.end(), locations->begin(), locations->end());
    return found;
}

std::vector<Ref<ResourceLocation>> Assets::Locate(const std::vector<std::string>& keys) {
    std::vector<Ref<ResourceLocation>> found;
    std::unordered_set<const Object*> seen;
    for (const std::string& key : keys)
        for (Ref<ResourceLocation>& location : Locate(key))
            if (seen.insert(location.object()).second) found.push_back(std::move(location));
    return found;
}

bool Assets::AddressExists(std::string_view key) {
    for (const Ref<Catalog>& catalog : State().catalogs)
        if (auto* locations = catalog->Find(key); locations && !locations->empty()) return true;
    return false;
}

std::vector<std::string> Assets::Keys() {
    std::vector<std::string> keys;
    for (const Ref<Catalog>& catalog : State().catalogs)
        for (std::string& key : catalog->Keys()) keys.push_back(std::move(key));
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    return keys;
}

int64_t Assets::GetDownloadSize(const std::vector<Ref<ResourceLocation>>& locations) {
    return SizePass().Total(locations);
}

Ref<BundleDownload> Assets::DownloadDependencies(const std::vector<Ref<ResourceLocation>>& locations) {
    AssetState& state = State();
    auto download = New<BundleDownload>();
    std::unordered_set<std::string> started;
    for (const Ref<ResourceLocation>& location : locations) {
        if (!location) continue;
        for (const Ref<ResourceLocation>& dependency : location->dependencies) {
            BundleData* bundle = dependency ? BundleOf(*dependency) : nullptr;
            if (!bundle || state.cache.Has(bundle->name, bundle->hash) || !started.insert(bundle->name).second)
                continue;
            download->AddPart({StartBundleDownload(state, *bundle), Ref<BundleData>(bundle), false});
        }
    }
    download->Update();
    state.downloads.push_back(download);
    return download;
}

void Assets::AbortAllDownloads() {
    if (State().downloader) State().downloader->AbortAll();
    Update();
}

void Assets::SetDownloader(Ref<Downloader> downloader) { State().downloader = std::move(downloader); }

namespace {

std::map<std::type_index, Assets::Loader>& BuiltInLoaders() {
    static std::map<std::type_index, Assets::Loader> loaders;
    return loaders;
}

/// The types that something loads, for loads by a type known at run time.
std::map<std::type_index, const std::type_info*>& LoadedTypes() {
    static std::map<std::type_index, const std::type_info*> types;
    return types;
}

}  // namespace

void Assets::RegisterLoader(const std::type_info& type, Loader loader) {
    State().loaders[std::type_index(type)] = std::move(loader);
    LoadedTypes()[std::type_index(type)] = &type;
}

void Assets::RegisterBuiltInLoader(const std::type_info& type, Loader loader) {
    BuiltInLoaders()[std::type_index(type)] = std::move(loader);
    LoadedTypes()[std::type_index(type)] = &type;
}

Ref<Object> Assets::LoadAs(std::string_view key, std::type_index type) {
    auto known = LoadedTypes().find(type);
    if (known == LoadedTypes().end() || !HasLoader(type)) {
        Log::Error("#Assets# nothing loads {} as {}", key, type.name());
        return {};
    }
    return LoadObject(key, *known->second);
}

const Assets::Loader* Assets::FindLoader(std::type_index type) {
    if (auto found = State().loaders.find(type); found != State().loaders.end()) return &found->second;
    if (auto found = BuiltInLoaders().find(type); found != BuiltInLoaders().end()) return &found->second;
    return nullptr;
}

bool Assets::HasLoader(std::type_index type) { return FindLoader(type) != nullptr; }

void Assets::AddProvider(Ref<ResourceProvider> provider) {
    State().providers.insert(State().providers.begin(), std::move(provider));
}

void Assets::SetIdTransform(IdTransform transform) { State().transform = std::move(transform); }

fs::path Assets::ResolveFile(const ResourceLocation& location) {
    AssetState& state = State();
    const std::string id = state.transform ? state.transform(location) : location.internalId;
    if (id != location.internalId) {
        // Rewritten by the game's own code: a content path, or else a file it names on purpose.
        if (auto content = state.content.Resolve(id)) return *content;
        return fs::path(id);
    }
    if (id.starts_with("bundle:")) {
        for (const Ref<ResourceLocation>& dependency : location.dependencies)
            if (BundleData* bundle = dependency ? BundleOf(*dependency) : nullptr;
                bundle && "bundle:" + bundle->name == id && state.cache.Has(bundle->name, bundle->hash))
                return state.cache.PathOf(bundle->name, bundle->hash);
        return {};
    }
    return state.content.Resolve(id).value_or(fs::path());
}

Ref<Object> Assets::LoadObject(std::string_view key, const std::type_info& type) {
    AssetState& state = State();
    auto slot = std::make_pair(std::string(key), std::type_index(type));
    if (auto found = state.loaded.find(slot); found != state.loaded.end()) {
        ++found->second.count;
        return found->second.object;
    }
    const std::vector<Ref<ResourceLocation>> locations = Locate(key);
    if (locations.empty()) {
        Log::Error("#Assets# no asset has the key \"{}\"", key);
        return {};
    }
    const Ref<ResourceLocation>& location = locations.front();
    const fs::path file = ResolveFile(*location);
    AssetRequest request{std::string(key), *location, file};
    Ref<ResourceProvider> provider;
    for (const Ref<ResourceProvider>& candidate : state.providers)
        if (candidate->CanProvide(*location, type)) {
            provider = candidate;
            break;
        }
    if (!provider && file.empty()) {
        Log::Error("#Assets# {} is not on this device", location->ToString());
        return {};
    }
    const Loader* loader = FindLoader(type);
    if (!provider && !loader) {
        Log::Error("#Assets# nothing loads {} as {}", key, DemangledName(type));
        return {};
    }
    Ref<Object> object;
    try {
        object = provider ? provider->Provide(request, type) : (*loader)(request);
    } catch (const std::exception& error) {
        Log::Exception(error, "loading " + location->ToString());
        return {};
    }
    if (!object) {
        Log::Error("#Assets# {} could not be loaded", location->ToString());
        return {};
    }
    state.loaded[slot] = Loaded{object, 1, location, provider};
    return object;
}

void Assets::ReleaseObject(std::string_view key, const std::type_info& type) {
    AssetState& state = State();
    auto found = state.loaded.find(std::make_pair(std::string(key), std::type_index(type)));
    if (found == state.loaded.end()) {
        Log::Warning("#Assets# released {} more often than it was loaded", key);
        return;
    }
    ReleaseUse(state, found);
}

void AssetsLifetime::Unload(const Ref<Object>& object) {
    if (!object) return;
    AssetState& state = State();
    auto found = std::find_if(state.loaded.begin(), state.loaded.end(),
                              [&object](const auto& entry) { return entry.second.object == object; });
    if (found != state.loaded.end()) ReleaseUse(state, found);
}

int Assets::LoadCountOf(std::string_view key, const std::type_info& type) {
    auto& loaded = State().loaded;
    auto found = loaded.find(std::make_pair(std::string(key), std::type_index(type)));
    return found == loaded.end() ? 0 : found->second.count;
}

void Assets::Update() {
    AssetState& state = State();
    if (state.downloader) state.downloader->Pump();
    for (const Ref<BundleDownload>& download : state.downloads) download->Update();
    std::erase_if(state.downloads, [](const Ref<BundleDownload>& download) { return download->isDone(); });
    std::vector<PendingCatalog> finished;
    std::erase_if(state.pendingCatalogs, [&](PendingCatalog& pending) {
        if (!pending.operation->isDone()) return false;
        finished.push_back(std::move(pending));
        return true;
    });
    for (PendingCatalog& pending : finished) {
        std::string error = pending.operation->error();
        Ref<Catalog> catalog;
        if (error.empty()) catalog = Catalog::Parse(WholeFile::Read(pending.file).value_or(""), pending.url, error);
        if (catalog) ReplaceCatalog(pending.url, catalog);
        if (!error.empty()) Log::Warning("#Assets# catalogue {}: {}", pending.url, error);
        pending.load->Finish(catalog, error);
    }
}

}  // namespace Engine
