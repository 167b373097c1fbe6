#include "framework/core/assets/AssetsLoader.h"

#include <algorithm>
#include <filesystem>
#include <typeindex>
#include <unordered_set>

#include "engine/assets/Assets.h"
#include "engine/assets/BundleCache.h"
#include "engine/core/Log.h"
#include "engine/scene/ResourceIndex.h"
#include "engine/tasks/Wait.h"
#include "framework/core/assets/BundleHolder.h"
#include "framework/core/assets/ScreenTools.h"
#include "framework/core/assets/ondemand/FolderPackDelivery.h"
#include "framework/core/assets/ondemand/OnDemandResourcesRuntime.h"
#include "framework/core/events/EventAggregator.h"

namespace Tarnwick::Core {

namespace {

float Megabytes(int64_t bytes) { return static_cast<float>(bytes) / (1024.0f * 1024.0f); }

/// Holds the queue paused for as long as a foreground download runs, whichever way it ends.
class QueuePause {
public:
    explicit QueuePause(PreDownloadQueue& queue) : m_Queue(&queue) { m_Queue->RequestPauseChange(true); }
    ~QueuePause() { m_Queue->RequestPauseChange(false); }
    QueuePause(const QueuePause&) = delete;
    QueuePause& operator=(const QueuePause&) = delete;

private:
    PreDownloadQueue* m_Queue;
};

/// Keeps the screen awake for as long as it lives, when asked to.
class KeepAwake {
public:
    explicit KeepAwake(bool wanted) {
        if (wanted) ScreenTools::ForceSetSleepTimeout(m_Request, ScreenTools::kNeverSleep, false);
    }
    ~KeepAwake() {
        if (m_Request) m_Request->Dispose();
    }
    KeepAwake(const KeepAwake&) = delete;
    KeepAwake& operator=(const KeepAwake&) = delete;

private:
    Engine::Ref<ScreenTools::ScreenSleepRequest> m_Request;
};

std::pair<uint64_t, uint64_t> CacheFreeAndOccupied() {
    namespace fs = std::filesystem;
    const fs::path& folder = Engine::Assets::cache().folder();
    std::error_code error;
    if (folder.empty() || !fs::is_directory(folder, error)) return {0, 0};
    const uint64_t free = fs::space(folder, error).available;
    uint64_t occupied = 0;
    for (auto it = fs::recursive_directory_iterator(folder, error); !error && it != fs::recursive_directory_iterator();
         it.increment(error))
        if (it->is_regular_file(error)) occupied += it->file_size(error);
    return {error ? 0 : free, occupied};
}

/// The pack table among the streaming assets.
constexpr const char* kPackTable = "streaming/ODRCustomAssetPacksData";

}  // namespace

void AssetsLoader::Describe(Engine::Type<AssetsLoader>& type) {
    type.Name("Tarnwick::Core::AssetsLoader")
        .Base<Engine::Component>()
        .Field("limitCellular", &AssetsLoader::limitCellular)
        .Field("limitWifi", &AssetsLoader::limitWifi)
        .Field("simulateCarrierData", &AssetsLoader::simulateCarrierData);
}

KELVO_REGISTER(AssetsLoader);

void AssetsLoader::Construct(Engine::Ref<EventAggregator> eventAggregator) {
    m_EventAggregator = std::move(eventAggregator);
    m_Queue = Engine::New<PreDownloadQueue>(*this);
    Engine::Log::Info("#Assets# The asset loader is ready");
}

void AssetsLoader::Awake() {
    using namespace OnDemandResources;
    OnDemandResourcesRuntime::Init();
    const auto table = Engine::ResourceIndex::Find(kPackTable, ".json");
    OnDemandResourcesInitialization::LoadFromAssetPacksIfAvailable(table ? *table : kPackTable);
}

void AssetsLoader::Update() {
    if (m_Queue) m_Queue->Update();
}

bool AssetsLoader::AddressExists(const std::string& key) const { return Engine::Assets::AddressExists(key); }

Engine::Task<int64_t> AssetsLoader::GetDownloadSize(Keys keys) {
    co_return GetDownloadSizeInternal(Engine::Assets::Locate(keys)).first;
}

Engine::Task<int64_t> AssetsLoader::GetDownloadSizeInQueue(Keys keys) {
    const int64_t size = co_await GetDownloadSize(std::move(keys));
    co_return size + m_Queue->GetActualDownloadSize();
}

std::pair<int64_t, AssetsLoader::Locations> AssetsLoader::GetDownloadSizeInternal(const Locations& locations) const {
    Locations distinct;
    std::unordered_set<const Engine::ResourceLocation*> seen;
    for (const auto& location : locations)
        if (location && seen.insert(location.get()).second) distinct.push_back(location);
    const int64_t total = Engine::Assets::GetDownloadSize(distinct);
    if (total < 1) return {total, {}};

    std::string text = "Needs to download: \n";
    std::unordered_set<std::type_index> kinds;
    Locations needed;
    for (const auto& location : locations) {
        if (!location) continue;
        for (const auto& dependency : location->dependencies) {
            if (!dependency) continue;
            int64_t size = 0;
            if (auto sizeData = dependency->data.As<Engine::SizeData>()) {
                Engine::SizeData& data = *sizeData;
                const bool reset = kinds.insert(std::type_index(typeid(data))).second;
                size = data.ComputeSize(*dependency, reset);
            }
            if (size < 1) continue;
            needed.push_back(dependency);
            text += fmt::format("{}:{} with size: {:.2f}\n", dependency->internalId, dependency->ToString(),
                                Megabytes(size));
        }
    }
    Engine::Log::Info("#Assets# {}", text);
    return {total, needed};
}

bool AssetsLoader::CheckForFreeSpace(float downloadSizeMb) const {
    const int32_t free = DeviceState::current().freeMegabytes();
    const auto [cacheFree, cacheOccupied] = CacheFreeAndOccupied();
    Engine::Log::Info("#Assets# Free disk space: {} Cache free size: {} cache occupied: {}", free, cacheFree,
                      cacheOccupied);
    return std::min(downloadSizeMb * 3.0f, 500.0f) > static_cast<float>(free);
}

int32_t AssetsLoader::GetDownloadLimit() const {
    return m_Queue && m_Queue->hasWifiConnection() ? limitWifi : limitCellular;
}

Engine::Task<bool> AssetsLoader::PreDownload(Keys keys, Engine::Ref<DownloadArgs> args) {
    co_return co_await PreDownloadCheck(std::move(keys), std::move(args), &AssetsLoader::DownloadFunction);
}

Engine::Task<bool> AssetsLoader::PreDownloadAndQueueAsync(Keys keys, Engine::Ref<DownloadArgs> args) {
    co_return co_await PreDownloadCheck(std::move(keys), std::move(args), &AssetsLoader::PreDownloadQueuedTask);
}

Engine::Task<bool> AssetsLoader::PreDownloadCheck(Keys keys, Engine::Ref<DownloadArgs> args, DownloadStep step) {
    auto [total, dependencies] = GetDownloadSizeInternal(Engine::Assets::Locate(keys));
    if (total < 1) co_return true;
    if (!CheckForFreeSpace(Megabytes(total)) || args->backgroundDownload)
        co_return co_await (this->*step)(std::move(keys), total, std::move(dependencies), args);
    m_EventAggregator->Publish(
        Engine::New<AssetDownloadError>(AssetDownloadErrorType::NotEnoughDiskSpace, false, true));
    co_return false;
}

Engine::Task<bool> AssetsLoader::DownloadFunction(Keys, int64_t size, Locations locations,
                                                  Engine::Ref<DownloadArgs> args) {
    QueuePause pause(*m_Queue);
    co_return co_await PreDownloadTask(size, std::move(locations), std::move(args));
}

Engine::Task<bool> AssetsLoader::PreDownloadTask(int64_t size, Locations locations, Engine::Ref<DownloadArgs> args) {
    if (size < GetDownloadLimit()) args->askUser = false;
    auto event = Engine::New<AssetDownloadEvent>(size, args);
    if (!args->backgroundDownload) {
        m_EventAggregator->Publish(event);
        if (args->askUser && !co_await event->waitForInput().task()) co_return false;
    }
    KeepAwake awake(args->disablePowerSaveMode);
    co_return co_await DownloadLoop(std::move(locations), args, event);
}

void AssetsLoader::PublishProgress(const DownloadArgs& args, float progress) const {
    if (args.backgroundDownload) return;
    m_EventAggregator->Publish(Engine::New<AssetDownloadProgressEvent>(progress, args.cancellationToken()));
}

Engine::Task<bool> AssetsLoader::DownloadLoop(Locations locations, Engine::Ref<DownloadArgs> args,
                                              Engine::Ref<AssetDownloadEvent> event) {
    // Held for this download only: cancelling a finished request's source must not abort other downloads.
    Engine::CancellationRegistration abort =
        args->cancellationToken().Token().Register(&AssetsLoader::AbortAllDownloads);
    const auto holder = BundleHolder(locations);
    while (true) {
        PublishProgress(*args, 0);
        Engine::Ref<Engine::BundleDownload> download = Engine::Assets::DownloadDependencies({holder});
        while (!download->isDone()) {
            PublishProgress(*args, download->fraction());
            co_await Engine::Wait::NextFrame();
        }
        if (args->cancellationToken().IsCancellationRequested() && !download->succeeded()) co_return false;
        if (download->succeeded()) {
            event->DownloadFinished();
            co_return true;
        }
        if (args->backgroundDownload) co_return false;
        PublishProgress(*args, 0);
        auto error = Engine::New<AssetDownloadError>(download->error(), true, args->canCancelOnError);
        m_EventAggregator->Publish(error);
        if (!co_await error->waitForInput().task()) co_return false;
    }
}

void AssetsLoader::AbortAllDownloads() { Engine::Assets::AbortAllDownloads(); }

Engine::Task<bool> AssetsLoader::PreDownloadQueuedTask(Keys keys, int64_t size, Locations,
                                                       Engine::Ref<DownloadArgs> args) {
    if (size < GetDownloadLimit()) args->askUser = false;
    const int64_t queuedSize = co_await GetDownloadSizeInQueue(keys);
    auto event = Engine::New<AssetDownloadEventQueued>(queuedSize, args);
    if (!args->backgroundDownload) {
        m_EventAggregator->Publish(event);
        if (args->askUser && !co_await event->waitForInput().task()) co_return false;
    }
    Engine::Ref<PreDownloadQueue::QueuedDownload> queued = co_await m_Queue->AddToQueueAsync(std::move(keys), true);
    if (!queued) {
        event->DownloadFinished();
        co_return true;
    }
    m_Queue->actualQueuedRequest = queued;
    const Engine::CancellationToken token = args->cancellationToken().Token();
    co_await Engine::Wait::Until([queued, token] { return queued->allFinished() || token.IsCancellationRequested(); });
    co_await Engine::Wait::NextFrame();
    m_Queue->actualQueuedRequest = {};
    if (token.IsCancellationRequested()) co_return false;
    event->DownloadFinished();
    co_return true;
}

}  // namespace Tarnwick::Core
