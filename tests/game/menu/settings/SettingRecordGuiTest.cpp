/*
 * Runs one settings row through switch, header, slider and choice data and checks what its parts
 * show and what a tap writes back. The fixture builds the row and its parts in code and stores the
 * parts in the row's fields by name, so a test starts at Initialize. The data objects read and
 * write a local variable through a getter and a setter, which shows whether a tap or drag reached
 * the setting. The same row is initialised several times in a test, so Initialize has to undo what
 * the data before it left.
 */
#include "game/menu/settings/SettingRecordGui.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/ResourceIndex.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/core/pools/GuiPool.h"
#include "framework/core/scenes/Scene.h"
#include "framework/core/scenes/SceneInstaller.h"
#include "framework/gui/GuiFixture.h"
#include "game/menu/presets/KelvoColors.h"
#include "game/menu/settings/SettingButtonRecordGui.h"
#include "game/menu/settings/SettingValueData.h"

namespace KelvoTests {

using namespace Kelvo;

/// A menu settings row with its parts, as its prefab binds them.
class SettingRecordGuiTest : public FrameworkTests::GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        // The slider handle's colours come from the game's palette.
        Engine::ResourceIndex::SetRoots({FixtureRoot().parent_path().parent_path() / "content"});
        auto object = Engine::GameObject::Create("Row");
        row = object->AddComponent<SettingRecordGui>();
        // The empty second list means no GUI pool; the test of choices calls Construct again with
        // one before it shows a choice.
        row->Construct({localization->module}, {});
        settingPart = Part("Setting");
        Bind("m_SettingPart", settingPart);
        title = Part("Title")->AddComponent<Engine::RectTransform>();
        Bind("m_Title", title->gameObject().AddComponent<Engine::Text>());
        slider = Part("Slider")->AddComponent<Engine::Slider>();
        Bind("m_Slider", slider);
        handle = Part("Handle")->AddComponent<Engine::Image>();
        Bind("m_SliderHandle", handle);
        switchPart = Part("Switch");
        button = switchPart->AddComponent<Engine::Button>();
        Bind("m_OnOffPart", switchPart);
        Bind("m_OnOffButton", button);
        onText = Part("On")->AddComponent<Engine::Text>();
        offText = Part("Off")->AddComponent<Engine::Text>();
        Bind("m_OnText", onText);
        Bind("m_OffText", offText);
        auto knobPart = Part("Knob");
        knob = knobPart->AddComponent<Engine::RectTransform>();
        knobImage = knobPart->AddComponent<Engine::Image>();
        Bind("m_OnOffSlideImage", knobImage);
        lockImage = Part("Lock")->AddComponent<Engine::Image>();
        Bind("m_LockImage", lockImage);
        vipPart = Part("Vip");
        vipText = vipPart->AddComponent<Engine::Text>();
        Bind("m_VipLabelObject", vipPart);
        Bind("m_VipLevelText", vipText);
        header = Part("Header")->AddComponent<Engine::Text>();
        Bind("m_HeaderText", header);
    }
    Engine::Ref<Engine::GameObject> Part(const char* name) {
        auto part = Engine::GameObject::Create(name);
        part->transform().SetParent(&row->transform(), false);
        return part;
    }
    // Writes a part into the field of that name through a raw address. V is deduced from the
    // argument and nothing compares it with the field's type, so the argument must have exactly
    // the declared type: a Ref to a GameObject for m_SettingPart, a Ref to a Text for m_Title. An
    // unknown name fails the test but returns from Bind alone, so SetUp carries on with that field
    // unset.
    template <class V>
    void Bind(const char* field, V value) {
        const auto* info = Engine::TypeOf<SettingRecordGui>().FindField(field);
        ASSERT_TRUE(info) << field;
        *static_cast<V*>(info->address(row.get())) = std::move(value);
    }

    Engine::Ref<SettingRecordGui> row;
    Engine::Ref<Engine::GameObject> settingPart, switchPart, vipPart;
    Engine::Ref<Engine::RectTransform> title, knob;
    Engine::Ref<Engine::Image> handle, knobImage, lockImage;
    Engine::Ref<Engine::Slider> slider;
    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::Text> onText, offText, vipText, header;
};

