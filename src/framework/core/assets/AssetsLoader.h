#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/ResourceLocation.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"
#include "framework/core/assets/DownloadEvents.h"
#include "framework/core/assets/PreDownloadQueue.h"

namespace Tarnwick::Core {

class EventAggregator;

/// Makes sure the remote bundles behind catalogue keys are on the device before they are needed, and manages
/// what that costs the player: sizes, questions, progress, retries, free storage and the background queue.
/// It loads no asset itself. Questions and errors are published on the event bus and answered by the menu.
class AssetsLoader : public Engine::Component {
public:
    using Keys = std::vector<std::string>;
    using Locations = std::vector<Engine::Ref<Engine::ResourceLocation>>;
    using DownloadArgs = Tarnwick::Core::DownloadArgs;
    using AssetDownloadEvent = Tarnwick::Core::AssetDownloadEvent;
    using AssetDownloadEventQueued = Tarnwick::Core::AssetDownloadEventQueued;
    using AssetDownloadProgressEvent = Tarnwick::Core::AssetDownloadProgressEvent;
    using AssetDownloadError = Tarnwick::Core::AssetDownloadError;
    using ErrorType = AssetDownloadErrorType;
    using PreDownloadQueue = Tarnwick::Core::PreDownloadQueue;

    static void Describe(Engine::Type<AssetsLoader>& type);
    void Construct(Engine::Ref<EventAggregator> eventAggregator);

    bool AddressExists(const std::string& key) const;
    Engine::Task<int64_t> GetDownloadSize(Keys keys);
    /// The keys' size plus what the queue's current download still needs.
    Engine::Task<int64_t> GetDownloadSizeInQueue(Keys keys);
    /// Downloads at once, with question, progress, free-space refusal and retry; true when the content is on
    /// the device or needed nothing.
    Engine::Task<bool> PreDownload(Keys keys, Engine::Ref<DownloadArgs> args);
    /// The same check and question, then the content goes to the front of the background queue and the
    /// caller waits for it; true when it arrived.
    Engine::Task<bool> PreDownloadAndQueueAsync(Keys keys, Engine::Ref<DownloadArgs> args);
    /// True when there is NOT enough free storage: a download needs three times its size, at most 500 MB.
    bool CheckForFreeSpace(float downloadSizeMb) const;
    /// The size below which a download starts unasked, after the current network.
    int32_t GetDownloadLimit() const;

    const Engine::Ref<PreDownloadQueue>& queue() const { return m_Queue; }
    const Engine::Ref<EventAggregator>& eventAggregator() const { return m_EventAggregator; }

    int32_t limitCellular = 0;
    int32_t limitWifi = 0;
    /// Every connection counts as carrier data.
    bool simulateCarrierData = false;

private:
    using DownloadStep = Engine::Task<bool> (AssetsLoader::*)(Keys, int64_t, Locations, Engine::Ref<DownloadArgs>);

    /// The catalogue learns the on-demand packs of the pack table and the copies of them on the device.
    void Awake() override;
    void Update() override;
    Engine::Task<bool> PreDownloadCheck(Keys keys, Engine::Ref<DownloadArgs> args, DownloadStep step);
    Engine::Task<bool> DownloadFunction(Keys keys, int64_t size, Locations locations, Engine::Ref<DownloadArgs> args);
    Engine::Task<bool> PreDownloadTask(int64_t size, Locations locations, Engine::Ref<DownloadArgs> args);
    Engine::Task<bool> PreDownloadQueuedTask(Keys keys, int64_t size, Locations locations,
                                             Engine::Ref<DownloadArgs> args);
    Engine::Task<bool> DownloadLoop(Locations locations, Engine::Ref<DownloadArgs> args,
                                    Engine::Ref<AssetDownloadEvent> event);
    std::pair<int64_t, Locations> GetDownloadSizeInternal(const Locations& locations) const;
    void PublishProgress(const DownloadArgs& args, float progress) const;
    static void AbortAllDownloads();

    Engine::Ref<EventAggregator> m_EventAggregator;
    Engine::Ref<PreDownloadQueue> m_Queue;
};

}  // namespace Tarnwick::Core
