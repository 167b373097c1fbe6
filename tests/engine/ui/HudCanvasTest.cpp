/*
 * Checks that an image placed through a canvas's world camera appears at the expected pixel and
 * can be hit there, whatever its depth. Each case turns a viewport point into a world position,
 * then goes back by way of the rectangle, the camera and a hit test.
 */
#include "UiFixture.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/world/rendering/SceneCamera.h"

namespace Engine {
namespace {

using HudCanvasTest = UiTest;

TEST_F(HudCanvasTest, ARecordPlacedAtACameraViewportPointIsDrawnAndHitThereAtAnyDepth) {
    // The HUD camera sits in the canvas; records are its children, placed in its world space.
    Ref<GameObject> cameraObject = GameObject::Create("HudCamera", &canvasObject->transform());
    Ref<SceneCamera> camera = cameraObject->AddComponent<SceneCamera>();
    camera->SetClipPlanes(0.3f, 1000);
    canvas->SetWorldCamera(camera);
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    // Called for its effect, not its result: it brings the canvas up to date with its new camera
    // before anything is placed.
    Canvas::SortedCanvases();

    Ref<GameObject> record = GameObject::Create("Record", &cameraObject->transform());
    Ref<RectTransform> rect = RectTransform::Of(*record);
    rect->SetSizeDelta({80, 40});
    record->AddComponent<Image>();
    struct Case {
        Vector3 viewport;
    };
    // The depths run from the near clip plane itself, 0.3, to just inside the far one at 1000.
    for (const Case& c : {Case{{0.25f, 0.75f, 0.3f}}, Case{{0.6f, 0.1f, 500}}, Case{{0.5f, 0.5f, 999}}}) {
        record->transform().SetPosition(camera->ViewportToWorldPoint(c.viewport));
        // The viewport point (0.25, 0.75) is pixel (135, 720) on the 540x960 screen.
        const Vector2 pixel(c.viewport.x * 540, c.viewport.y * 960);
        EXPECT_TRUE(Near(rect->LocalToScreen({0, 0}), pixel, 0.01f)) << c.viewport.z;
        EXPECT_TRUE(
            Near(Vector2(camera->WorldToViewportPoint(record->transform().position())), Vector2(c.viewport), 1e-4f));
        const HitResult hit = EventSystem::HitTest(pixel + Vector2(15, 8));
        ASSERT_TRUE(hit) << c.viewport.z;
        EXPECT_EQ(hit.target.get(), record.get());
    }
}

}  // namespace
}  // namespace Engine