TEST_F(SettingRecordGuiTest, ASwitchBelowItsVipLevelShowsTheLevelAndTakesNoTap) {
    bool value = false;
    // The last argument is the VIP level the switch requires: -1 asks for none, 4 locks it for a
    // player at level 0. Both settings share value, so a tap on either shows there.
    auto open = Engine::New<SettingValueDataBool>(
        nullptr, "ID_AutoAbility", [&](bool on) { value = on; }, [&] { return value; }, "ID_On", "ID_Off", true, -1);
    row->Initialize(open);
    EXPECT_FALSE(lockImage->gameObject().activeSelf());
    EXPECT_FALSE(vipPart->activeSelf());
    row->OnOnOffClicked();
    EXPECT_TRUE(value);

    // Without a VIP manager the player reads as level 0.
    auto locked = Engine::New<SettingValueDataBool>(
        nullptr, "ID_AutoReload", [&](bool on) { value = on; }, [&] { return value; }, "ID_On", "ID_Off", true, 4);
    row->Initialize(locked);
    EXPECT_TRUE(lockImage->gameObject().activeSelf());
    EXPECT_TRUE(vipPart->activeSelf());
    EXPECT_EQ(vipText->text(), "VIP 4");
    EXPECT_FALSE(button->interactable());
    // The call bypasses the button, so an uninteractable button alone would not stop it: the row
    // itself has to refuse. value is still true from the first tap, and a tap let through would
    // turn it false.
    row->OnOnOffClicked();
    EXPECT_TRUE(value) << "unchanged";

    // A pooled row that serves an open setting next takes taps again.
    row->Initialize(open);
    EXPECT_FALSE(lockImage->gameObject().activeSelf());
    EXPECT_TRUE(button->interactable());
}

TEST_F(SettingRecordGuiTest, TheKnobSlidesToItsSideAndOnlyASwitchThatMeansOffDims) {
    // Where the knob rests and how strongly each part shows. On puts the knob at 100, off at -100.
    // With dim set, off fades the knob and the off text to 0.5 and hides the on text, while on
    // fades just the off text. Without it everything keeps alpha 1, as neither side then means
    // off.
    struct Case {
        bool dim, on;
        float x, knobAlpha, onAlpha, offAlpha;
    };
    for (const Case& c : {Case{true, true, 100, 1, 1, 0.5f}, Case{true, false, -100, 0.5f, 0, 0.5f},
                          Case{false, true, 100, 1, 1, 1}, Case{false, false, -100, 1, 1, 1}}) {
        // The data's lambdas refer to this variable, which lives for one pass, so the row must not
        // use that data after the pass ends.
        bool value = c.on;
        row->Initialize(Engine::New<SettingValueDataBool>(
            nullptr, "ID_TimeFormat", [&](bool on) { value = on; }, [&] { return value; }, "ID_On", "ID_Off", c.dim,
            -1));
        SCOPED_TRACE(testing::Message() << "dim " << c.dim << " on " << c.on);
        EXPECT_FLOAT_EQ(knob->anchoredPosition().x, c.x);
        EXPECT_FLOAT_EQ(knobImage->alpha(), c.knobAlpha);
        EXPECT_FLOAT_EQ(onText->alpha(), c.onAlpha);
        EXPECT_FLOAT_EQ(offText->alpha(), c.offAlpha);
        // The switch's title runs up to the switch.
        EXPECT_FLOAT_EQ(title->anchorMax().x, 1);
        // Anchored to the right edge of its parent, the title ends 450 units short of it.
        EXPECT_FLOAT_EQ(title->offsetMax().x, -450);
        row->BeforeHide();
    }
    // A tap slides the knob over the switch's animation time.
    bool value = false;
    row->Initialize(Engine::New<SettingValueDataBool>(
        nullptr, "ID_LowGore", [&](bool on) { value = on; }, [&] { return value; }, "ID_On", "ID_Off", true, -1));
    row->OnOnOffClicked();
    EXPECT_TRUE(value);
    // The setting changes with the tap itself; only the knob lags, still at its off position of
    // -100 until frames run.
    EXPECT_FLOAT_EQ(knob->anchoredPosition().x, -100) << "not at once";
    Frames(20);
    EXPECT_FLOAT_EQ(knob->anchoredPosition().x, 100);
    EXPECT_FLOAT_EQ(onText->alpha(), 1);
}

