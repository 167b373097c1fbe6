#pragma once
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/assets/ContentIndex.h"
#include "engine/inject/Container.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/TestHttpServer.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/TestFolder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/core/FrameworkFixture.h"
#include "framework/core/log/LogModule.h"
#include "framework/core/persistence/RecordStore.h"
#include "framework/core/startup/ProjectContext.h"
#include "framework/server/module/ServerModule.h"
#include "game/start/launcher/Scenes.h"
#include "game/start/login/PlayerManager.h"

namespace StartUpTests {
using Engine::Ref;
using Engine::Testing::TestHttpServer;

/// One request the game server saw: its endpoint and form.
struct Seen {
    std::string endpoint;
    Engine::HttpFields form;
    std::string Field(const std::string& name) const {
        for (const auto& [key, value] : form)
            if (key == name) return value;
        return "<absent>";
    }
};

/// The shipped program from its core scene on, on an empty data folder, against a game server that the test
/// scripts: by default it registers, signs in and answers the player data; `answers` overrides an endpoint's
/// reply. Consent is given through the phone's form, as the player gives it.
class StartUpTest : public FrameworkTests::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        m_PreviousData = Engine::DataFolder::Path();
        Engine::DataFolder::Set(data.path());
        m_Store = std::make_unique<Engine::Preferences>(data.path() / "records.json");
        Tarnwick::Core::RecordStore::Use(m_Store.get());
        // The source tree's content and what the build made of its recipes (models, sounds), as the program has.
        const auto content = Engine::ContentIndex::FindRoots(std::filesystem::canonical("/proc/self/exe"));
        Engine::ResourceIndex::SetRoots(content);
        Engine::Assets::ResetForTests();
        Engine::Assets::Initialize({content, data.path() / "cache", {}});
        server = std::make_unique<TestHttpServer>(
            [this](const TestHttpServer::Request& request) { return Answer(request); });
    }
    void TearDown() override {
        // The scripted game server has no account service, so copying the profile to the signed-in account fails,
        // it accounts for no command batch that the start sends, and it has no push channel for the menus to open.
        allowed.insert(allowed.end(),
                       {"Updating user profile has failed", "the account service is not known yet",
                        "processedBuffers from the server is null", "a web-socket URL starts with ws:// or wss://"});
        for (const std::string& line : lines)
            if (line.starts_with("error") || line.starts_with("exception"))
                if (std::none_of(allowed.begin(), allowed.end(),
                                 [&](const std::string& part) { return line.find(part) != std::string::npos; }))
                    ADD_FAILURE() << line;
        Quit();
        // The waits of what has gone end at their next turn; the longest is a request's time-out.
        RunFrames(300, 0.05f);
        server.reset();
        Tarnwick::Core::LogModule::Shutdown();
        Engine::Assets::ResetForTests();
        Tarnwick::Core::RecordStore::Use(nullptr);
        Engine::DataFolder::Set(m_PreviousData);
        FrameworkTest::TearDown();
    }

    /// Starts the program, or starts it again with what it stored.
    void Start() {
        Quit();
        Engine::Container::project().UnbindAll();
        Tarnwick::Core::ProjectContext::StartProgram();
        auto module = Engine::Container::project().Resolve<Tarnwick::Core::ServerModule>();
        module->enviroment()->url = server->url("");
        Engine::SceneManager::Load(Kelvo::Scenes::Key(Kelvo::Scenes::coreScene), Engine::LoadSceneMode::Single);
        RunFrames(3);
    }
    /// A clean quit: the quit hooks save what they keep, then everything goes.
    void Quit() {
        Engine::SceneManager::BroadcastQuit();
        Engine::SceneManager::UnloadAll();
        Engine::Container::project().UnbindAll();
        RunFrames(1);
    }
    /// Frames until the condition holds, giving the loopback transfers time.
    bool RunUntil(const std::function<bool()>& condition, int limit = 3000) {
        for (int i = 0; i < limit && !condition(); ++i) {
            for (auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
                 m_Forwarding > 0 && std::chrono::steady_clock::now() < until;)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            RunFrames(1, 0.05f);
            std::this_thread::sleep_for(std::chrono::microseconds(300));
        }
        return condition();
    }
    /// Taps a button of the phone's or the game's screens by its label.
    bool Tap(const std::string& label) {
        for (const auto& scene : std::vector(Engine::SceneManager::loaded()))
            for (const auto& root : scene->roots())
                for (const auto& button : root->GetComponentsInChildren<Engine::Button>(false))
                    for (const auto& text : button->gameObject().GetComponentsInChildren<Engine::Text>(false))
                        if (text->text() == label) {
                            button->onClick.Raise();
                            return true;
                        }
        return false;
    }
    /// Waits for the button to show, then taps it once.
    bool TapWhenShown(const std::string& label) {
        bool tapped = false;
        return RunUntil([&] { return tapped || (tapped = Tap(label)); }, 400);
    }
    bool AnswerConsent() { return TapWhenShown("Consent"); }
    /// A first start whose player answers the consent form and gets the player data.
    void StartSignedIn() {
        Start();
        ASSERT_TRUE(AnswerConsent());
        ASSERT_TRUE(RunUntil([this] { return playerManager() && playerManager()->playerDataLoaded(); }));
    }
    Ref<Kelvo::PlayerManager> playerManager() const {
        auto object = Engine::GameObject::Find("Player");
        return object ? object->GetComponent<Kelvo::PlayerManager>() : Ref<Kelvo::PlayerManager>();
    }
    std::vector<std::string> Endpoints() {
        std::lock_guard lock(mutex);
        std::vector<std::string> names;
        for (const Seen& request : seen) names.push_back(request.endpoint);
        return names;
    }
    size_t Count(const std::string& endpoint) {
        const auto names = Endpoints();
        return static_cast<size_t>(std::count(names.begin(), names.end(), endpoint));
    }
    void Script(const std::string& endpoint, std::function<TestHttpServer::Reply()> reply) {
        std::lock_guard lock(mutex);
        answers[endpoint] = std::move(reply);
    }
    static TestHttpServer::Reply Code(int code) { return {200, "{\"id\":" + std::to_string(code) + "}"}; }

    /// When set, answers every game request that no script answers, in place of the default answers.
    std::function<TestHttpServer::Reply(const TestHttpServer::Request&)> forward;
    /// Parts of the error lines that the test expects.
    std::vector<std::string> allowed;
    std::unique_ptr<TestHttpServer> server;
    std::mutex mutex;
    std::atomic<int> m_Forwarding{0};
    std::vector<Seen> seen;
    std::map<std::string, std::function<TestHttpServer::Reply()>> answers;
    Engine::Testing::TestFolder data{"start-up"};

