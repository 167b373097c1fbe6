#pragma once
#include <string>
#include <vector>

#include "../../modes/campaign/CampaignFixture.h"
#include "engine/scene/GameObject.h"
#include "framework/core/events/EventAggregator.h"
#include "framework/core/scenes/Scene.h"
#include "game/modes/tutorial/TutorialManager.h"

namespace CampaignTests {

/// The real tutorial manager in an inactive scene, against a scripted game server that answers every request with
/// success and keeps the endpoints it was sent, in order.
class TutorialManagerFixture : public CampaignTest {
protected:
    void SetUp() override {
        CampaignTest::SetUp();
        sceneObject = Engine::GameObject::Create("Scene");
        sceneObject->SetActive(false);
        scene = sceneObject->AddComponent<Tarnwick::Core::Scene>();
        tutorials = sceneObject->AddComponent<Kelvo::TutorialManager>();
        tutorials->Construct({container}, {configs}, {}, {}, {module}, {parsing});
        tutorials->GameManager::Construct(scene, core->eventAggregator());
        ASSERT_TRUE(tutorials->InitAsync().IsDone());
        Script([this](const ServerTests::TestHttpServer::Request& request) {
            sent.push_back(request.path.substr(request.path.rfind('/') + 1));
            return ServerTests::TestHttpServer::Reply{200, R"({"id":1})"};
        });
    }
    void TearDown() override {
        sceneObject->SetActive(true);
        CampaignTest::TearDown();
    }

    Ref<Engine::GameObject> sceneObject;
    Ref<Tarnwick::Core::Scene> scene;
    Ref<Kelvo::TutorialManager> tutorials;
    std::vector<std::string> sent;
};

}  // namespace CampaignTests
