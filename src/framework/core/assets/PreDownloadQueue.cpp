/*
 * Fetches bundles in the background through two loops that share one cancellation source: one
 * picks and downloads a request at a time, the other sums up progress. Additions turn keys into
 * bundle locations, measure them and wrap them in requests, which several additions may share. The
 * loop takes the first unfinished request that may use carrier data, or else the first of all.
 * Measuring is stateful: bytes already counted in a pass are not counted again, so the order of
 * measuring decides which request carries a shared pack. A request that fails stays unfinished and
 * is taken up again after the error is answered.
 */
#include "framework/core/assets/PreDownloadQueue.h"

#include <algorithm>
#include <stdexcept>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tasks/Wait.h"
#include "framework/core/assets/AssetsLoader.h"
#include "framework/core/assets/BundleHolder.h"
#include "framework/core/assets/ScreenTools.h"

namespace Tarnwick::Core {

using Engine::Ref;
using Engine::ResourceLocation;

PreDownloadQueue::PreDownloadQueue(AssetsLoader& owner) : m_Owner(&owner) {}

// Summed afresh each time, because `RecalculateQueueSize` may change the size of a request after
// it was queued.
void PreDownloadQueue::QueuedDownload::RecalculateProgress() {
    size = 0;
    m_Downloaded = 0;
    for (const auto& request : m_Requests) {
        size += request->size;
        m_Downloaded += request->downloaded;
    }
}

// True for an empty list as well.
bool PreDownloadQueue::QueuedDownload::allFinished() const {
    return std::all_of(m_Requests.begin(), m_Requests.end(), [](const auto& request) { return request->isFinished(); });
}

Engine::Task<> PreDownloadQueue::QueuedDownload::GetAwaiter() {
    // Waiting in turn is enough, since a request already finished does not hold up the next. The
    // copy keeps the list and its requests alive during the waits, even if `Clear` drops this
    // addition. `StopQueue` and `Clear` complete no request, so they do not end this wait.
    for (const auto& request : std::vector(m_Requests)) co_await request->finished().task();
}

void PreDownloadQueue::StartQueue() {
    // Each start has its own source, so loops cancelled earlier stay cancelled. Starting also
    // forgets pauses and any held error.
    Engine::CancellationSource source;
    m_CancelToken = source;
    m_PauseCounter = 0;
    m_Error.SetValue({});
    m_Loops.Start(DownloadingLoopAsync(source));
    m_Loops.Start(UpdateProgressAsync(source));
}

// Ends the loops at their next check but keeps the requests, so a later `StartQueue` goes on with
// the unfinished ones. A second call finds no source and does nothing.
void PreDownloadQueue::StopQueue() {
    if (m_CancelToken) m_CancelToken->Cancel();
    m_CancelToken.reset();
}

void PreDownloadQueue::Clear() {
    m_Requests.clear();
    // The keys are plain pointers to locations that the requests keep alive, so this map has to be
    // emptied along with the requests.
    m_RequestsByLocation.clear();
    m_QueuedDownloads.clear();
    m_ActualDownloadingRequest = {};
    actualQueuedRequest = {};
}

bool PreDownloadQueue::RequestPauseChange(bool pause) {
    // Two pauses need two resumes: the counter goes 1, 2, then 1 (returns false), then 0 (returns
    // true). A further resume returns false here and keeps the counter from going below 0.
    if (m_PauseCounter == 0 && !pause) return false;
    m_PauseCounter += pause ? 1 : -1;
    return pause || m_PauseCounter == 0;
}

void PreDownloadQueue::Update() {
    const double now = Engine::Time::realtimeSinceStartup();
    // The last check starts at 0, so the first poll comes once the clock passes 2 s; until then
    // the network counts as unreachable.
    if (now <= m_InternetCheck + 2.0) return;
    m_InternetCheck = now;
    m_NetworkReachabilityCached = DeviceState::current().reachability();
}

bool PreDownloadQueue::hasWifiConnection() const {
    const auto owner = m_Owner.Lock();
    // Simulated carrier data makes a Wi-Fi connection count as none, and so does a loader that is
    // gone.
    return m_NetworkReachabilityCached == NetworkReachability::ReachableViaLocalAreaNetwork && owner &&
           !owner->simulateCarrierData;
}

int64_t PreDownloadQueue::CalculateSize(Engine::SizeData& sizeData, const ResourceLocation& location, bool reset) {
    return sizeData.ComputeSize(location, reset);
}

bool PreDownloadQueue::FirstOfKind(KindSet& kinds, const Engine::SizeData& sizeData) {
    const std::type_info* kind = &typeid(sizeData);
    // Compared by value, because one type may have several `type_info` objects at different
    // addresses.
    if (std::any_of(kinds.begin(), kinds.end(), [&](const std::type_info* known) { return *known == *kind; }))
        return false;
    kinds.push_back(kind);
    return true;
}

int64_t PreDownloadQueue::GetActualDownloadSize() const {
    if (!m_ActualDownloadingRequest) return 0;
    // Measured without a reset, so the counting state of a pass is not started over.
    return CalculateSize(*m_ActualDownloadingRequest->sizeData, *m_ActualDownloadingRequest->location, false);
}

Ref<PreDownloadQueue::DownloadRequest> PreDownloadQueue::Find(const ResourceLocation& location) const {
    // Matches by address: two location objects with equal keys are different bundles here.
    const auto found = m_RequestsByLocation.find(&location);
    return found == m_RequestsByLocation.end() ? Ref<DownloadRequest>() : found->second;
}

std::vector<Ref<ResourceLocation>> PreDownloadQueue::GetDependencyLocations(const Keys& keys) {
    std::vector<Ref<ResourceLocation>> result;
    for (const auto& location : Engine::Assets::Locate(keys)) {
        if (!location) continue;
        // Only dependencies with size data are returned, which `AddToQueueInternal` relies on, as
        // it throws for others. A bundle shared by two keys appears twice and is merged there.
        for (const auto& dependency : location->dependencies)
            if (dependency && dependency->data.As<Engine::SizeData>()) result.push_back(dependency);
    }
    return result;
}

void PreDownloadQueue::TryAdd(Keys keys) { TryAddTask(std::move(keys)).Forget(); }

Engine::Task<> PreDownloadQueue::TryAddTask(Keys keys) {
    KindSet kinds;
    for (const auto& request : m_Requests) {
        // Counts what the known requests already cover, so that a pack they share reports 1 below.
        const bool reset = FirstOfKind(kinds, *request->sizeData);
        if (!request->isFinished()) CalculateSize(*request->sizeData, *request->location, reset);
    }
    std::vector<Ref<ResourceLocation>> collected;
    for (const auto& dependency : GetDependencyLocations(keys)) {
        auto sizeData = dependency->data.As<Engine::SizeData>();
        const Engine::SizeData& data = *sizeData;
        const std::type_info& kind = typeid(data);
        const bool reset =
            std::none_of(kinds.begin(), kinds.end(), [&](const std::type_info* known) { return *known == kind; });
        // Only 0 means that nothing is needed; a 1 is let through and measured afresh by
        // `AddToQueueInternal`. The size comes before the lookup because measuring a known bundle
        // also marks its bytes as counted.
        if (CalculateSize(*sizeData, *dependency, reset) < 1 || Find(*dependency)) continue;
        collected.push_back(dependency);
    }
    if (!collected.empty()) AddToQueueInternal(collected, false);
    co_return;
}

Engine::Task<Ref<PreDownloadQueue::QueuedDownload>> PreDownloadQueue::AddToQueueAsync(Keys keys,
                                                                                      bool downloadOnCellular) {
    co_return AddToQueueInternal(GetDependencyLocations(keys), downloadOnCellular);
}

Ref<PreDownloadQueue::QueuedDownload> PreDownloadQueue::AddToQueueInternal(
    const std::vector<Ref<ResourceLocation>>& locations, bool downloadOnCellular) {
    std::vector<Ref<DownloadRequest>> list;
    KindSet kinds;
    std::string text = "Adding locations to download queue";
    const size_t emptyText = text.size();
    // The running download is not interrupted, so a waiting player has to sit through it too. It
    // joins the list and is measured first, so that packs it shares are not counted again below.
    if (downloadOnCellular && m_ActualDownloadingRequest) {
        const bool reset = FirstOfKind(kinds, *m_ActualDownloadingRequest->sizeData);
        CalculateSize(*m_ActualDownloadingRequest->sizeData, *m_ActualDownloadingRequest->location, reset);
        list.push_back(m_ActualDownloadingRequest);
    }
    for (const auto& location : locations) {
        if (!location) continue;
        auto sizeData = location->data.As<Engine::SizeData>();
        if (!sizeData) throw std::invalid_argument("a queued location has no size data: " + location->primaryKey);
        const int64_t size = CalculateSize(*sizeData, *location, FirstOfKind(kinds, *sizeData));
        // Drops both 0, nothing to fetch, and 1, bytes already counted with another location.
        if (size < 2) continue;
        if (auto known = Find(*location)) {
            if (std::find(list.begin(), list.end(), known) == list.end()) list.push_back(known);
            // The permission is only ever widened: a later Wi-Fi-only addition does not take
            // carrier data away from a shared request.
            known->downloadOnCellular = known->downloadOnCellular || downloadOnCellular;
        } else {
            auto request = Engine::New<DownloadRequest>(location, sizeData, size, downloadOnCellular);
            m_Requests.push_back(request);
            m_RequestsByLocation[location.get()] = request;
            list.push_back(request);
        }
        text += fmt::format("{} with size: {:.2f} ", location->primaryKey, ConvertToMb(size));
        text += fmt::format("req size: {:.2f}\n", ConvertToMb(list.back()->size));
    }
    if (text.size() != emptyText) Engine::Log::Info("#Assets# {}", text);
    if (list.empty()) {
        RecalculateQueueSize();
        return {};
    }
    auto queued = Engine::New<QueuedDownload>(list);
    for (const auto& request : list) queued->size += request->size;
    if (downloadOnCellular) {
        // `UnfinishedRequests` walks in this order, so the front is served first.
        m_QueuedDownloads.insert(m_QueuedDownloads.begin(), queued);
    } else {
        m_QueuedDownloads.push_back(queued);
    }
    RecalculateQueueSize();
    // Has to follow `RecalculateQueueSize`, which rewrites the sizes that are summed here.
    queued->RecalculateProgress();
    return queued;
}

void PreDownloadQueue::RecalculateQueueSize() {
    KindSet kinds;
    std::vector<const DownloadRequest*> seen;
    for (const auto& queued : m_QueuedDownloads) {
        for (const auto& request : queued->requests()) {
            const bool reset = FirstOfKind(kinds, *request->sizeData);
            if (request->isFinished()) continue;
            const int64_t size = CalculateSize(*request->sizeData, *request->location, reset);
            // A request shared by two additions keeps the size from its first place, as its bytes
            // are already counted by the second.
            if (std::find(seen.begin(), seen.end(), request.get()) != seen.end()) continue;
            request->size = size;
            seen.push_back(request.get());
        }
    }
    m_TotalSize = 0;
    m_TotalRequests = 0;
    for (const auto& request : m_Requests) {
        m_TotalSize += request->size;
        // Sizes of 5000 and 1 give a total of 5001 bytes but one request, since the second brings
        // no pack of its own.
        if (request->size >= 2) m_TotalRequests += 1;
    }
}

Engine::Task<> PreDownloadQueue::UpdateProgressAsync(Engine::CancellationSource source) {
    while (!source.IsCancellationRequested()) {
        if (actualQueuedRequest) actualQueuedRequest->RecalculateProgress();
        m_DownloadedSize = 0;
        m_FinishedRequests = 0;
        for (const auto& request : m_Requests) {
            if (!request->isFinished()) continue;
            m_DownloadedSize += request->size;
            ++m_FinishedRequests;
        }
        // With finished requests of 300 and 200 bytes and 100 bytes of the running one, this gives
        // 600 done and 2 finished.
        if (m_ActualDownloadingRequest) m_DownloadedSize += m_ActualDownloadingRequest->downloaded;
        co_await Engine::Wait::Seconds(0.1);
    }
}

std::vector<PreDownloadQueue::Unfinished> PreDownloadQueue::UnfinishedRequests() const {
    std::vector<Unfinished> result;
    for (const auto& queued : m_QueuedDownloads)
        for (const auto& request : queued->requests())
            if (request && !request->isFinished()) result.push_back({queued, request});
    return result;
}

bool PreDownloadQueue::IsReady() {
    if (hasWifiConnection()) {
        m_WaitingForWifi = false;
    } else {
        const auto unfinished = UnfinishedRequests();
        // Without Wi-Fi, one unfinished request with carrier permission is enough to go on. An
        // empty queue counts as waiting for Wi-Fi.
        m_WaitingForWifi = std::none_of(unfinished.begin(), unfinished.end(),
                                        [](const Unfinished& pair) { return pair.request->downloadOnCellular; });
    }
    return !m_WaitingForWifi && m_PauseCounter == 0 && !m_Error.value();
}

Engine::Task<> PreDownloadQueue::DownloadingLoopAsync(Engine::CancellationSource source) {
    while (true) {
        // Also keeps the loop from spinning when it is ready but has nothing to download.
        co_await Engine::Wait::Seconds(0.1);
        // The loops end with their loader too: a restart of the game leaves no queue of the old one running.
        co_await Engine::Wait::Until(
            [this, source] { return source.IsCancellationRequested() || !m_Owner.Lock() || IsReady(); });
        if (source.IsCancellationRequested() || !m_Owner.Lock()) co_return;
        const auto unfinished = UnfinishedRequests();
        if (unfinished.empty()) continue;
        Ref<ScreenTools::ScreenSleepRequest> awake;
        ScreenTools::ForceSetSleepTimeout(awake, ScreenTools::kNeverSleep, false);
        const auto cellular = std::find_if(unfinished.begin(), unfinished.end(),
                                           [](const Unfinished& pair) { return pair.request->downloadOnCellular; });
        // Without Wi-Fi, `IsReady` has already required a carrier request, so the fallback to the
        // first one is for Wi-Fi.
        m_ActualDownloadingRequest = (cellular != unfinished.end() ? *cellular : unfinished.front()).request;
        try {
            co_await DownloadOne(m_ActualDownloadingRequest, source);
        } catch (...) {
            // The screen must be allowed to sleep again even when the download throws and ends the
            // loop.
            awake->Dispose();
            throw;
        }
        awake->Dispose();
    }
}

Engine::Task<> PreDownloadQueue::DownloadOne(Ref<DownloadRequest> request, Engine::CancellationSource source) {
    // Measured again, as an earlier request may have brought the same packs since this one was
    // queued.
    const int64_t size = CalculateSize(*request->sizeData, *request->location, false);
    if (size < 1) {
        if (source.IsCancellationRequested()) co_return;
        request->finished().TryComplete(true);
        m_ActualDownloadingRequest = {};
        co_return;
    }
    const auto owner = m_Owner.Lock();
    if (!owner) co_return;
    // True means too little room. The request stays unfinished, so the loop tries it again after
    // the answer.
    if (owner->CheckForFreeSpace(ConvertToMb(size))) {
        co_await AwaitError(Engine::New<AssetDownloadError>(AssetDownloadErrorType::NotEnoughDiskSpace, true, true));
        co_return;
    }
    Ref<Engine::BundleDownload> download = Engine::Assets::DownloadDependencies({BundleHolder({request->location})});
    while (!download->isDone()) {
        // Cancelling does not abort the transfer; it only stops the reports. At a fraction of 0.25
        // a request of 1000 bytes shows 250.
        if (!source.IsCancellationRequested()) request->SetProgress(download->fraction());
        co_await Engine::Wait::NextFrame();
    }
    if (!download->succeeded()) {
        co_await AwaitError(Engine::New<AssetDownloadError>(download->error(), true, true));
        co_return;
    }
    // After a stop the request is not marked finished, and the current request is left alone, as a
    // restarted loop may have set its own.
    if (source.IsCancellationRequested()) co_return;
    request->finished().TryComplete(true);
    Engine::Log::Info("#Assets# Asset: {} successfully downloaded", request->location->primaryKey);
    // No wait lies between completing and clearing, so the progress loop does not count the
    // request both as finished and as running.
    m_ActualDownloadingRequest = {};
}

// Publishes the error and holds the loop until a listener answers. Either answer just lifts the
// hold, as the result is not read.
Engine::Task<> PreDownloadQueue::AwaitError(Ref<AssetDownloadError> error) {
    m_Error.SetValue(error);
    co_await error->waitForInput().task();
    m_Error.SetValue({});
}

}  // namespace Tarnwick::Core
