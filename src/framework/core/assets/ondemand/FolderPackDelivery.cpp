/*
 * Serves packs from a local folder and wires the pack table into asset loading. A delivery waits a
 * frame, has the runtime copy the tag's files into the pack cache, and then ends the operation,
 * which wakes whoever awaits it. The initialization fills the same runtime from the table and
 * installs the transform through which bundle locations resolve to cached paths.
 */
#include "framework/core/assets/ondemand/FolderPackDelivery.h"

#include "engine/assets/Assets.h"
#include "engine/assets/BundleCache.h"
#include "engine/core/Log.h"
#include "engine/data/Json.h"
#include "engine/platform/WholeFile.h"
#include "engine/tasks/Wait.h"
#include "framework/core/assets/ondemand/OnDemandResourcesRuntime.h"

namespace Tarnwick::Core::OnDemandResources {

namespace fs = std::filesystem;

void FolderPackDelivery::Download(Engine::Ref<OnDemandResourcesLoadAssetOperation> operation) {
    ++started;
    Deliver(std::move(operation)).Forget();
}

Engine::Task<> FolderPackDelivery::Deliver(Engine::Ref<OnDemandResourcesLoadAssetOperation> operation) {
    // The frame's wait leaves room for a cancel before any file is touched, hence the check that
    // follows it.
    co_await Engine::Wait::NextFrame();
    if (operation->isFinished()) co_return;  // cancelled meanwhile
    std::error_code error;
    // The tag is checked before it becomes part of a path. With the error code, a folder that
    // can't be examined counts as absent instead of throwing.
    if (!Engine::BundleCache::IsSafeName(operation->tagName) || !fs::is_directory(m_Folder / operation->tagName, error))
        co_return operation->FinishDelivery(false, "no pack " + operation->tagName);
    // A copy that throws has to end the operation too: left open, it would keep its download slot
    // and its waiters would never resume.
    try {
        co_await OnDemandResourcesRuntime::instance().SavePackToCache(operation);
    } catch (const std::exception& failure) {
        operation->FinishDelivery(false, failure.what());
        co_return;
    }
    operation->FinishDelivery(true);
}

fs::path FolderPackDelivery::GetPath(const OnDemandResourcesLoadAssetOperation& operation,
                                     const std::string& file) const {
    return m_Folder / operation.tagName / file;
}

bool OnDemandResourcesInitialization::LoadFromAssetPacksIfAvailable(const fs::path& table, bool logWarnings) {
    const std::string url = "file://" + table.string();
    Engine::Log::Info("ODRLoad from {}", url);
    const std::optional<std::string> text = Engine::WholeFile::Read(table);
    auto& runtime = OnDemandResourcesRuntime::instance();
    try {
        // Thrown inside the try so that an absent table takes the same way out as one that fails
        // to parse.
        if (!text) throw std::runtime_error("not found");
        const auto data = OnDemandResourcesCustomData::Parse(*text);
        runtime.Initialize(data);
        Engine::Log::Info("ODR: Loaded {} asset entries", data.bundles.size());
    } catch (const std::exception& failure) {
        if (logWarnings)
            Engine::Log::Warning(
                "Could not load 'ODRCustomAssetPacksData.json' : {}. Default internal id locations will be used "
                "instead.",
                failure.what());
        return false;
    }
    // The runtime is looked up at each call, so packs saved after this point, or a runtime
    // replaced by `Init`, are taken into account.
    Engine::Assets::SetIdTransform([](const Engine::ResourceLocation& location) {
        return OnDemandResourcesRuntime::instance().AppBundleTransformFunc(location);
    });
    std::string tags;
    std::vector<std::string> seen;
    for (const auto& [bundle, tag] : runtime.bundlesToTags()) {
        // The map has an entry per bundle, so a tag repeats: bundles a and b of tag x and c of tag
        // y log x and y once each.
        if (std::find(seen.begin(), seen.end(), tag) != seen.end()) continue;
        tags += (seen.empty() ? "" : ",") + tag;
        seen.push_back(tag);
    }
    Engine::Log::Info("ODR Tags: {}", tags);
    return true;
}

}  // namespace Tarnwick::Core::OnDemandResources
