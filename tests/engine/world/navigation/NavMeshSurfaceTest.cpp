/*
 * Bakes a navigation mesh over a box ground and checks the area that a volume gives it, the hooks
 * around the bake, and that the baked file changes with the volume's place. Switching on the
 * surface's object starts the bake, so the ground, the volume and the hooks must be ready before
 * that.
 */
#include "../WorldFixture.h"
#include "engine/navigation/NavMesh.h"
#include "engine/world/navigation/NavMeshModifierVolume.h"
#include "engine/world/navigation/NavMeshSurface.h"
#include "engine/world/physics/ColliderShapes.h"

namespace Engine::Testing {
namespace {

class NavMeshSurfaceTest : public WorldTest {};

TEST_F(NavMeshSurfaceTest, VolumesGiveTheirAreaAndHooksRunAroundEveryBake) {
    Ref<GameObject> ground = Make("Ground", {0, -0.5f, 0});
    ground->AddComponent<BoxCollider>()->SetSize({40, 1, 40});
    Ref<GameObject> pit = Make("Pit", {6, 0, 6});
    Ref<NavMeshModifierVolume> volume = pit->AddComponent<NavMeshModifierVolume>();
    volume->SetSize({6, 2, 6});
    volume->SetArea(NavArea::Climbable);
    Ref<GameObject> navigation = Make("Navigation");
    navigation->SetActive(false);
    Ref<NavMeshSurface> surface = navigation->AddComponent<NavMeshSurface>();
    std::string order;
    struct Listener : Object {
        std::string* order;
        void Before(NavMeshSurface&) { *order += "before "; }
        void After(NavMeshSurface&) { *order += "after"; }
    };
    Ref<Listener> listener = New<Listener>();
    listener->order = &order;
    NavMeshSurface::BeforeBake().Add(listener.get(), &Listener::Before);
    NavMeshSurface::AfterBake().Add(listener.get(), &Listener::After);
    const auto firstFile = surface->bakedFile();
    navigation->SetActive(true);
    // The hooks are static and the listener writes into this test's local string, so it is taken
    // off as soon as the bake is over.
    NavMeshSurface::BeforeBake().Remove(listener.get(), &Listener::Before);
    NavMeshSurface::AfterBake().Remove(listener.get(), &Listener::After);
    EXPECT_EQ(order, "before after");
    ASSERT_TRUE(surface->mesh());
    // Centred on 6 and 6 wide, the volume spans 3 to 9 on x and z and holds this point; -8 is on
    // the ground, which reaches to -20, but outside the volume.
    EXPECT_EQ(surface->mesh()->AreaAt({6, 0, 6}), std::optional<int>(NavArea::Climbable));
    EXPECT_EQ(surface->mesh()->AreaAt({-8, 0, -8}), std::optional<int>(NavArea::Walkable));

    pit->transform().SetPosition({-6, 0, -6});
    EXPECT_NE(surface->bakedFile(), firstFile) << "a moved volume bakes anew";
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
}  // namespace Engine::Testing
