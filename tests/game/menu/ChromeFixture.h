/*
 * Gives menu tests a base class with an event bus and a wallet, and a way to push data through
 * both as a server reply would. The wallet takes its new balance first and the probe request is
 * published afterwards, so a listener that reads the wallet on the event finds the new values. A
 * test can also switch to the game's real content, which tear-down undoes, and can write a
 * component's described fields by name.
 */
#pragma once
#include <string>

#include "engine/assets/Assets.h"
#include "engine/core/Type.h"
#include "engine/data/JsonSerializer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ResourceIndex.h"
#include "framework/core/FrameworkFixture.h"
#include "framework/core/events/EventAggregator.h"
#include "framework/core/scenes/Scene.h"
#include "framework/server/actions/ServerAction.h"
#include "framework/server/requests/GetDataServerResult.h"
#include "game/model/records/core/DatabasePlayerData.h"
#include "game/model/wallet/Wallet.h"

namespace MenuTests {

/// Stands for the player-data request among finished requests.
class PlayerDataProbe : public Tarnwick::Core::ServerAction, public Tarnwick::Core::IGetDataServerAction {
public:
    static void Describe(Engine::Type<PlayerDataProbe>& type) { type.Name("MenuTests::PlayerDataProbe"); }
    std::string id() const override { return "getplayerdata"; }
    bool isLogin() const override { return false; }
    Engine::Ref<Tarnwick::Core::DatabaseResultObject> dataBaseResultObject() const override { return {}; }
    void OnSuccess() override {}
    void OnResponse(const std::string&, Tarnwick::Core::ServerModule&) override {}
};

/// The bus and the wallet that the menu's chrome reads, and a way to set a component's described field.
class ChromeTest : public FrameworkTests::FrameworkTest {
protected:
    // Takes only the wallet's own JSON, such as {"soft":5}, and wraps it in the player record. The
    // parameter hides the member of the same name, hence the explicit this.
    void ReceiveWallet(const std::string& wallet) {
        this->wallet->ProcessPlayerData(
            Engine::JsonSerializer::FromText<Engine::Ref<Kelvo::DatabasePlayerData>>(R"({"wallet":)" + wallet + "}"));
        aggregator->Publish(Engine::New<PlayerDataProbe>());
    }
    /// The game's own content, for tests that read its prefabs and tables.
    void UseGameContent() {
        const auto content = FixtureRoot().parent_path().parent_path() / "content";
        // On Linux this path leads to the running program, so built content is found beside the
        // test binary whatever the working directory is.
        const auto built = std::filesystem::canonical("/proc/self/exe").parent_path() / "content";
        Engine::Assets::Initialize({{content, built}, {}, {}});
        Engine::ResourceIndex::SetRoots({content});
        m_GameContent = true;
    }
    void TearDown() override {
        // Reads and clears the flag in one step, so the assets are reset only after a test that
        // switched them.
        if (std::exchange(m_GameContent, false)) Engine::Assets::ResetForTests();
        FrameworkTest::TearDown();
    }
    /// A scene for managers to join that never starts them itself.
    static Engine::Ref<Tarnwick::Core::Scene> SleepingScene() {
        auto object = Engine::GameObject::Create("Scene");
        // Comes before the scene is added, so that the component is never on an active object.
        object->SetActive(false);
        return object->AddComponent<Tarnwick::Core::Scene>();
    }
    // F is deduced from the argument and must be exactly the field's type, because the untyped
    // address is cast to it: an int passed for a float field would store the wrong bits. The name
    // must be one that T describes.
    template <class T, class F>
    static void SetField(T& holder, std::string_view name, F value) {
        *static_cast<F*>(Engine::TypeOf<T>().FindField(name)->At(&holder)) = std::move(value);
    }

    Engine::Ref<Tarnwick::Core::EventAggregator> aggregator = Engine::New<Tarnwick::Core::EventAggregator>();
    Engine::Ref<Kelvo::Wallet> wallet = Engine::New<Kelvo::Wallet>();

private:
    bool m_GameContent = false;
};

}  // namespace MenuTests
