/*
 * Knows which bundle belongs to which pack tag, how large each tag is and which packs lie in the
 * cache. `Initialize` fills these maps from the parsed table and compares each tag's hash with the
 * one saved beside its files, to keep or delete the cached copy. `SavePackToCache` adds newly
 * delivered packs. The location transform and the download sizes then read the same maps, so both
 * depend on `Initialize` having run.
 */
#include "framework/core/assets/ondemand/OnDemandResourcesRuntime.h"

#include <fstream>

#include "engine/assets/BundleCache.h"
#include "engine/core/Log.h"
#include "engine/data/Json.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/WholeFile.h"
#include "engine/tasks/Wait.h"
#include "framework/core/assets/ondemand/OnDemandResourcesLoadQueue.h"

namespace Tarnwick::Core::OnDemandResources {

namespace fs = std::filesystem;

namespace {

std::unique_ptr<OnDemandResourcesRuntime>& Current() {
    static std::unique_ptr<OnDemandResourcesRuntime> runtime;
    return runtime;
}

// An absent key and an explicit null both read as empty text; `IntOf` and `ItemsOf` treat them
// alike, with 0 and an empty list.
std::string TextOf(const Engine::Json& json, std::string_view key) {
    const Engine::Json* value = json.Find(key);
    return value && !value->IsNull() ? value->AsString() : std::string();
}

int64_t IntOf(const Engine::Json& json, std::string_view key) {
    const Engine::Json* value = json.Find(key);
    return value && !value->IsNull() ? value->AsInt() : 0;
}

const std::vector<Engine::Json>& ItemsOf(const Engine::Json& json, std::string_view key) {
    // Static because the function returns a reference, which must outlive the call.
    static const std::vector<Engine::Json> none;
    const Engine::Json* value = json.Find(key);
    return value && !value->IsNull() ? value->items() : none;
}

}  // namespace

OnDemandResourcesCustomData OnDemandResourcesCustomData::Parse(std::string_view text) {
    const Engine::Json json = Engine::Json::Parse(text);
    OnDemandResourcesCustomData data;
    for (const Engine::Json& entry : ItemsOf(json, "bundles"))
        data.bundles.push_back({TextOf(entry, "name"), TextOf(entry, "tagName"), IntOf(entry, "size"),
                                static_cast<int32_t>(IntOf(entry, "priority"))});
    for (const Engine::Json& entry : ItemsOf(json, "tagHashes"))
        data.tagHashes.push_back({TextOf(entry, "name"), TextOf(entry, "hash")});
    return data;
}

OnDemandResourcesRuntime& OnDemandResourcesRuntime::instance() {
    if (!Current()) Init();
    return *Current();
}

// Replaces and destroys any earlier runtime, so a reference from `instance()` must not be kept
// across this call.
void OnDemandResourcesRuntime::Init() { Current() = std::make_unique<OnDemandResourcesRuntime>(); }

fs::path OnDemandResourcesRuntime::CacheRoot() { return Engine::DataFolder::Path() / kDirectory; }

// Bundle "city" of tag "maps" becomes maps/city.bundle below the cache root.
fs::path OnDemandResourcesRuntime::GetBundlePathInCache(const std::string& tag, const std::string& bundle) {
    return CacheRoot() / tag / (bundle + ".bundle");
}

fs::path OnDemandResourcesRuntime::GetHashFilePath(const std::string& tag) { return CacheRoot() / tag / "hash.hash"; }

std::string OnDemandResourcesRuntime::BundleNameOf(const Engine::ResourceLocation& location) {
    // Drops the folders and the last extension, so "packs/city.bundle" gives "city", the form in
    // which the pack table's names are looked up.
    return fs::path(location.internalId).stem().string();
}

void OnDemandResourcesRuntime::Initialize(const OnDemandResourcesCustomData& data) {
    // The bundles have to come first: accepting a saved hash calls `AddDownloadedTag`, which finds
    // the tag's bundles in the map filled here.
    InitializeBundles(data.bundles);
    InitializeHashes(data.tagHashes);
}

void OnDemandResourcesRuntime::InitializeBundles(
    const std::vector<OnDemandResourcesCustomData::BundleLocation>& locations) {
    for (const auto& location : locations) {
        // Names become cache paths: one that could lead out of the cache is refused.
        if (!Engine::BundleCache::IsSafeName(location.name) || !Engine::BundleCache::IsSafeName(location.tagName)) {
            Engine::Log::Error("ODR: Refusing the unsafe pack entry {} in {}", location.name, location.tagName);
            continue;
        }
        m_BundlesToTags[location.name] = location.tagName;
        // A tag's size is the sum over its bundles: entries of 300 and 200 make 500. The priority
        // is logged for the tag's first entry only.
        if (m_TagsSize.contains(location.tagName)) {
            m_TagsSize[location.tagName] += location.size;
        } else {
            m_TagsSize[location.tagName] = location.size;
            Engine::Log::Info("ODR: Setting priority {} to tag {}", static_cast<double>(location.priority),
                              location.tagName);
        }
    }
    std::string text = "ODR sizes: \n";
    for (const auto& [tag, size] : m_TagsSize)
        text += fmt::format("{} with size: {}", tag, static_cast<float>(size) / 1024.0f);
    Engine::Log::Info("{}", text);
}

void OnDemandResourcesRuntime::InitializeHashes(const std::vector<OnDemandResourcesCustomData::TagHash>& tagHashes) {
    for (const auto& entry : tagHashes)
        if (Engine::BundleCache::IsSafeName(entry.name)) m_TagsHashes[entry.name] = entry.hash;
    for (const auto& [tag, hash] : m_TagsHashes) {
        const std::string saved = GetSavedHash(tag);
        Engine::Log::Info("ODR: Init tag {} hash:{} savedHash {}", tag, hash, saved);
        if (saved.empty()) continue;
        // A mismatch means an outdated pack or a copy that was cut short and still holds the "tmp"
        // marker. Either way the tag's whole folder goes, and its bundles aren't registered as
        // downloaded.
        if (saved != hash) {
            Engine::Log::Info("ODR: Deleting data from {}", tag);
            std::error_code error;
            fs::remove_all(GetHashFilePath(tag).parent_path(), error);
        } else {
            AddDownloadedTag(tag);
        }
    }
}

void OnDemandResourcesRuntime::AddDownloadedTag(const std::string& tag) {
    Engine::Log::Info("ODR: Add downloaded tag {}", tag);
    // The paths are built from the names alone; the disk isn't consulted.
    for (const auto& [bundle, owner] : m_BundlesToTags)
        if (owner == tag) m_DownloadedPacks[bundle] = GetBundlePathInCache(tag, bundle).string();
}

bool OnDemandResourcesRuntime::Purge(const std::string& tag) {
    // The name becomes part of a path that is deleted recursively, so an unsafe one is turned away
    // first.
    if (!Engine::BundleCache::IsSafeName(tag)) return false;
    std::error_code error;
    return fs::remove_all(CacheRoot() / tag, error) > 0;
}

std::string OnDemandResourcesRuntime::GetSavedHash(const std::string& tag) const {
    // A missing hash file reads as empty, which `InitializeHashes` takes as nothing cached.
    return Engine::WholeFile::Read(GetHashFilePath(tag)).value_or("");
}

Engine::Task<> OnDemandResourcesRuntime::SavePackToCache(Engine::Ref<OnDemandResourcesLoadAssetOperation> request) {
    const std::string tag = request->tagName;
    AddDownloadedTag(tag);
    fs::create_directories(CacheRoot() / tag);
    // Marks the folder as incomplete until the real hash replaces it at the end. If the process
    // stops in between, the next `InitializeHashes` finds "tmp" differing from the table's hash
    // and deletes the partial copy.
    std::ofstream(GetHashFilePath(tag), std::ios::binary | std::ios::trunc) << "tmp";
    // Any bundle of the tag will do, since its path serves only to find the delivered folder.
    std::string first;
    for (const auto& [bundle, owner] : m_BundlesToTags)
        if (owner == tag) {
            first = bundle;
            break;
        }
    const fs::path source = request->GetPath(first + ".bundle");
    const fs::path folder = source.parent_path();
    // The list is complete before the first copy, because frames pass between the copies and the
    // iterator shouldn't stay open across them.
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file()) files.push_back(entry.path());
    Engine::Log::Info("ODR: First path is {} & {} & {} & {}", source.string(), folder.string(), files.size(),
                      GetSavedHash(tag));
    for (const fs::path& file : files) {
        // Creating the copy fails when it exists, so that a stale file is never taken for a fresh one.
        fs::copy_file(file, CacheRoot() / tag / file.filename(), fs::copy_options::none);
        // One file is copied per frame, so three files spread over three frames and the game runs
        // on in between.
        co_await Engine::Wait::NextFrame();
    }
    // Written last, as the matching hash is what declares the copy complete. A tag without a hash
    // in the table throws here, which `FolderPackDelivery` turns into a failed delivery.
    std::ofstream(GetHashFilePath(tag), std::ios::binary | std::ios::trunc) << m_TagsHashes.at(tag);
}

