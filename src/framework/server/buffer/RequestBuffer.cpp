/*
 * Moves buffered commands from the device to the server and forgets them once a reply accounts for
 * them. The current batch collects commands and is also kept in the saved list; SendBuffers copies
 * the batches into an action's form, notes their ids and starts a fresh batch, and
 * CheckSentBuffers later compares those ids with the reply. Batches it can account for are
 * removed, while others stay stored for a later request. A polling loop sends a request of its own
 * when the current batch has been quiet long enough.
 */
#include "framework/server/buffer/RequestBuffer.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tasks/Wait.h"
#include "framework/core/events/EventAggregator.h"
#include "framework/core/persistence/PersistenceModule.h"
#include "framework/server/module/ServerModule.h"
#include "framework/server/module/ServerRequest.h"

namespace Tarnwick::Core {

KELVO_REGISTER(SendBufferResult);
KELVO_REGISTER(ServerActionSendBuffer);
KELVO_REGISTER(RequestBuffer);

void ServerActionSendBuffer::OnSuccess() { Engine::Log::Info("#Server# ServerActionSendBuffer OnSuccess"); }

// The module is held weakly, so the buffer does not keep it alive and the send loop can notice
// that it is gone. The persistence module is held strongly, since every save needs it.
void RequestBuffer::Construct(Engine::Ref<ServerModule> serverModule,
                              Engine::Ref<PersistenceModule> persistenceModule) {
    m_ServerModule = Engine::Weak<ServerModule>(serverModule.get());
    m_PersistenceModule = std::move(persistenceModule);
}

void RequestBuffer::Init(EventAggregator& eventAggregator) {
    // Only a pointer is kept, so the aggregator must outlive its use here.
    m_EventAggregator = &eventAggregator;
    Data();
    m_CurrentBuffer = ServerActionsBuffer::Create();
}

// Loads once and caches the result in a mutable member, which lets const readers trigger the load.
// If reading throws a standard exception, an empty set takes its place and buffering goes on.
// Needs Construct to have run.
BufferedActionsData& RequestBuffer::Data() const {
    if (m_Data) return *m_Data;
    try {
        m_Data = m_PersistenceModule->Load<BufferedActionsData>();
    } catch (const std::exception& e) {
        Engine::Log::Error("#Server# The saved command batches could not be read: {}", e.what());
        m_Data = Engine::New<BufferedActionsData>();
    }
    return *m_Data;
}

void RequestBuffer::StartBuffer() {
    // Without the check a second call would start another loop beside the first.
    if (!isSending()) m_SendLoop = m_Routines.Start(SendLoopWorkerAsync());
}

// Each call moves the deadline. With the default delay of 15, a command at second 100 sets it to
// 115, and another at 110 moves it to 125.
void RequestBuffer::UpdateSendTimer() { m_SendTime = Engine::Time::realtimeSinceStartup() + bufferSendDelay; }

void RequestBuffer::SaveData() { m_PersistenceModule->Save(Data()); }

void RequestBuffer::SaveCurrentBuffer() {
    auto& saved = Data().buffers;
    // An empty batch is not listed, and one already listed is not added twice; the store is
    // written in either case, as the listed batch may have grown.
    if (!m_CurrentBuffer->isEmpty() && std::find(saved.begin(), saved.end(), m_CurrentBuffer) == saved.end())
        saved.push_back(m_CurrentBuffer);
    SaveData();
}

void RequestBuffer::SaveAndClearCurrentBuffer() {
    SaveCurrentBuffer();
    // Replaces the batch instead of emptying it, because the saved list still refers to the old
    // object and its commands.
    m_CurrentBuffer = ServerActionsBuffer::Create();
}

// Unlike RemoveSavedBuffers, this does not raise `finished` on the dropped commands. The current
// batch stays current and is listed again at its next save if it holds commands.
void RequestBuffer::ClearSavedBuffers() {
    Data().buffers.clear();
    SaveData();
}

void RequestBuffer::RemoveSavedBuffers(const std::vector<std::string>& ids) {
    std::vector<Engine::Ref<ServerActionsBuffer>> finished;
    std::erase_if(Data().buffers, [&](const Engine::Ref<ServerActionsBuffer>& batch) {
        const bool accounted = std::find(ids.begin(), ids.end(), batch->id) != ids.end();
        // Keeps a reference to the batch, so that its commands can still be told after it has left
        // the list.
        if (accounted) finished.push_back(batch);
        return accounted;
    });
    SaveData();
    // Told after the store, so that a listener that buffers a new command finds these batches gone.
    for (const Engine::Ref<ServerActionsBuffer>& batch : finished)
        for (const Engine::Ref<ServerCommand>& command : batch->serverActions)
            if (command) command->finished.Raise();
}

void RequestBuffer::Announce(const Engine::Ref<Engine::Object>& event) {
    // Before Init there is no aggregator, and the event is dropped.
    if (m_EventAggregator) m_EventAggregator->Publish(event);
}

bool RequestBuffer::ReadyToSend() const {
    // Only the current batch counts: saved batches alone do not start a request, but go along with
    // the next one. The module may have gone during the loop's wait, hence the check.
    auto module = m_ServerModule.Lock();
    return module && !m_CurrentBuffer->isEmpty() && Engine::Time::realtimeSinceStartup() > m_SendTime &&
           !module->isProcessing() && !m_IsPaused;
}

Engine::Task<> RequestBuffer::SendLoopWorkerAsync() {
    // The loop ends with its module: a restarted program makes a new buffer, and the old one must not poll on.
    while (m_ServerModule.Alive()) {
        co_await Engine::Wait::RealSeconds(0.3);
        // Awaited, so the loop does not start a second request of its own while one is under way.
        if (ReadyToSend()) co_await SendCurrentAsync();
    }
}

Engine::Task<> RequestBuffer::SendCurrentAsync() {
    auto module = m_ServerModule.Lock();
    if (!module) co_return;
    // The action starts without batches; SendBuffers puts them into its form.
    auto request = Engine::New<ServerRequest>(Engine::New<ServerActionSendBuffer>().As<ServerAction>());
    co_await module->LoadRequest(request);
}

// Attaches the pending batches as "buffer0", "buffer1" and so on, and records their ids for
// CheckSentBuffers. The timer restarts too, since these commands no longer need a request of their
// own.
void ServerAction::SendBuffers(RequestBuffer& requestBuffer) {
    if (!sendBuffer()) return;
    requestBuffer.UpdateSendTimer();
    size_t index = 0;
    for (const Engine::Ref<ServerActionsBuffer>& batch : requestBuffer.savedBuffers()) {
        sentBuffersIds.push_back(batch->id);
        postData["buffer" + std::to_string(index++)] = batch->WireForm();
    }
    // The current batch is stored as it grows, so it is usually among the saved ones already: it goes out once.
    const Engine::Ref<ServerActionsBuffer>& current = requestBuffer.currentBuffer();
    const auto& saved = requestBuffer.savedBuffers();
    if (!current->isEmpty() && std::find(saved.begin(), saved.end(), current) == saved.end()) {
        sentBuffersIds.push_back(current->id);
        postData["buffer" + std::to_string(index)] = current->WireForm();
    }
    // Must come after the batches are written out. Commands added from now on go into a new batch,
    // so the reply to this request cannot account for commands it did not carry.
    requestBuffer.SaveAndClearCurrentBuffer();
}

void ServerAction::CheckSentBuffers(RequestBuffer& requestBuffer) {
    if (sentBuffersIds.empty()) return;
    Engine::Ref<DatabaseResultObject> envelope = dataBaseResultObject();
    // Without an envelope nothing can be confirmed, and throwing here leaves the saved batches
    // untouched.
    if (!envelope) throw std::runtime_error("the reply carried no envelope to confirm the sent command batches");
    if (!envelope->processedBuffers) {
        Engine::Log::Error("#Server# processedBuffers from the server is null");
        if (envelope->id == DatabaseResult::Success) return;
        requestBuffer.UpdateSendTimer();
        requestBuffer.RemoveSavedBuffers(sentBuffersIds);
        return;
    }
    // Ids that were sent but have no outcome in the reply. Each is listed once, even if
    // SendBuffers ran more than once for this action and recorded it again.
    std::vector<std::string> missing;
    for (const std::string& sent : sentBuffersIds)
        if (!envelope->processedBuffers->contains(sent) &&
            std::find(missing.begin(), missing.end(), sent) == missing.end())
            missing.push_back(sent);
    std::string failed;
    // A batch that failed on the server still has an outcome. It is logged, but counts as
    // accounted for and is removed below, not sent again.
    for (const auto& [bufferId, outcome] : *envelope->processedBuffers)
        if (outcome.id != DatabaseResult::Success)
            failed += "\n" + bufferId + " with error code " + DatabaseResultName(outcome.id);
    if (!failed.empty())
        Engine::Log::Error("#Server# following buffers were failed when processed on server: {}", failed);
    // Removal is all or nothing: if batches a and b were sent and the reply names only a, both
    // stay saved.
    if (missing.empty()) {
        if (failed.empty()) requestBuffer.UpdateSendTimer();
        requestBuffer.RemoveSavedBuffers(sentBuffersIds);
        return;
    }
    std::string joined;
    for (const std::string& id : missing) joined += (joined.empty() ? "" : ", ") + id;
    Engine::Log::Error("#Server# following buffers were missed after processed on server: {}", joined);
}

}  // namespace Tarnwick::Core
