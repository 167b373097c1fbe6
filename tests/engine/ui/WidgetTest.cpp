#include "UiFixture.h"
#include "engine/data/Json.h"
#include "engine/data/JsonSerializer.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiMesh.h"

namespace Engine {
namespace {

class WidgetTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        events = GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    }
    void Tap(Vector2 at) {
        PointerSample down{0, at, true};
        events->Process({&down, 1});
        events->Process({});
    }
    Ref<EventSystem> events;
};

TEST_F(WidgetTest, ATabGroupKeepsExactlyOneOn) {
    Ref<ToggleGroup> group = Box("Tabs", {600, 100})->gameObject().AddComponent<ToggleGroup>();
    std::vector<Ref<Toggle>> tabs;
    std::vector<Ref<Image>> marks;
    std::vector<std::string> changes;
    for (int i = 0; i < 3; ++i) {
        Ref<RectTransform> rect = Box("Tab", {200, 100}, &group->gameObject());
        rect->SetAnchoredPosition({-200.0f + 200.0f * i, 0});
        rect->gameObject().AddComponent<Image>();
        Ref<Image> mark = Box("Mark", {50, 50}, &rect->gameObject())->gameObject().AddComponent<Image>();
        mark->SetRaycastTarget(false);
        Ref<Toggle> tab = rect->gameObject().AddComponent<Toggle>();
        tab->SetGraphic(mark);
        tab->SetIsOn(i == 0);
        tab->SetGroup(group);
        tab->onValueChanged.Add(this,
                                [&changes, i](bool on) { changes.push_back(std::to_string(i) + (on ? "+" : "-")); });
        tabs.push_back(tab);
        marks.push_back(mark);
    }
    Tap(tabs[2]->rectTransform().LocalToScreen({0, 0}));
    EXPECT_TRUE(tabs[2]->isOn());
    EXPECT_FALSE(tabs[0]->isOn());
    EXPECT_EQ((std::vector<std::string>{"0-", "2+"}), changes);
    EXPECT_FALSE(marks[0]->enabled());
    EXPECT_TRUE(marks[2]->enabled());
    // Tapping the one that is on leaves it on; a group that allows none lets it go.
    Tap(tabs[2]->rectTransform().LocalToScreen({0, 0}));
    EXPECT_TRUE(tabs[2]->isOn());
    group->SetAllowSwitchOff(true);
    Tap(tabs[2]->rectTransform().LocalToScreen({0, 0}));
    EXPECT_EQ(nullptr, group->active());
}

TEST_F(WidgetTest, AColourTintFadesInRealTimeShowsAtOnceOnEnableAndKeepsTheGraphicsOwnColour) {
    Ref<Image> face = Box("Button", {200, 100})->gameObject().AddComponent<Image>();
    const Color blue(0.1f, 0.45f, 0.9f, 1);
    face->SetColor(blue);
    Ref<Button> button = face->gameObject().AddComponent<Button>();
    EXPECT_EQ(Color(1, 1, 1, 1), face->tint());
    // The menus go on fading while the game stands still.
    Time::SetTimeScale(0);
    PointerSample down{0, button->rectTransform().LocalToScreen({0, 0}), true};
    events->Process({&down, 1});
    EXPECT_EQ(Color(1, 1, 1, 1), face->tint());
    Frames(1, 0.05f);
    EXPECT_NEAR(0.89f, face->tint().r, 0.01f);
    Frames(2, 0.05f);
    EXPECT_NEAR(0.78f, face->tint().r, 1e-4f);
    // The tint darkens the blue face; it does not paint it grey.
    EXPECT_EQ(blue, face->color());
    face->Refresh({-1e6f, -1e6f, 1e6f, 1e6f}, 1);
    ASSERT_FALSE(face->vertices().empty());
    EXPECT_EQ(UiMesh::Pack(blue * face->tint()), face->vertices().front().color);
    // Switched off and on again, it shows its state at once.
    button->SetInteractable(false);
    face->gameObject().SetActive(false);
    face->gameObject().SetActive(true);
    EXPECT_EQ(Color(0.78f, 0.78f, 0.78f, 0.5f), face->tint());
    Time::SetTimeScale(1);
}

