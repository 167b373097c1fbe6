/*
 * Shares one operation per tag among its users and limits how many run at once. `DownloadAsync`
 * finds or adds the operation and starts it if a slot is free; the delivery later calls
 * `FinishDelivery`, which completes the operation and wakes `CheckFinished`. That drops a failed
 * or unused operation and starts the next waiting one. The operations and the installed delivery
 * are process-wide state, changed here without a lock.
 */
#include "framework/core/assets/ondemand/OnDemandResourcesLoadQueue.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace Tarnwick::Core::OnDemandResources {

using Engine::Ref;
using Operation = OnDemandResourcesLoadAssetOperation;

namespace {

std::vector<Ref<Operation>>& Operations() {
    static std::vector<Ref<Operation>> inOrderOfAddition;
    return inOrderOfAddition;
}

Ref<IPackDelivery>& Delivery() {
    static Ref<IPackDelivery> delivery;
    return delivery;
}

}  // namespace

float Operation::progress() const { return OnDemandResourcesLoadQueue::delivery().Progress(*this); }

void Operation::Download() {
    // A completion ends just once, so a restart needs a new one. On a first start the existing one
    // stays, because `CheckFinished` or a user may already be waiting on it.
    if (isFinished()) m_WaitForCompletion = Engine::Completion<bool>();
    m_Error.clear();
    m_IsDownloading = true;
    OnDemandResourcesLoadQueue::delivery().Download(Ref<Operation>(this));
}

void Operation::Cancel() {
    if (isFinished()) return;
    // `CheckFinished` looks for this very text to tell a cancel from a failure, so the two must
    // change together.
    m_Error = "Cancelled by user";
    m_IsDownloading = false;
    m_WaitForCompletion.TryComplete(false);
}

void Operation::Release() {
    Engine::Log::Info("ODR Releasing tag {}", tagName);
    OnDemandResourcesLoadQueue::delivery().Release(*this);
}

std::filesystem::path Operation::GetPath(const std::string& file) const {
    return OnDemandResourcesLoadQueue::delivery().GetPath(*this, file);
}

void Operation::FinishDelivery(bool delivered, std::string error) {
    if (isFinished()) return;  // cancelled meanwhile
    m_IsDownloading = false;
    // A failure always carries some text, since `CheckFinished` removes a failed operation only
    // when its error isn't empty.
    m_Error = delivered ? std::string() : (error.empty() ? "the pack was not delivered" : std::move(error));
    m_WaitForCompletion.TryComplete(delivered);
}

void OnDemandResourcesLoadQueue::SetDelivery(Ref<IPackDelivery> delivery) { Delivery() = std::move(delivery); }

IPackDelivery& OnDemandResourcesLoadQueue::delivery() {
    // Stands in while no delivery is installed. A request handed to it stays open until it is
    // cancelled.
    static InertPackDelivery inert;
    return Delivery() ? *Delivery() : inert;
}

const std::vector<Ref<Operation>>& OnDemandResourcesLoadQueue::operations() { return Operations(); }

int OnDemandResourcesLoadQueue::nrOfDownloading() {
    return static_cast<int>(std::count_if(Operations().begin(), Operations().end(), [](const Ref<Operation>& op) {
        return op->isDownloading() && !op->isFinished();
    }));
}

void OnDemandResourcesLoadQueue::Reset() {
    Operations().clear();
    Delivery() = {};
}

Ref<Operation> OnDemandResourcesLoadQueue::Find(const std::string& tag) {
    for (const auto& operation : Operations())
        if (operation->tagName == tag) return operation;
    return {};
}

Ref<Operation> OnDemandResourcesLoadQueue::DownloadAsync(const std::string& packName) {
    Ref<Operation> operation = Find(packName);
    if (!operation) {
        operation = Engine::New<Operation>(packName);
        Operations().push_back(operation);
        // With two already running, a third tag is only queued here and is started later by
        // `StartNextWaiting`. The new operation's count begins at 1, which is the caller's
        // reference.
        if (nrOfDownloading() < kMaxDownloads) operation->Download();
        Engine::Log::Info("ODR: Add {}", packName);
        CheckFinished(operation).Forget();
        return operation;
    }
    // A cancelled operation stays in the queue and can be started again here. Its earlier
    // `CheckFinished` belongs to the old completion, so the restart needs another.
    if (operation->finishedWith(false) && !operation->isDownloading() && nrOfDownloading() < kMaxDownloads) {
        operation->Download();
        CheckFinished(operation).Forget();
    }
    ++operation->referenceCount;
    Engine::Log::Info("ODR: Returning {} with references {} & isCompleted {} result: {}", packName,
                      operation->referenceCount, operation->isFinished(), operation->finishedWith(true));
    return operation;
}

void OnDemandResourcesLoadQueue::Unload(const Ref<Operation>& operation) {
    operation->referenceCount = std::max(0, operation->referenceCount - 1);
    // An operation that loses its last user while still running stays queued; `CheckFinished`
    // releases it once it is delivered.
    if (operation->referenceCount > 0 || !operation->finishedWith(true)) return;
    operation->Release();
    Remove(*operation, "");
}

void OnDemandResourcesLoadQueue::Remove(const Operation& operation, std::string_view why) {
    const auto before = Operations().size();
    // Compares the object and not the tag, so a newer operation for the same tag is left alone.
    std::erase_if(Operations(), [&](const Ref<Operation>& entry) { return entry.get() == &operation; });
    if (Operations().size() != before) Engine::Log::Info("ODR: Remove {} from queue{}", operation.tagName, why);
}

void OnDemandResourcesLoadQueue::StartNextWaiting() {
    // Starts one operation per call, the oldest that waits, as each ended request frees one slot.
    if (nrOfDownloading() >= kMaxDownloads) return;
    // Only an operation that still waits: a finished one may still be held by its users.
    for (const auto& operation : Operations())
        if (!operation->isDownloading() && !operation->isFinished()) return operation->Download();
}

// The operation is taken by value so that it stays alive across the wait, even if the queue drops
// it meanwhile.
Engine::Task<> OnDemandResourcesLoadQueue::CheckFinished(Ref<Operation> operation) {
    const bool delivered = co_await operation->waitForCompletion().task();
    if (delivered) {
        // The users may all have called `Unload` before the delivery ended, and then nobody is
        // left to release it.
        if (operation->referenceCount < 1) {
            operation->Release();
            Remove(*operation, "");
        }
    } else if (!operation->error().empty() && operation->error().find("Cancelled by user") == std::string::npos) {
        // With the failed operation gone, the next `DownloadAsync` for its tag begins with a new
        // one.
        Remove(*operation, " since download failed");
    }
    // Any end frees a slot, so that waiting packs never starve behind failures.
    StartNextWaiting();
}

void OnDemandResourcesLoadQueue::CancelAll() {
    // Works on a copy, because ending an operation can lead to changes in the queue while the loop
    // runs.
    const auto snapshot = Operations();
    for (const auto& operation : snapshot) operation->Cancel();
}

}  // namespace Tarnwick::Core::OnDemandResources
