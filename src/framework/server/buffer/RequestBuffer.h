#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "engine/tasks/RoutineSet.h"
#include "engine/tasks/Task.h"
#include "framework/server/actions/ServerAction.h"
#include "framework/server/buffer/ServerActionsBuffer.h"

namespace Tarnwick::Core {

class EventAggregator;
class PersistenceModule;
class ServerModule;

/// The reply of a batch request; the game reloads the player data when asked to.
class SendBufferResult : public DatabaseResultObject {
public:
    static void Describe(Engine::Type<SendBufferResult>& type) {
        type.Name("Tarnwick::Core::SendBufferResult")
            .Base<DatabaseResultObject>()
            .Field("reDownloadConfigs", &SendBufferResult::reDownloadConfigs);
    }
    bool reDownloadConfigs = false;
};

/// The request that carries the pending batches when no other action does.
class ServerActionSendBuffer : public ServerActionOf<SendBufferResult> {
public:
    static void Describe(Engine::Type<ServerActionSendBuffer>& type) {
        type.Name("Tarnwick::Core::ServerActionSendBuffer").Base<ServerAction>();
    }
    std::string id() const override { return "processbuffer"; }
    void OnSuccess() override;
};

/// Collects fire-and-forget commands into batches, keeps every unconfirmed batch on the device, lets the next
/// action that carries buffers take them along, and sends a batch of its own after a quiet delay.
class RequestBuffer : public Engine::Object {
public:
    static void Describe(Engine::Type<RequestBuffer>& type) { type.Name("Tarnwick::Core::RequestBuffer"); }
    void Construct(Engine::Ref<ServerModule> serverModule, Engine::Ref<PersistenceModule> persistenceModule);
    /// Seconds of quiet after the last command before the batch goes out.
    float bufferSendDelay = 15;

    void Init(EventAggregator& eventAggregator);
    template <class T>
    void AddCommand(const Engine::Ref<T>& command) {
        UpdateSendTimer();
        m_CurrentBuffer->serverActions.push_back(command.template As<ServerCommand>());
        // Stored at once, not only when the batch goes out or the game quits: a game that is killed before then
        // keeps the command, and the next request that carries batches delivers it once.
        SaveCurrentBuffer();
        Announce(Engine::New<CommandAdded<T>>(command).template As<Engine::Object>());
    }
    /// Starts the send loop once; batches saved earlier stay until a reply accounts for them.
    void StartBuffer();
    void Pause(bool value) { m_IsPaused = value; }
    bool isPaused() const { return m_IsPaused; }
    bool isSending() const { return m_SendLoop.IsRunning(); }

    void UpdateSendTimer();
    void SaveData();
    /// Saves the current batch too, which stays current: the same object, so later commands reach the saved copy.
    void SaveCurrentBuffer();
    void SaveAndClearCurrentBuffer();
    void ClearSavedBuffers();
    /// Drops the saved batches with these ids only, and tells their commands they are finished; a batch saved
    /// after they left stays.
    void RemoveSavedBuffers(const std::vector<std::string>& ids);

    const std::vector<Engine::Ref<ServerActionsBuffer>>& savedBuffers() const { return Data().buffers; }
    const Engine::Ref<ServerActionsBuffer>& currentBuffer() const { return m_CurrentBuffer; }

private:
    Engine::Task<> SendLoopWorkerAsync();
    Engine::Task<> SendCurrentAsync();
    bool ReadyToSend() const;
    void Announce(const Engine::Ref<Engine::Object>& event);
    /// The stored batches, read on first use: a store before that (a focus loss or a quit while the game starts)
    /// would otherwise write an empty list over the batches the last run left.
    BufferedActionsData& Data() const;

    Engine::Weak<ServerModule> m_ServerModule;
    Engine::Ref<PersistenceModule> m_PersistenceModule;
    EventAggregator* m_EventAggregator = nullptr;
    Engine::Ref<ServerActionsBuffer> m_CurrentBuffer = ServerActionsBuffer::Create();
    mutable Engine::Ref<BufferedActionsData> m_Data;
    double m_SendTime = 0;
    bool m_IsPaused = false;
    Engine::Routine m_SendLoop;
    // The send loop waits on a clock that stops with the program: it goes with the buffer, not at its next turn.
    Engine::RoutineSet m_Routines;
};

}  // namespace Tarnwick::Core
