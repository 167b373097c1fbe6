/*
 * Compares signatures of the same canvases before and after changes, without drawing: equal while
 * nothing changes, different after each visible change.
 */
#include "UiRenderFixture.h"
#include "engine/render/FrameSignature.h"
#include "engine/ui/UiMaterial.h"

namespace Engine {
namespace {

using CanvasSignatureTest = UiRenderTest;

/// What the canvases would draw now, prepared as the window's gate prepares them.
uint64_t Signed(CanvasRenderer& renderer, Vector2Int size = {540, 960}) {
    // Preparing first lets changes made since the last call reach the signature.
    renderer.Prepare(size);
    FrameSignature signature;
    renderer.Sign(signature, size);
    return signature.value();
}

TEST_F(CanvasSignatureTest, StillCanvasesSignAlikeAndWhatTheirPixelsDependOnChangesTheSignature) {
    Ref<Image> panel = Sprite("panel", {200, 200});
    Ref<Image> coins = Sprite("coins", {64, 64});
    // A material of its own, so changing its value later touches only the coins.
    Ref<UiMaterial> windowed = New<UiMaterial>();
    windowed->SetFloat("_MaxX", 1);
    coins->SetMaterial(windowed);
    uint64_t last = Signed(*renderer);
    EXPECT_EQ(Signed(*renderer), last) << "nothing changed";
    struct Case {
        const char* change;
        std::function<void()> apply;
    };
    // The changes add up and their order matters: the coins are hidden last, because moving them
    // or altering their material must still show.
    const Case cases[] = {
        {"a graphic's colour", [&] { panel->SetColor({1, 0, 0, 1}); }},
        {"a graphic moving", [&] { coins->rectTransform().SetAnchoredPosition({10, 0}); }},
        {"a material's value", [&] { windowed->SetFloat("_MaxX", 0.5f); }},
        {"a graphic hidden", [&] { coins->gameObject().SetActive(false); }},
    };
    for (const Case& c : cases) {
        c.apply();
        const uint64_t now = Signed(*renderer);
        EXPECT_NE(now, last) << c.change;
        // Signing again proves the change settles instead of giving a new value every time.
        EXPECT_EQ(Signed(*renderer), now) << c.change << ", once signed";
        last = now;
    }
    EXPECT_NE(Signed(*renderer, {600, 960}), last) << "the window's size";
}

}  // namespace
}  // namespace Engine
