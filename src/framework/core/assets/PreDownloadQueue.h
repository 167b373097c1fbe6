#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/assets/ResourceLocation.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Completion.h"
#include "engine/tasks/RoutineSet.h"
#include "engine/tasks/Subject.h"
#include "engine/tasks/Task.h"
#include "framework/core/assets/DeviceState.h"
#include "framework/core/assets/DownloadEvents.h"

namespace Tarnwick::Core {

class AssetsLoader;

/// Downloads remote bundles ahead of need, one at a time, while the game is in its menus. Content the player
/// waits for goes to the front and may use carrier data; the rest waits for Wi-Fi. It pauses while its pause
/// counter is above 0 and while it holds an unanswered error.
class PreDownloadQueue : public Engine::Object {
public:
    using Keys = std::vector<std::string>;

    /// One bundle location to fetch.
    class DownloadRequest : public Engine::Object {
    public:
        DownloadRequest(Engine::Ref<Engine::ResourceLocation> location, Engine::Ref<Engine::SizeData> sizeData,
                        int64_t size, bool downloadOnCellular)
            : downloadOnCellular(downloadOnCellular),
              sizeData(std::move(sizeData)),
              location(std::move(location)),
              size(size) {}

        /// Completed with true once the bundle is stored or found to need nothing.
        Engine::Completion<bool> finished() const { return m_Finished; }
        bool isFinished() const { return m_Finished.IsDone(); }
        void SetProgress(float progress) { downloaded = static_cast<int64_t>(static_cast<float>(size) * progress); }

        bool downloadOnCellular;
        Engine::Ref<Engine::SizeData> sizeData;
        Engine::Ref<Engine::ResourceLocation> location;
        int64_t size;
        int64_t downloaded = 0;

    private:
        Engine::Completion<bool> m_Finished;
    };

    /// One addition: the requests it waits for, which it may share with other additions.
    class QueuedDownload : public Engine::Object {
    public:
        explicit QueuedDownload(std::vector<Engine::Ref<DownloadRequest>> requests) : m_Requests(std::move(requests)) {}

        const std::vector<Engine::Ref<DownloadRequest>>& requests() const { return m_Requests; }
        int64_t downloaded() const { return m_Downloaded; }
        void RecalculateProgress();
        bool allFinished() const;
        /// Ends when every request has finished.
        Engine::Task<> GetAwaiter();

        int64_t size = 0;

    private:
        std::vector<Engine::Ref<DownloadRequest>> m_Requests;
        int64_t m_Downloaded = 0;
    };

    explicit PreDownloadQueue(AssetsLoader& owner);

    void StartQueue();
    void StopQueue();
    void Clear();
    /// Counts pauses; a resume is true when it leaves the queue running, and does nothing on a running one.
    bool RequestPauseChange(bool pause);
    /// Adds, Wi-Fi only, the bundles of the keys that have no request yet; not awaited.
    void TryAdd(Keys keys);
    /// Adds the bundles of the keys that still need bytes; none when nothing does. Added with
    /// `downloadOnCellular`, it goes to the front, together with the request being downloaded.
    Engine::Task<Engine::Ref<QueuedDownload>> AddToQueueAsync(Keys keys, bool downloadOnCellular);
    /// What the request being downloaded still needs.
    int64_t GetActualDownloadSize() const;
    /// Polls the network's reachability every 2 s of real time; once a frame.
    void Update();
    bool hasWifiConnection() const;

    bool isPaused() const { return m_PauseCounter != 0; }
    /// The held error, heard at once on subscription and at each change.
    const Engine::ValueSubject<Engine::Ref<AssetDownloadError>>& error() const { return m_Error; }
    int64_t downloadedSize() const { return m_DownloadedSize; }
    int64_t totalSize() const { return m_TotalSize; }
    int32_t finishedRequests() const { return m_FinishedRequests; }
    float totalRequests() const { return m_TotalRequests; }
    bool waitingForWifi() const { return m_WaitingForWifi; }
    const Engine::Ref<DownloadRequest>& actualDownloadingRequest() const { return m_ActualDownloadingRequest; }
    /// Every request, finished ones included, in order of addition.
    const std::vector<Engine::Ref<DownloadRequest>>& requests() const { return m_Requests; }
    NetworkReachability networkReachability() const { return m_NetworkReachabilityCached; }

    Engine::Ref<QueuedDownload> actualQueuedRequest;

private:
    struct Unfinished {
        Engine::Ref<QueuedDownload> queued;
        Engine::Ref<DownloadRequest> request;
    };
    /// Kinds of size data already met in a size pass: the first of each kind resets its counting.
    using KindSet = std::vector<const std::type_info*>;

    Engine::Task<> TryAddTask(Keys keys);
    Engine::Ref<QueuedDownload> AddToQueueInternal(const std::vector<Engine::Ref<Engine::ResourceLocation>>& locations,
                                                   bool downloadOnCellular);
    static std::vector<Engine::Ref<Engine::ResourceLocation>> GetDependencyLocations(const Keys& keys);
    void RecalculateQueueSize();
    static int64_t CalculateSize(Engine::SizeData& sizeData, const Engine::ResourceLocation& location, bool reset);
    static bool FirstOfKind(KindSet& kinds, const Engine::SizeData& sizeData);
    Engine::Ref<DownloadRequest> Find(const Engine::ResourceLocation& location) const;
    std::vector<Unfinished> UnfinishedRequests() const;
    bool IsReady();
    Engine::Task<> DownloadingLoopAsync(Engine::CancellationSource source);
    Engine::Task<> DownloadOne(Engine::Ref<DownloadRequest> request, Engine::CancellationSource source);
    Engine::Task<> UpdateProgressAsync(Engine::CancellationSource source);
    Engine::Task<> AwaitError(Engine::Ref<AssetDownloadError> error);
    static float ConvertToMb(int64_t bytes) { return static_cast<float>(bytes) / (1024.0f * 1024.0f); }

    int64_t m_DownloadedSize = 0;
    int64_t m_TotalSize = 0;
    int32_t m_FinishedRequests = 0;
    float m_TotalRequests = 0;
    NetworkReachability m_NetworkReachabilityCached = NetworkReachability::NotReachable;
    bool m_WaitingForWifi = false;
    Engine::Ref<DownloadRequest> m_ActualDownloadingRequest;
    // In order of addition, so that every walk over the requests is repeatable.
    std::vector<Engine::Ref<DownloadRequest>> m_Requests;
    std::unordered_map<const Engine::ResourceLocation*, Engine::Ref<DownloadRequest>> m_RequestsByLocation;
    std::optional<Engine::CancellationSource> m_CancelToken;
    std::vector<Engine::Ref<QueuedDownload>> m_QueuedDownloads;
    Engine::Weak<AssetsLoader> m_Owner;
    double m_InternetCheck = 0;
    int32_t m_PauseCounter = 0;
    Engine::ValueSubject<Engine::Ref<AssetDownloadError>> m_Error{Engine::Ref<AssetDownloadError>()};
    // The loops wait on clocks that stop with the program: they go with the queue, not at their next turn.
    Engine::RoutineSet m_Loops;
};

}  // namespace Tarnwick::Core
