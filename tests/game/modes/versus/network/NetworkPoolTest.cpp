/*
 * Checks how a pool turns its list of prefabs into instance handlers, one for each template. The
 * list is set first, Construct then takes the container and the network manager, and after that
 * the pool can be asked for a template's handler, which makes and destroys the instances.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "../../../../engine/scene/SceneFixture.h"
#include "engine/inject/Container.h"
#include "engine/net/objects/NetworkManager.h"
#include "engine/net/objects/NetworkObject.h"
#include "engine/scene/Transform.h"
#include "game/modes/versus/network/NetworkPool.h"
#include "game/modes/versus/network/NetworkPrefabInstanceHandler.h"
#include "game/start/launcher/NetworkPrefabFactory.h"

namespace Kelvo::PVP {
namespace {

using Engine::Ref;

class NetworkPoolTest : public Engine::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        // The factory is bound in the very container it refers to, so it holds that container
        // weakly; strong references both ways would keep the two alive for good.
        container->Bind(Engine::New<NetworkPrefabFactory>(Engine::Weak<Engine::Container>(container)));
        templateObject->AddComponent<Engine::NetworkObject>()->SetTemplateKey("drone");
        manager = Engine::GameObject::Create("Network")->AddComponent<Engine::NetworkManager>();
    }
    // Finds the field by name and writes through an untyped pointer, so the name and the vector
    // type must match the pool's own declaration; a changed type would still compile and be
    // undefined behaviour. The list has to be filled before Construct, which works on it.
    Ref<NetworkPool> PoolOf(std::vector<Ref<Engine::GameObject>> prefabs) {
        auto object = Engine::GameObject::Create("Pool");
        auto pool = object->AddComponent<NetworkPool>();
        // As the scene's "prefabs" sets it.
        void* field = Engine::TypeOf<NetworkPool>().FindField("prefabs")->At(static_cast<void*>(pool.get()));
        *static_cast<std::vector<Ref<Engine::GameObject>>*>(field) = std::move(prefabs);
        return pool;
    }

    Ref<Engine::Container> container = Engine::New<Engine::Container>();
    Ref<Engine::GameObject> templateObject{new Engine::GameObject("Drone")};
    Ref<Engine::NetworkManager> manager;
};

TEST_F(NetworkPoolTest, EachTemplateGetsAHandlerWhoseInstancesStandWhereAskedUntilTheyGo) {
    auto pool = PoolOf({templateObject});
    pool->Construct(container, manager);
    const auto handler = pool->HandlerOf(templateObject);
    ASSERT_TRUE(handler);
    const auto instance = handler->Instantiate(1, {1, 2, 3}, Engine::Quaternion(1, 0, 0, 0));
    EXPECT_EQ(instance->transform().position(), Engine::Vector3(1, 2, 3)) << "before the layer spawns it";
    EXPECT_NE(instance.get(), templateObject->GetComponent<Engine::NetworkObject>().get());
    EXPECT_TRUE(handler->StillHasInstances());
    handler->Destroy(instance);
    // The handler is asked again only after a frame has passed, since the instance need not be
    // gone the moment Destroy returns.
    Frames(1);
    EXPECT_FALSE(handler->StillHasInstances());

    EXPECT_THROW(PoolOf({templateObject, templateObject})->Construct(container, manager), std::runtime_error)
        << "a template listed twice";
}

}  // namespace
}  // namespace Kelvo::PVP