TEST_F(WidgetTest, ASpriteSwapShowsItsStatesOverTheSpriteTheGameSets) {
    Ref<Image> face = Box("Button", {200, 100})->gameObject().AddComponent<Image>();
    face->SetSprite("gold");
    Ref<Button> button = face->gameObject().AddComponent<Button>();
    JsonSerializer::Overwrite(Json::Parse(R"({"transition": "SpriteSwap", "disabledSprite": "grey"})"), *button);
    button->SetInteractable(false);
    EXPECT_EQ("grey", face->overrideSprite());
    // A record turns its button green while it cannot be pressed; enabled again, the green stays.
    face->SetSprite("green");
    button->SetInteractable(true);
    EXPECT_EQ("", face->overrideSprite());
    EXPECT_EQ("green", face->sprite());
}

TEST_F(WidgetTest, ASliderTakesItsValueFromThePointerAlongItsDirection) {
    Ref<RectTransform> area = Box("Slider", {400, 40});
    area->gameObject().AddComponent<Image>();
    Ref<RectTransform> fill = Box("Fill", {0, 0}, &area->gameObject());
    Ref<RectTransform> handle = Box("Handle", {20, 40}, &area->gameObject());
    Ref<Slider> slider = area->gameObject().AddComponent<Slider>();
    slider->SetFillRect(fill);
    slider->SetHandleRect(handle);
    slider->SetRange(0, 10);
    slider->SetWholeNumbers(true);
    float reported = -1;
    slider->onValueChanged.Add(this, [&reported](float v) { reported = v; });
    // A quarter of the way from the left: 100 units, 50 pixels, left of the centre's 270.
    Tap({270 - 50, 480});
    EXPECT_EQ(2, slider->value());  // 2.5 rounds to even
    EXPECT_EQ(2, reported);
    EXPECT_NEAR(fill->size().x, 80, 1e-3f);
    slider->SetDirection(SliderDirection::RightToLeft);
    Tap({270 - 50, 480});
    EXPECT_EQ(8, slider->value());
    EXPECT_NEAR(fill->WorldBounds().xMin(), 270 - 100 + 40, 1e-3f);
    slider->SetValue(42);
    EXPECT_EQ(10, slider->value());
}

}  // namespace
}  // namespace Engine

#include "engine/input/InputSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace Engine {
namespace {

TEST_F(WidgetTest, AnInputFieldTypesReplacesItsSelectionFiltersAndSubmits) {
    Ref<RectTransform> box = Box("Name", {600, 90});
    box->gameObject().AddComponent<Image>();
    Ref<Text> shown = Box("Text", {560, 80}, &box->gameObject())->gameObject().AddComponent<Text>();
    Ref<InputField> field = box->gameObject().AddComponent<InputField>();
    field->SetTextComponent(shown);
    field->SetText("Nolan");
    std::vector<std::string> changes, submitted;
    field->onValueChanged.Add(this, [&changes](const std::string& t) { changes.push_back(t); });
    field->onSubmit.Add(this, [&submitted](const std::string& t) { submitted.push_back(t); });

    Tap({270, 480});
    ASSERT_TRUE(field->isFocused());
    using K = TextEdit::Kind;
    // The first key replaces the whole text; UTF-8 goes in whole and comes out whole.
    const TextEdit typing[] = {{K::Insert, "Кара"}, {K::Backspace, ""}, {K::Insert, "ä"}};
    field->Type(typing);
    EXPECT_EQ("Карä", field->text());
    EXPECT_EQ("Карä", shown->text());
    EXPECT_EQ("Карä", changes.back());
    field->Submit();
    EXPECT_EQ(std::vector<std::string>{"Карä"}, submitted);

    // A pin keeps digits only, up to its limit, and shows dots.
    field->SetContentType(ContentType::Pin);
    field->SetCharacterLimit(4);
    field->SetText("");
    const TextEdit pin[] = {{K::Insert, "12a3"}, {K::Insert, "456"}};
    field->Type(pin);
    EXPECT_EQ("1234", field->text());
    EXPECT_EQ("\u2022\u2022\u2022\u2022", shown->text());

    // Tapping elsewhere ends the editing.
    Tap({10, 10});
    EXPECT_FALSE(field->isFocused());

    // So does the back key, which then goes no further: the screen behind does not go back as well.
    Tap({270, 480});
    ASSERT_TRUE(field->isFocused());
    InputSystem::Install();
    InputSystem::Inject(InputEvent::ForKey(InputEvent::Kind::KeyDown, Key::Back));
    InputSystem::Update();
    ASSERT_TRUE(InputSystem::backPressed());
    events->Process({});
    EXPECT_FALSE(field->isFocused());
    EXPECT_FALSE(InputSystem::backPressed());
    EXPECT_EQ("1234", field->text());
    InputSystem::Uninstall();
}

}  // namespace
}  // namespace Engine
