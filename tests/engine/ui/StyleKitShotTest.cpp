#include "UiRenderFixture.h"
#include "engine/ui/Text.h"

namespace Engine {
namespace {

using StyleKitShotTest = UiRenderTest;

TEST_F(StyleKitShotTest, DrawsTheKitInCode) {
    Ref<Image> panel = Sprite("dialog", {900, 1100});
    panel->SetType(ImageType::Sliced);
    Ref<Image> button = Sprite("button_main", {400, 120}, &panel->gameObject());
    button->SetType(ImageType::Sliced);
    button->rectTransform().SetAnchoredPosition({0, -400});
    Ref<Text> label = Box("label", {400, 120}, &button->gameObject())->gameObject().AddComponent<Text>();
    label->SetText("PLAY");
    label->SetFontSize(56);
    label->SetColor({0.05f, 0.1f, 0.25f, 1});
    label->SetAlignment(HorizontalAlignment::Center, VerticalAlignment::Middle);
    Ref<Image> coins = Sprite("coins", {96, 96}, &panel->gameObject());
    coins->rectTransform().SetAnchoredPosition({-300, 300});
    Ref<Text> title = Box("title", {800, 100}, &panel->gameObject())->gameObject().AddComponent<Text>();
    title->rectTransform().SetAnchoredPosition({0, 480});
    title->SetText("MISSION 17 <color=#3FFFFC>Hold</color> Привет 你好");
    title->SetFontSize(54);
    title->SetAlignment(HorizontalAlignment::Center, VerticalAlignment::Middle);
    Draw().WritePng((ShotsFolder() / "ui-probe.png").string());
}

}  // namespace
}  // namespace Engine