private:
    TestHttpServer::Reply Answer(const TestHttpServer::Request& request) {
        std::lock_guard lock(mutex);
        const std::string endpoint = request.path.substr(request.path.rfind('/') + 1);
        if (request.path.find("/accountservice/") != std::string::npos) return AccountService(endpoint);
        seen.push_back({endpoint, Engine::UrlForm::Decode(request.body)});
        if (auto scripted = answers.find(endpoint); scripted != answers.end()) return scripted->second();
        if (forward) {
            // The game's clock waits while a forwarded request is out, as the driver's does, so that a slow server
            // (a sanitizer build) does not make the request time out on the game's clock.
            ++m_Forwarding;
            TestHttpServer::Reply reply = forward(request);
            --m_Forwarding;
            return reply;
        }
        if (endpoint == "registerorlogin" || endpoint == "login") return {200, R"({"id":1,"token":"session-1"})"};
        // A real server always sends the cards section, which the card rewards of the campaign's missions need.
        if (endpoint == "getplayerdata")
            return {
                200,
                R"({"id":1,"playerData":{"playerId":"100001","time":{"timestamp":1700000000,"utcOffset":0},)"
                R"("player":{"level":0},"cards":{}},"sheets":[],"configuration":{"variant":"base","timestamp":1}})"};
        return {200, R"({"id":1})"};
    }

    /// The phone's account service signs in one account and gives it identity tokens.
    TestHttpServer::Reply AccountService(const std::string& call) {
        if (auto scripted = answers.find("accountservice/" + call); scripted != answers.end())
            return scripted->second();
        const std::string user = R"("user":{"userId":"acc-1","providers":[]})";
        if (call == "signup" || call == "signin") return {200, R"({"id":1,"session":"service-1",)" + user + "}"};
        if (call == "user") return {200, R"({"id":1,"idToken":"identity-1",)" + user + "}"};
        return {200, "{\"id\":1," + user + "}"};
    }

    std::filesystem::path m_PreviousData;
    std::unique_ptr<Engine::Preferences> m_Store;
};

}  // namespace StartUpTests
