#pragma once
#include <glm/gtc/epsilon.hpp>

#include "../scene/SceneFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiStats.h"

namespace Engine {

/// A scene with one root canvas on a 540x960 screen (half the canvas's 1080x1920 units), and quick ways to hang
/// rectangles under it.
class UiTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        Canvas::SetScreenSize({540, 960});
        canvasObject = GameObject::Create("Canvas");
        canvas = canvasObject->AddComponent<Canvas>();
        Canvas::SortedCanvases();
    }

    /// A rectangle of a size at the centre of its parent (the canvas when none is given).
    Ref<RectTransform> Box(const char* name, Vector2 size, GameObject* parent = nullptr) {
        Ref<GameObject> object = GameObject::Create(name, &(parent ? *parent : *canvasObject).transform());
        Ref<RectTransform> rect = RectTransform::Of(*object);
        rect->SetSizeDelta(size);
        return rect;
    }

    static ::testing::AssertionResult Near(Vector2 actual, Vector2 expected, float tolerance = 1e-3f) {
        if (glm::all(glm::epsilonEqual(actual, expected, tolerance))) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << "(" << actual.x << ", " << actual.y << ") is not (" << expected.x << ", " << expected.y << ")";
    }

    Ref<GameObject> canvasObject;
    Ref<Canvas> canvas;
};

}  // namespace Engine
