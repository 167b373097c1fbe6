#pragma once
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "framework/core/startup/BaseModule.h"
#include "framework/server/buffer/RequestBuffer.h"
#include "framework/server/environment/ServerEnviroment.h"
#include "framework/server/module/ServerRequest.h"

namespace Tarnwick::Core {

/// How much the server module writes to the log.
enum class ServerLogs { None = 0, Errors = 1, Info = 2, All = 3 };
void Describe(Engine::EnumType<ServerLogs>& type);

/// The one way to the game server: it queues requests (high priority at once, normal ones one at a time), posts
/// each with up to three attempts, lets its action read the reply and confirm the batches it carried, and
/// publishes the finished action or a `ServerError` that the user retries or cancels.
class ServerModule : public BaseModule {
public:
    static void Describe(Engine::Type<ServerModule>& type) {
        type.Name("Tarnwick::Core::ServerModule")
            .Base<BaseModule>()
            .Field("enviroment", &ServerModule::m_Enviroment)
            .Field("clientVersion", &ServerModule::m_ClientVersion)
            .Field("logLevel", &ServerModule::logLevel);
    }
    using HeaderProvider = std::function<std::optional<std::pair<std::string, std::string>>()>;

    void Construct(Engine::Ref<RequestBuffer> requestBuffer) { m_RequestBuffer = std::move(requestBuffer); }
    void InstallBindings(Engine::Container& container) override;
    void Init(ModuleManager& moduleManager) override;
    /// Losing focus or quitting saves the current batch, which stays current.
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;

    /// Queues the request inside the call; the task ends with it when its processing has ended.
    Engine::Task<Engine::Ref<ServerRequest>> LoadRequest(Engine::Ref<ServerRequest> request);
    template <class T>
    void BufferAction(const Engine::Ref<T>& command) {
        m_RequestBuffer->AddCommand(command);
    }
    /// Drops every request from the queue; those not started end unsent with a network error on their action.
    void RemoveUnprocessedActions();
    bool isProcessing() const { return !m_RequestsQueue.empty(); }

    const std::string& url() const { return m_Enviroment->url; }
    const std::string& wsUrl() const { return m_Enviroment->wsUrl; }
    const Engine::Ref<ServerEnviroment>& enviroment() const { return m_Enviroment; }
    const Engine::Ref<ClientVersion>& clientVersion() const { return m_ClientVersion; }
    void Configure(Engine::Ref<ServerEnviroment> enviroment, Engine::Ref<ClientVersion> clientVersion);
    const Engine::Ref<RequestBuffer>& requestBuffer() const { return m_RequestBuffer; }
    IServerErrorParser* serverErrorParser() const { return m_ServerErrorParser; }
    void SetServerErrorParser(IServerErrorParser* parser) { m_ServerErrorParser = parser; }

    ServerLogs logLevel = ServerLogs::All;
    /// Each pair a provider gives becomes a form field of every request.
    std::vector<HeaderProvider> headers;

private:
    enum class Outcome { Done, ErrorFlow, Failed };

    Engine::Task<> ProcessQueueTaskWorkerAsync();
    void MarkStartable();
    Engine::Task<> ProcessAsync(Engine::Ref<ServerRequest> request);
    Engine::Task<> RetryAsync(Engine::Ref<ServerRequest> request, Engine::Ref<ServerError> error);
    Engine::Task<std::string> PostWithCertHandler(Engine::Ref<ServerRequest> request, std::string url, double timeout);
    void PrepareForm(ServerAction& action);
    Outcome HandleReply(const Engine::Ref<ServerRequest>& request, const std::string& reply);
    void Remove(const Engine::Ref<ServerRequest>& request);
    bool Logs(ServerLogs level) const { return logLevel >= level; }

    Engine::Ref<ServerEnviroment> m_Enviroment = Engine::New<ServerEnviroment>();
    Engine::Ref<ClientVersion> m_ClientVersion = Engine::New<ClientVersion>();
    Engine::Ref<RequestBuffer> m_RequestBuffer;
    IServerErrorParser* m_ServerErrorParser = nullptr;
    std::vector<Engine::Ref<ServerRequest>> m_RequestsQueue;
    std::vector<Engine::Ref<ServerRequest>> m_Dropped;
    std::optional<Engine::Task<>> m_Worker;
};

}  // namespace Tarnwick::Core
