/*
 * Checks two helpers that copy layout into other values. GuiEffectSlicedHelper gives its image a
 * material of its own and writes the image's extent on the menu into it as fractions; UpdateSize
 * writes them again after a move. EditorRecTransformLearner mirrors a RectTransform in plain
 * fields, and each of its setters writes one value back.
 */
#include "engine/ui/Image.h"
#include "engine/ui/UiFixture.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/tools/EditorRecTransformLearner.h"
#include "framework/gui/widgets/GuiEffectSlicedHelper.h"

namespace Engine {
using Tarnwick::Core::EditorRecTransformLearner;
using Tarnwick::Core::GuiEffectSlicedHelper;
using Tarnwick::Core::GUIMenu;

class EffectAndLearnerTest : public UiTest {};

TEST_F(EffectAndLearnerTest, EffectParametersAreTheImagesExtentOnTheMenu) {
    // The menu is the whole 1080x1920 canvas; an image of 540x480 whose centre is 270 right of the middle.
    RectTransform::Of(*canvasObject)->gameObject().AddComponent<GUIMenu>();
    auto effect = [&](const char* name) {
        Ref<RectTransform> rect = Box(name, {540, 480});
        rect->SetAnchoredPosition({270, 0});
        Ref<Image> image = rect->gameObject().AddComponent<Image>();
        // The material is set before the helper is added, because the helper makes its copy from
        // it.
        image->SetMaterial(UiMaterial::Greyscale());
        return std::pair{image, rect->gameObject().AddComponent<GuiEffectSlicedHelper>()};
    };
    auto [image, helper] = effect("Glow");
    const Ref<UiMaterial>& material = helper->material();
    ASSERT_TRUE(material);
    EXPECT_NE(material.get(), UiMaterial::Greyscale().get());  // its own copy, given to the image
    EXPECT_EQ(image->material().get(), material.get());
    // The size is 540 / 1080 = 0.5 by 480 / 1920 = 0.25 of the menu. The right edge lies at (540 +
    // 270 + 270) / 1080 = 1 and the top edge at (960 + 240) / 1920 = 0.625.
    EXPECT_NEAR(material->GetFloat("_DiffX"), 0.5f, 1e-4);
    EXPECT_NEAR(material->GetFloat("_DiffY"), 0.25f, 1e-4);
    EXPECT_NEAR(material->GetFloat("_ScreenMaxX"), 1.0f, 1e-4);
    EXPECT_NEAR(material->GetFloat("_ScreenMaxY"), 0.625f, 1e-4);
    image->rectTransform().SetAnchoredPosition({0, 0});
    helper->UpdateSize();
    // Centred, the right edge is at (540 + 270) / 1080 = 0.75.
    EXPECT_NEAR(material->GetFloat("_ScreenMaxX"), 0.75f, 1e-4);
}

TEST_F(EffectAndLearnerTest, LearnerMirrorsAndWritesSingleValues) {
    Ref<RectTransform> rect = Box("Panel", {300, 200});
    Ref<EditorRecTransformLearner> learner = rect->gameObject().AddComponent<EditorRecTransformLearner>();
    Frames(1);
    EXPECT_TRUE(Near(learner->sizeDelta, {300, 200}));
    // Half the size on each side of the centre.
    EXPECT_TRUE(Near(learner->offsetMin, {-150, -100}));
    learner->anchoredPosition = {10, 20};
    learner->SetAnchoredPosition();
    EXPECT_TRUE(Near(rect->anchoredPosition(), {10, 20}));
    // The upper corner moved along: 10 + 150 and 20 + 100.
    EXPECT_TRUE(Near(learner->offsetMax, {160, 120}));  // every value copied back
    learner->sizeDelta = {1, 1};                        // not written until asked
    EXPECT_TRUE(Near(rect->sizeDelta(), {300, 200}));

    // A plain object has no RectTransform, which is reported once and leaves the setters without
    // effect.
    Ref<EditorRecTransformLearner> lost = GameObject::Create("Plain")->AddComponent<EditorRecTransformLearner>();
    Frames(1);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("This script must be connected to RectTransform"), std::string::npos);
    lost->SetPivot();  // nothing to write to
}

}  // namespace Engine
