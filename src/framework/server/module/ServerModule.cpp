/*
 * Carries requests from the queue to the server and back. `LoadRequest` queues a request and waits
 * until the per-frame worker marks it as started; `ProcessAsync` then builds the form, posts it
 * and passes the reply to `HandleReply`. A reply with an error, or a run of failed attempts, leads
 * to `RetryAsync`, which waits for the user and may enter `ProcessAsync` again. The coroutines
 * coordinate through `isQueued`, `m_RequestsQueue` and `m_Dropped`. The request buffer must exist
 * before `Init`.
 */
#include "framework/server/module/ServerModule.h"

#include <algorithm>
#include <memory>

#include "engine/assets/AddressVariables.h"
#include "engine/core/Log.h"
#include "engine/inject/Container.h"
#include "engine/net/HttpClient.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/RoutineSet.h"
#include "engine/tasks/TaskCanceled.h"
#include "engine/tasks/Wait.h"
#include "framework/core/persistence/PersistenceModule.h"
#include "framework/server/environment/ProjectCertificateHandler.h"
#include "framework/server/module/SecretMask.h"

namespace Tarnwick::Core {

KELVO_REGISTER(ServerModule);

void Describe(Engine::EnumType<ServerLogs>& type) { KELVO_ENUM_VALUES(type, ServerLogs, None, Errors, Info, All); }

namespace {

/// Ends a transfer that outlives its time-out on the real-time clock, which a test's virtual clock moves too.
Engine::Task<> CancelAfter(Engine::CancellationSource source, double seconds) {
    co_await Engine::Wait::RealSeconds(seconds);
    source.Cancel();
}

float Now() { return static_cast<float>(Engine::Time::realtimeSinceStartup()); }

/// The address variable of remote bundles that stands for `ClientVersion::addressablesRemoteUrl`.
constexpr const char* kRemoteUrlVariable = "ClientVersion.addressablesRemoteUrl";

}  // namespace

void ServerModule::InstallBindings(Engine::Container& container) {
    BaseModule::InstallBindings(container);
    // Creates the buffer at the first resolution and returns the same one afterwards; a buffer
    // already given through `Construct` is kept.
    container.BindFactory<RequestBuffer>([this](Engine::Container& asked) {
        if (!m_RequestBuffer) {
            // Stored before its own `Construct` resolves anything, so a nested request for the
            // buffer finds this one.
            m_RequestBuffer = Engine::New<RequestBuffer>();
            m_RequestBuffer->Construct(Engine::Ref<ServerModule>(this), asked.Resolve<PersistenceModule>());
        }
        return m_RequestBuffer;
    });
}

// Belongs before `Init`, whose address variable keeps the client version that is set at that
// moment.
void ServerModule::Configure(Engine::Ref<ServerEnviroment> enviroment, Engine::Ref<ClientVersion> clientVersion) {
    m_Enviroment = std::move(enviroment);
    m_ClientVersion = std::move(clientVersion);
}

void ServerModule::Init(ModuleManager& moduleManager) {
    BaseModule::Init(moduleManager);
    Engine::Log::Info("ServerModule environment: {}", m_Enviroment->name);
    // Remote content that ships in the catalogue is fetched from where this client's version says.
    Engine::AddressVariables::Set(kRemoteUrlVariable,
                                  [version = m_ClientVersion] { return version->addressablesRemoteUrl; });
    m_RequestBuffer->Init(eventAggregator());
    // Nothing else calls `MarkStartable`; without the worker, `LoadRequest` would never see its
    // request start.
    m_Worker = ProcessQueueTaskWorkerAsync();
}

void ServerModule::OnApplicationFocus(bool focused) {
    Engine::Log::Info("ServerModule OnApplicationFocus {}", focused);
    // The null check covers a focus change that comes before the buffer exists.
    if (!focused && m_RequestBuffer) m_RequestBuffer->SaveCurrentBuffer();
}

void ServerModule::OnApplicationQuit() {
    Engine::Log::Info("ServerModule OnApplicationQuit");
    if (m_RequestBuffer) m_RequestBuffer->SaveCurrentBuffer();
}

Engine::Task<Engine::Ref<ServerRequest>> ServerModule::LoadRequest(Engine::Ref<ServerRequest> request) {
    m_RequestsQueue.push_back(request);
    // Wakes in two cases: the worker started the request, or `RemoveUnprocessedActions` dropped
    // it.
    co_await Engine::Wait::Until([this, request] {
        return request->isQueued || std::find(m_Dropped.begin(), m_Dropped.end(), request) != m_Dropped.end();
    });
    // A dropped request has already left the queue, so only its entry in `m_Dropped` is cleared.
    // The error is set on the action but not published.
    if (!request->isQueued) {
        std::erase(m_Dropped, request);
        request->serverAction()->SetError(Engine::New<ServerNetworkError>(true));
        co_return request;
    }
    // The exception is held back so that `Remove` runs on both paths; a started request left in
    // the queue would block every later normal one.
    std::exception_ptr failure;
    try {
        co_await ProcessAsync(request);
    } catch (const std::exception& e) {
        if (Logs(ServerLogs::Errors)) Engine::Log::Error("{}", e.what());
        failure = std::current_exception();
    }
    Remove(request);
    if (failure) std::rethrow_exception(failure);
    co_return request;
}

void ServerModule::RemoveUnprocessedActions() {
    // Requests already started are only taken off the list, and their processing runs on.
    for (const Engine::Ref<ServerRequest>& request : m_RequestsQueue)
        if (!request->isQueued) m_Dropped.push_back(request);
    m_RequestsQueue.clear();
}

void ServerModule::Remove(const Engine::Ref<ServerRequest>& request) { std::erase(m_RequestsQueue, request); }

Engine::Task<> ServerModule::ProcessQueueTaskWorkerAsync() {
    for (;;) {
        MarkStartable();
        co_await Engine::Wait::NextFrame();
    }
}

void ServerModule::MarkStartable() {
    // High-priority requests all start in the same pass, whatever else is running.
    for (const Engine::Ref<ServerRequest>& request : m_RequestsQueue)
        if (!request->isQueued && request->priority == ServerRequest::Priority::High) request->isQueued = true;
    // Counts the high-priority ones just marked: with a normal A queued before a high B, B starts
    // and A waits until B is removed.
    const bool anyStarted = std::any_of(m_RequestsQueue.begin(), m_RequestsQueue.end(),
                                        [](const Engine::Ref<ServerRequest>& request) { return request->isQueued; });
    if (anyStarted) return;
    // Starts the first normal request in queue order, then stops.
    for (const Engine::Ref<ServerRequest>& request : m_RequestsQueue)
        if (request->priority == ServerRequest::Priority::Normal) {
            request->isQueued = true;
            return;
        }
}

// Providers come last, so a pair with the name of an earlier field replaces it. The form is built
// once per `ProcessAsync`, so automatic attempts post the same fields, while a user's retry builds
// them anew.
void ServerModule::PrepareForm(ServerAction& action) {
    action.postData["clientVersion"] = m_ClientVersion->version;
    action.SendBuffers(*m_RequestBuffer);
    for (const HeaderProvider& provider : headers)
        if (auto pair = provider()) action.postData[pair->first] = pair->second;
}

Engine::Task<> ServerModule::ProcessAsync(Engine::Ref<ServerRequest> request) {
    // The coroutine holds `request` by value, which keeps the action behind this reference alive
    // across suspensions.
    ServerAction& action = *request->serverAction();
    // Version "0.1.0" gives the base URL, then "/0-1-0/", then the action's id.
    const std::string url = m_Enviroment->url + "/" + m_ClientVersion->PathSegment() + "/" + action.id();
    PrepareForm(action);
    if (Logs(ServerLogs::Info))
        Engine::Log::Info("#Server# Request url = {}, postData : {}", url, SecretMask::Form(action.postData));
    // The default 5, 8 and 11 seconds give three attempts; with two pauses of 0.2 seconds the user
    // is asked after about 24.4 seconds at the latest.
    const size_t attempts = std::min<size_t>(m_Enviroment->timeOuts.size(), 3);
    // An empty list would otherwise reach `RetryAsync` at once with `last` still null.
    if (attempts == 0) throw std::runtime_error("the server environment lists no attempt time-outs");
    Engine::Ref<ServerError> last;
    for (size_t i = 0;; ++i) {
        // Reached only after every attempt threw, so `last` is set.
        if (i >= attempts) {
            co_await RetryAsync(request, last);
            co_return;
        }
        co_await Engine::Wait::RealSeconds(i == 0 ? 0 : 0.2);
        if (i >= 1) {
            if (Logs(ServerLogs::Info)) Engine::Log::Info("Retrying for {} in time {}", action.GetType().name, Now());
            request->successfulStartTime = Now();
            Publish(Engine::New<RetryTimeoutEvent>(static_cast<int>(i)));
        }
        Outcome outcome = Outcome::Failed;
        try {
            const std::string reply = co_await PostWithCertHandler(request, url, m_Enviroment->timeOuts[i]);
            // An exception that escapes the handling of the reply also counts as a failed attempt,
            // and the form is posted again.
            outcome = HandleReply(request, reply);
        } catch (const std::exception& e) {
            if (Logs(ServerLogs::Errors)) {
                Engine::Log::Error("{}", e.what());
                Engine::Log::Exception(e, "ServerModule.ProcessAsync");
            }
            // Only recorded here, because `co_await` may not stand in a catch block; the loop goes
            // on to the next attempt.
            last = Engine::New<ServerNetworkError>(true);
        }
        if (outcome == Outcome::Done) co_return;
        if (outcome == Outcome::ErrorFlow) {
            co_await RetryAsync(request, action.error());
            co_return;
        }
    }
}

ServerModule::Outcome ServerModule::HandleReply(const Engine::Ref<ServerRequest>& request, const std::string& reply) {
    ServerAction& action = *request->serverAction();
    if (Logs(ServerLogs::Info)) Engine::Log::Info("#Server# Server response: {}", SecretMask::Reply(reply));
    // Must precede the event, whose constructor copies the duration.
    request->duration = Now() - request->requestStartTime();
    Publish(Engine::New<RequestDoneEvent>(request));
    action.OnResponse(reply, *this);
    // Runs before the error check, so batches are checked for replies that carry an error too.
    action.CheckSentBuffers(*m_RequestBuffer);
    if (!action.error()) {
        Publish(request->serverAction());
        return Outcome::Done;
    }
    // Counts as done although the action failed: the caller gets the request back with the error
    // on its action.
    if (action.error()->isInfoError()) {
        Publish(action.error());
        return Outcome::Done;
    }
    return Outcome::ErrorFlow;
}

Engine::Task<> ServerModule::RetryAsync(Engine::Ref<ServerRequest> request, Engine::Ref<ServerError> error) {
    if (Logs(ServerLogs::Errors)) Engine::Log::Error("{}", error->error());
    // Shared with the handlers, which the error keeps and which may outlive this coroutine's
    // frame.
    auto marks = std::make_shared<std::pair<bool, bool>>();
    error->retried.Add(this, [marks] { marks->first = true; });
    // A strong reference would close a cycle, from the request through its action and the error's
    // handler back to the request.
    Engine::Weak<ServerRequest> waiting(request.get());
    error->canceled.Add(this, [this, marks, waiting] {
        marks->second = true;
        if (auto held = waiting.Lock()) Remove(held);
    });
    // Published after the handlers are added, so an answer given during the publication is not
    // missed.
    Publish(error);
    co_await Engine::Wait::Until([marks] { return marks->first || marks->second; });
    // Goes through the whole of `ProcessAsync` again, with a new set of attempts and possibly
    // another wait for the user.
    if (marks->first) co_await ProcessAsync(request);
    // After failed attempts the action has not received this error yet; cancelling sets it.
    if (marks->second) request->serverAction()->SetError(error);
}

Engine::Task<std::string> ServerModule::PostWithCertHandler(Engine::Ref<ServerRequest> request, std::string url,
                                                            double timeout) {
    const ServerAction& action = *request->serverAction();
    Engine::HttpRequest http;
    // An upload sends the file and its name in a header; the fields of `postData` are not part of
    // it.
    if (const auto& file = action.fileToUpload()) {
        http = Engine::HttpRequest::PostFile(url, *file);
        http.headers.emplace_back("fileName", std::filesystem::path(*file).filename().string());
    } else {
        Engine::HttpFields fields(action.postData.begin(), action.postData.end());
        http = Engine::HttpRequest::PostForm(url, fields);
    }
    http.timeoutSeconds = timeout;
    // Without a certificate in the environment, no check of our own is installed.
    if (m_Enviroment->certificate) {
        auto handler = std::make_shared<ProjectCertificateHandler>(*m_Enviroment->certificate);
        http.validateCertificate = [handler](const Engine::Bytes& der) { return handler->ValidateCertificate(der); };
    }
    Engine::CancellationSource expiry;
    // The timer goes with this post however it ends: with a reply, a fault, or its frame destroyed because the
    // module went while the transfer was in flight (the transfer itself runs on to its own end).
    Engine::RoutineSet timer;
    // Uses the same limit as `timeoutSeconds` and ends the wait through the token.
    timer.Start(CancelAfter(expiry, timeout));
    Engine::HttpResponse response;
    bool timedOut = false;
    try {
        response = co_await Engine::HttpClient::Shared().SendAsync(std::move(http), expiry.Token());
    } catch (const Engine::TaskCanceled&) {
        // Turned into a `runtime_error` below, which `ProcessAsync` treats like any other failed
        // attempt.
        timedOut = true;
    }
    if (timedOut) throw std::runtime_error(fmt::format("Request timeout after {} s", timeout));
    if (!response.replied()) throw std::runtime_error(response.error);
    // A 500 with a body goes on to the action, which can read the error from it; a 500 without
    // one, or any 502, fails the attempt.
    if (response.status == 502 || (response.status >= 400 && response.body.empty()))
        throw std::runtime_error(fmt::format("Server error with: {}", response.status));
    co_return response.body;
}

}  // namespace Tarnwick::Core
