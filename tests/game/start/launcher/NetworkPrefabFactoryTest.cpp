/*
 * Follows networked objects from a template through the factory to the manager that numbers them,
 * and on to their destruction. Creating a copy and spawning it are separate steps: the factory's
 * copy has no place with the manager until Spawn is called.
 */
#include <gtest/gtest.h>

#include "../../../engine/scene/SceneFixture.h"
#include "engine/inject/Container.h"
#include "engine/net/objects/NetworkManager.h"
#include "engine/net/objects/NetworkObject.h"
#include "game/start/launcher/NetworkPrefabFactory.h"

namespace Kelvo {
namespace {

using Engine::Ref;

class NetworkPrefabFactoryTest : public Engine::SceneTest {};

TEST_F(NetworkPrefabFactoryTest, MakesCopiesOfTheTemplateThatTheManagerNumbersUntilTheyGo) {
    auto container = Engine::New<Engine::Container>();
    // The factory holds the container weakly, so it doesn't keep a scene's container alive; the
    // last check relies on this.
    NetworkPrefabFactory factory{Engine::Weak<Engine::Container>(container)};
    Ref<Engine::GameObject> templateObject(new Engine::GameObject("Drone"));
    templateObject->AddComponent<Engine::NetworkObject>();

    auto first = factory.Create(templateObject);
    auto second = factory.Create(templateObject);
    ASSERT_TRUE(first && second);
    EXPECT_NE(first.get(), templateObject->GetComponent<Engine::NetworkObject>().get()) << "a copy, not the template";
    EXPECT_FALSE(first->isSpawned());

    auto managerObject = Engine::GameObject::Create("Network");
    auto manager = managerObject->AddComponent<Engine::NetworkManager>();
    manager->Spawn(*first);
    manager->Spawn(*second);
    // The repeated spawn must neither give `first` a new number nor list it twice, as the size
    // check after its removal would show.
    manager->Spawn(*first);
    EXPECT_EQ(first->networkId(), 1u) << "a spawned object keeps its id";
    EXPECT_EQ(second->networkId(), 2u);

    Engine::Destroy(first->gameObject());
    // The destruction takes effect by the end of a frame, and only then is the list read.
    Frames(1);
    ASSERT_EQ(manager->spawned().size(), 1u);
    EXPECT_EQ(manager->spawned()[0], second);

    Ref<Engine::GameObject> plain(new Engine::GameObject("Crate"));
    EXPECT_THROW(factory.Create(plain), std::runtime_error) << "a template without a networked object";
    container.Reset();
    EXPECT_THROW(factory.Create(templateObject), std::runtime_error) << "the scene's container has gone";
}

}  // namespace
}  // namespace Kelvo