std::string OnDemandResourcesRuntime::AppBundleTransformFunc(const Engine::ResourceLocation& location) const {
    if (location.resourceType != "bundle") return location.internalId;
    const auto found = m_DownloadedPacks.find(BundleNameOf(location));
    // A bundle that isn't registered as downloaded keeps its own id, so it loads from its default
    // location.
    return found == m_DownloadedPacks.end() ? location.internalId : found->second;
}

void OnDemandResourcesRuntime::ApplyTo(Engine::Catalog& catalog) const {
    for (const std::string& key : catalog.Keys()) {
        const auto* locations = catalog.Find(key);
        if (!locations) continue;
        for (const auto& location : *locations)
            for (const auto& dependency : location->dependencies) {
                auto bundle = dependency->data.As<Engine::BundleData>();
                // A dependency shared by several locations is met more than once; the second test
                // leaves one alone that was already replaced.
                if (bundle && !dependency->data.As<OnDemandResourcesBundleData>())
                    dependency->data = Engine::New<OnDemandResourcesBundleData>(*bundle);
            }
    }
}

// Shared by all bundle data, because sizes are asked bundle by bundle while a pack is downloaded
// as a whole.
std::set<std::string>& OnDemandResourcesBundleData::SizeAlreadyAdded() {
    static std::set<std::string> tags;
    return tags;
}

// Charges a pack's full size to the first of its bundles asked about. For a tag of 500 with two
// bundles not yet downloaded, the first returns 500 and the second 1, making 501 in total.
// `resetSizes` forgets the charged tags and has to be set when a new sum begins, or the packs
// counted before would add just 1 each.
int64_t OnDemandResourcesBundleData::ComputeSize(const Engine::ResourceLocation& location, bool resetSizes) {
    if (resetSizes) SizeAlreadyAdded().clear();
    const auto& runtime = OnDemandResourcesRuntime::instance();
    const std::string bundle = OnDemandResourcesRuntime::BundleNameOf(location);
    const auto tag = runtime.bundlesToTags().find(bundle);
    if (tag == runtime.bundlesToTags().end()) return BundleData::ComputeSize(location, resetSizes);
    if (runtime.downloadedPacks().contains(bundle)) return 0;
    // Returns 1 and not 0, the value of a downloaded bundle, so the bundle still shows as
    // something to download.
    if (!SizeAlreadyAdded().insert(tag->second).second) return 1;
    return runtime.tagsSize().at(tag->second);
}

}  // namespace Tarnwick::Core::OnDemandResources
