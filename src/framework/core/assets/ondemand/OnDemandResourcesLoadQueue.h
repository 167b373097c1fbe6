#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/tasks/Completion.h"
#include "engine/tasks/Task.h"

namespace Tarnwick::Core::OnDemandResources {

class OnDemandResourcesLoadAssetOperation;

/// The platform's delivery of on-demand packs. It starts the request of an operation's tag and later ends it
/// through `OnDemandResourcesLoadAssetOperation::FinishDelivery`, with the tag's files reachable through
/// `GetPath`. The inert one delivers nothing, as on a store without packs.
class IPackDelivery {
public:
    virtual ~IPackDelivery() = default;
    virtual void Download(Engine::Ref<OnDemandResourcesLoadAssetOperation> operation) = 0;
    virtual float Progress(const OnDemandResourcesLoadAssetOperation&) const { return 0; }
    /// The full path of a file of the delivered tag; empty when there is none.
    virtual std::filesystem::path GetPath(const OnDemandResourcesLoadAssetOperation&, const std::string&) const {
        return {};
    }
    virtual void Release(const OnDemandResourcesLoadAssetOperation&) {}
};

/// Starts nothing, reports no progress and no paths.
class InertPackDelivery : public Engine::Object, public IPackDelivery {
public:
    void Download(Engine::Ref<OnDemandResourcesLoadAssetOperation>) override {}
};

/// The request of one tag, shared by every bundle that waits for it and counted by them.
class OnDemandResourcesLoadAssetOperation : public Engine::Object {
public:
    explicit OnDemandResourcesLoadAssetOperation(std::string tagName) : tagName(std::move(tagName)) {}

    /// True once the tag is on the device; false when it failed or was cancelled. A restart gives a fresh one.
    const Engine::Completion<bool>& waitForCompletion() const { return m_WaitForCompletion; }
    bool isFinished() const { return m_WaitForCompletion.IsDone(); }
    bool finishedWith(bool result) const {
        return isFinished() && m_WaitForCompletion.task().IsSucceeded() &&
               m_WaitForCompletion.task().Result() == result;
    }
    bool isDownloading() const { return m_IsDownloading; }
    const std::string& error() const { return m_Error; }
    float progress() const;

    void Download();
    /// Ends a running or waiting request with "Cancelled by user".
    void Cancel();
    void Release();
    std::filesystem::path GetPath(const std::string& file) const;
    /// The delivery's end of the request.
    void FinishDelivery(bool delivered, std::string error = {});

    const std::string tagName;
    int32_t referenceCount = 1;

private:
    Engine::Completion<bool> m_WaitForCompletion;
    bool m_IsDownloading = false;
    std::string m_Error;
};

/// Runs at most two tag requests at a time and gives every waiting bundle of a tag the same operation.
class OnDemandResourcesLoadQueue {
public:
    static constexpr int kMaxDownloads = 2;

    /// The tag's operation with a reference taken for the caller.
    static Engine::Ref<OnDemandResourcesLoadAssetOperation> DownloadAsync(const std::string& packName);
    /// Gives a reference back; a delivered tag without users leaves the queue.
    static void Unload(const Engine::Ref<OnDemandResourcesLoadAssetOperation>& operation);
    static void CancelAll();

    static void SetDelivery(Engine::Ref<IPackDelivery> delivery);
    static IPackDelivery& delivery();
    static const std::vector<Engine::Ref<OnDemandResourcesLoadAssetOperation>>& operations();
    static int nrOfDownloading();
    /// Forgets every operation and the delivery, for tests.
    static void Reset();

private:
    static Engine::Task<> CheckFinished(Engine::Ref<OnDemandResourcesLoadAssetOperation> operation);
    static void StartNextWaiting();
    static void Remove(const OnDemandResourcesLoadAssetOperation& operation, std::string_view why);
    static Engine::Ref<OnDemandResourcesLoadAssetOperation> Find(const std::string& tag);
};

}  // namespace Tarnwick::Core::OnDemandResources