TEST_F(SettingRecordGuiTest, AHeaderShowsOnlyItsCaptionAndAVolumeMovedToZeroLooksOff) {
    row->Initialize(Engine::New<SettingValueDataHeader>(nullptr, "ID_AutoplaySettings", -1));
    EXPECT_FALSE(settingPart->activeSelf());
    EXPECT_TRUE(header->gameObject().activeSelf());
    EXPECT_EQ(header->text(), "AUTO-PLAY");
    // Starting at zero tells showing from changing: the row comes up with a zero volume and a
    // white handle, and greys it only when the slider is moved to zero.
    float volume = 0;
    row->Initialize(Engine::New<SettingValueDataFloat>(
        nullptr, "ID_Music", [&](float v) { volume = v; }, [&] { return volume; }, true, -1));
    EXPECT_TRUE(settingPart->activeSelf());
    EXPECT_FALSE(header->gameObject().activeSelf());
    EXPECT_TRUE(slider->gameObject().activeSelf());
    EXPECT_FALSE(switchPart->activeSelf());
    EXPECT_FLOAT_EQ(title->anchorMax().x, 0);
    EXPECT_FLOAT_EQ(title->sizeDelta().x, 330);
    EXPECT_FLOAT_EQ(handle->color().r, 1) << "showing does not colour the handle";
    // Dragged to zero, the volume is written and its handle greys; above zero it is white again.
    slider->SetValue(0.5f);
    // This write makes the later zero count: volume began at 0, so without it a zero that was
    // never written would pass.
    EXPECT_FLOAT_EQ(volume, 0.5f);
    slider->SetValue(0);
    EXPECT_FLOAT_EQ(volume, 0);
    EXPECT_EQ(handle->color(), KelvoColors::graySliderHandler());
    slider->SetValue(0.3f);
    EXPECT_FLOAT_EQ(handle->color().r, 1);
}

/// The menu's value buttons come from the scene's UI pool, one per value, and a locked choice takes no press.
TEST_F(SettingRecordGuiTest, AChoiceRentsAValueButtonPerValueFromTheMenusPoolAndGivesThemBack) {
    Engine::Ref<Engine::Scene> engineScene = Engine::SceneManager::Create("Settings Pool");
    Engine::SceneManager::SetActive(*engineScene);
    auto poolRoot = Engine::GameObject::Create("Scene Root");
    poolRoot->SetActive(false);
    auto scene = poolRoot->AddComponent<Tarnwick::Core::Scene>();
    poolRoot->AddComponent<Tarnwick::Core::SceneInstaller>()->InstallBindings(*engineScene, *engineScene->container());
    Engine::Ref<Engine::GameObject> buttonTemplate(new Engine::GameObject("Value"));
    buttonTemplate->AddComponent<Engine::RectTransform>();
    auto value = buttonTemplate->AddComponent<SettingButtonRecordGui>();
    *static_cast<Engine::Ref<Engine::Button>*>(
        Engine::TypeOf<SettingButtonRecordGui>().FindField("m_Button")->At(value.get())) =
        buttonTemplate->AddComponent<Engine::Button>();
    auto pool = poolRoot->AddComponent<Tarnwick::Core::GuiPool>();
    pool->pools = {Engine::New<Tarnwick::Core::BasicGuiPool>(value.As<Engine::Component>())};
    pool->Construct(scene);
    // Replaces the empty pool list given in SetUp; the row rents its value buttons from here, so
    // this comes before the first choice is shown.
    row->Construct({localization->module}, {pool});
    auto values = Part("Values");
    Bind("m_ValuesPart", values);

    int32_t chosen = 0;
    const auto choice = [&](int32_t requiredVip) {
        return Engine::New<SettingValueDataInt>(
            nullptr, "ID_Quality", [&](int32_t index) { chosen = index; }, [&] { return chosen; },
            std::vector<std::string>{"Low", "High"}, requiredVip);
    };
    row->Initialize(choice(-1));
    ASSERT_EQ(row->valueButtons().size(), 2u);
    EXPECT_TRUE(values->activeSelf());
    EXPECT_FALSE(switchPart->activeSelf());
    EXPECT_EQ(&row->valueButtons()[1]->transform().parent()->gameObject(), values.get());
    row->valueButtons()[1]->OnButtonClicked();
    EXPECT_EQ(chosen, 1);
    // Shown again, the row keeps its buttons rather than renting a second set.
    row->Initialize(choice(-1));
    EXPECT_EQ(row->valueButtons().size(), 2u);

    // Hiding gives the rented buttons back and empties the list, so the locked choice next rents
    // again rather than keeping the open one's.
    row->BeforeHide();
    EXPECT_TRUE(row->valueButtons().empty());
    row->Initialize(choice(3));
    ASSERT_EQ(row->valueButtons().size(), 2u);
    // The loop variable hides the fixture's button, which belongs to the switch.
    for (const auto& button : row->valueButtons())
        EXPECT_FALSE(button->gameObject().GetComponent<Engine::Button>()->interactable());
    row->BeforeHide();
}

}  // namespace KelvoTests
