/*
 * Checks how the reconnect manager reacts when the authentication module fails to start: it
 * retries on its own, then raises a ServerError whose Retry leads to a further attempt. The
 * loader's ready flag decides each attempt and its waits counter tells how many were made. Errors
 * are collected from the event aggregator that the manager was constructed with.
 */
#include "framework/core/scenes/Scene.h"
#include "framework/server/accounts/AccountsFixture.h"
#include "framework/server/accounts/AuthReconnectManager.h"
#include "framework/server/errors/ServerError.h"

namespace AccountsTests {

class ReconnectTest : public AccountsTest {
protected:
    void SetUp() override {
        AccountsTest::SetUp();
        // The scene only keeps its managers here; it never starts them.
        sceneObject = Engine::GameObject::Create("Scene");
        sceneObject->SetActive(false);
        auto scene = sceneObject->AddComponent<Scene>();
        reconnect = object->AddComponent<AuthReconnectManager>();
        reconnect->GameManager::Construct(scene, core->eventAggregator());
        reconnect->Construct(auth);
        subscription = core->eventAggregator()->Subscribe<ServerError>(
            [this](const Ref<ServerError>& error) { errors.push_back(error); });
    }
    void TearDown() override {
        // Awake, so that its destruction lets go of its managers.
        sceneObject->SetActive(true);
        Engine::DestroyImmediate(*sceneObject);
        AccountsTest::TearDown();
    }
    Ref<Engine::GameObject> sceneObject;
    Ref<AuthReconnectManager> reconnect;
    std::vector<Ref<ServerError>> errors;
    Engine::Disposable subscription;
};

TEST_F(ReconnectTest, AFailedStartIsRetriedThenLeftToThePlayer) {
    loader->ready = false;
    auth->AcceptConsent(New<GdprConsent>(7));
    ASSERT_TRUE(RunUntil([&] { return !errors.empty(); }));
    EXPECT_EQ(loader->waits, 5) << "the failed start and four more attempts without asking";
    // Enough further frames for an unwanted extra attempt or a repeated message to show.
    RunFrames(50);
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_EQ(loader->waits, 5) << "no attempt until the player retries";
    EXPECT_EQ(errors[0]->error(), "ID_UnableToConnectToServer");

    errors[0]->Retry();
    ASSERT_TRUE(RunUntil([&] { return errors.size() == 2; }));
    // A retry by the player buys one attempt, not another series of five: the count goes from 5 to
    // 6 and the next error follows.
    EXPECT_EQ(loader->waits, 6);

    loader->ready = true;
    errors[1]->Retry();
    ASSERT_TRUE(RunUntil([&] { return auth->isModuleReady(); }));
    RunFrames(20);
    EXPECT_EQ(errors.size(), 2u);
}

TEST_F(ReconnectTest, ADeviceBackOnlineSoonIsRetriedWithoutAMessage) {
    loader->ready = false;
    auth->AcceptConsent(New<GdprConsent>(7));
    ASSERT_TRUE(RunUntil([&] { return loader->waits == 2; }));
    // The second attempt has been counted but is still waiting for its frame, so it already sees
    // the loader ready and succeeds.
    loader->ready = true;
    ASSERT_TRUE(RunUntil([&] { return auth->isModuleReady(); }));
    EXPECT_TRUE(errors.empty());
}

}  // namespace AccountsTests
