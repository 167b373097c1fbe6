#pragma once
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include <unistd.h>

#include "engine/net/HttpRequest.h"
#include "engine/net/TestHttpServer.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/GameObject.h"
#include "framework/core/FrameworkFixture.h"
#include "framework/core/persistence/PersistenceModule.h"
#include "framework/core/persistence/RecordStore.h"
#include "framework/core/startup/Core.h"
#include "framework/core/startup/ModuleManager.h"
#include "framework/server/module/ServerModule.h"

namespace ServerTests {
using namespace Tarnwick::Core;
using Engine::New;
using Engine::Ref;
using Engine::Testing::TestHttpServer;

/// Form fields in the order a request posts them.
using Fields = std::vector<std::pair<std::string, std::string>>;
template <class Request>
Fields FieldsOf(const Request& request) {
    Fields fields;
    for (const auto& [key, value] : request.postData) fields.emplace_back(key, value);
    return fields;
}

/// A reply class with a member of its own.
class LoginReply : public DatabaseResultObject {
public:
    static void Describe(Engine::Type<LoginReply>& type) {
        type.Name("ServerTests::LoginReply").Base<DatabaseResultObject>().Field("token", &LoginReply::token);
    }
    std::string token;
};

/// An action of any endpoint that counts how often its reply was applied.
class ProbeAction : public ServerActionOf<LoginReply> {
public:
    static void Describe(Engine::Type<ProbeAction>& type) {
        type.Name("ServerTests::ProbeAction").Base<ServerAction>();
    }
    ProbeAction() = default;
    explicit ProbeAction(std::string endpoint, bool carriesBuffers = true)
        : m_Endpoint(std::move(endpoint)), m_CarriesBuffers(carriesBuffers) {}
    std::string id() const override { return m_Endpoint; }
    bool sendBuffer() const override { return m_CarriesBuffers; }
    void OnSuccess() override {
        ++applied;
        if (failOnSuccess) throw std::runtime_error("the reply does not fit the model");
    }
    int applied = 0;
    bool failOnSuccess = false;

private:
    std::string m_Endpoint = "probe";
    bool m_CarriesBuffers = true;
};

class ProbeCommand : public ServerCommand {
public:
    static void Describe(Engine::Type<ProbeCommand>& type) {
        type.Name("ServerTests::ProbeCommand").Base<ServerCommand>();
    }
    ProbeCommand() = default;
    explicit ProbeCommand(std::string value) { postData["value"] = std::move(value); }
    std::string id() const override { return "probecommand"; }
};

/// A server that takes requests and never answers them.
inline std::unique_ptr<TestHttpServer> SilentServer() {
    return std::make_unique<TestHttpServer>(
        [](const TestHttpServer::Request&) { return TestHttpServer::Reply{200, "", true}; });
}

/// The server module over a scripted loopback server, with its persistence on a temporary store. Frames run on
/// the virtual clock, which moves the real-time clock that time-outs and the send delay use.
class ServerTest : public FrameworkTests::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        file = std::filesystem::temp_directory_path() / ("kelvo-server-" + std::to_string(::getpid()) + ".json");
        std::filesystem::remove(file);
        store = std::make_unique<Engine::Preferences>(file);
        RecordStore::Use(store.get());
        server = std::make_unique<TestHttpServer>([this](const TestHttpServer::Request& request) {
            std::lock_guard lock(mutex);
            // The game's clock waits while a reply is being made (one may come from a real local server, slow
            // in a sanitizer build), as the driver's clock does for a request in flight.
            ++m_Answering;
            TestHttpServer::Reply made = reply ? reply(request) : TestHttpServer::Reply{200, R"({"id":1})"};
            --m_Answering;
            return made;
        });
        StartModule();
    }
    void TearDown() override {
        server.reset();
        RecordStore::Use(nullptr);
        store.reset();
        std::filesystem::remove(file);
        FrameworkTest::TearDown();
    }

    /// A fresh module as after a start of the program; the stored records stay. Without `init` it is made but not
    /// yet set going, as in the first frames of a start.
    void StartModule(bool init = true) {
        object = Engine::GameObject::Create("Server");
        core = object->AddComponent<Core>();
        manager = object->AddComponent<ModuleManager>();
        auto persistence = object->AddComponent<PersistenceModule>();
        module = object->AddComponent<ServerModule>();
        module->BaseModule::Construct(core);
        auto environment = New<ServerEnviroment>();
        environment->name = "test";
        environment->url = server->url("");
        m_RealServer = false;
        environment->timeOuts = timeOuts;
        auto version = New<ClientVersion>();
        version->version = clientVersion;
        module->Configure(environment, version);
        buffer = New<RequestBuffer>();
        buffer->Construct(module, persistence);
        module->Construct(buffer);
        if (init) module->Init(*manager);
    }
    void Script(std::function<TestHttpServer::Reply(const TestHttpServer::Request&)> next) {
        std::lock_guard lock(mutex);
        reply = std::move(next);
    }
    /// Frames until the condition holds, sleeping a little so that loopback transfers advance.
    bool RunUntil(const std::function<bool()>& condition, int limit = 4000, float step = 0.05f) {
        for (int i = 0; i < limit && !condition(); ++i) {
            for (auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
                 m_Answering > 0 && std::chrono::steady_clock::now() < until;)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            if (m_RealServer) FrameworkTests::HoldWhileRepliesInFlight(loop);
            RunFrames(1, step);
            std::this_thread::sleep_for(std::chrono::microseconds(300));
        }
        return condition();
    }
    /// Requests go straight to a real local server from now on, whose replies the clock waits for.
    void UseRealServer(const std::string& address) {
        module->enviroment()->url = address;
        m_RealServer = true;
    }
    Ref<ServerRequest> Send(Ref<ServerAction> action,
                            ServerRequest::Priority priority = ServerRequest::Priority::Normal) {
        auto request = New<ServerRequest>(std::move(action), priority);
        tasks.push_back(module->LoadRequest(request));
        return request;
    }
    static Engine::HttpFields Form(const TestHttpServer::Request& request) {
        return Engine::UrlForm::Decode(request.body);
    }
    static std::string Field(const TestHttpServer::Request& request, const std::string& name) {
        for (const auto& [key, value] : Form(request))
            if (key == name) return value;
        return "<absent>";
    }
    /// Every published event of a class, from now on.
    template <class T>
    std::shared_ptr<std::vector<Ref<T>>> Watch() {
        auto seen = std::make_shared<std::vector<Ref<T>>>();
        subscriptions.push_back(
            core->eventAggregator()->Subscribe<T>([seen](const Ref<T>& event) { seen->push_back(event); }));
        return seen;
    }

    std::filesystem::path file;
    std::unique_ptr<Engine::Preferences> store;
    std::unique_ptr<TestHttpServer> server;
    std::mutex mutex;
    std::atomic<int> m_Answering{0};
    bool m_RealServer = false;
    std::function<TestHttpServer::Reply(const TestHttpServer::Request&)> reply;
    std::vector<int32_t> timeOuts{5, 8, 11};
    std::string clientVersion = "0.1.0";
    Ref<Engine::GameObject> object;
    Ref<Core> core;
    Ref<ModuleManager> manager;
    Ref<ServerModule> module;
    Ref<RequestBuffer> buffer;
    std::vector<Engine::Task<Ref<ServerRequest>>> tasks;
    std::vector<Engine::Disposable> subscriptions;
};

}  // namespace ServerTests
