#include "game/menu/settings/SettingRecordGui.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/gui/GuiFixture.h"
#include "game/menu/settings/SettingValueData.h"

namespace KelvoTests {

using namespace Kelvo;

/// A menu settings row with its parts, as its prefab binds them.
class SettingRecordGuiTest : public FrameworkTests::GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        auto object = Engine::GameObject::Create("Row");
        row = object->AddComponent<SettingRecordGui>();
        row->Construct({localization->module});
        background = object->AddComponent<Engine::Image>();
        Bind("m_Background", background);
        Bind("m_Title", Part("Title")->AddComponent<Engine::Text>());
        sliderPart = Part("Slider");
        slider = sliderPart->AddComponent<Engine::Slider>();
        Bind("m_SliderPart", sliderPart);
        Bind("m_Slider", slider);
        handle = Part("Handle")->AddComponent<Engine::Image>();
        Bind("m_SliderHandle", handle);
        switchPart = Part("Switch");
        button = switchPart->AddComponent<Engine::Button>();
        Bind("m_OnOffPart", switchPart);
        Bind("m_OnOffButton", button);
        lockPart = Part("Lock");
        vipText = lockPart->AddComponent<Engine::Text>();
        Bind("m_LockPart", lockPart);
        Bind("m_VipLevelText", vipText);
    }
    Engine::Ref<Engine::GameObject> Part(const char* name) {
        auto part = Engine::GameObject::Create(name);
        part->transform().SetParent(&row->transform(), false);
        return part;
    }
    template <class V>
    void Bind(const char* field, V value) {
        const auto* info = Engine::TypeOf<SettingRecordGui>().FindField(field);
        ASSERT_TRUE(info) << field;
        *static_cast<V*>(info->address(row.get())) = std::move(value);
    }

    Engine::Ref<SettingRecordGui> row;
    Engine::Ref<Engine::Image> background, handle;
    Engine::Ref<Engine::GameObject> sliderPart, switchPart, lockPart;
    Engine::Ref<Engine::Slider> slider;
    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::Text> vipText;
};

TEST_F(SettingRecordGuiTest, ASwitchBelowItsVipLevelShowsTheLevelAndTakesNoTap) {
    bool value = false;
    auto open = Engine::New<SettingValueDataBool>(
        nullptr, "ID_AutoAbility", [&](bool on) { value = on; }, [&] { return value; }, "ID_On", "ID_Off", true, -1);
    row->Initialize(open);
    EXPECT_FALSE(lockPart->activeSelf());
    row->OnSwitchClicked();
    EXPECT_TRUE(value);

    // Without a VIP manager the player reads as level 0.
    auto locked = Engine::New<SettingValueDataBool>(
        nullptr, "ID_AutoReload", [&](bool on) { value = on; }, [&] { return value; }, "ID_On", "ID_Off", true, 4);
    row->Initialize(locked);
    EXPECT_TRUE(row->locked());
    EXPECT_TRUE(lockPart->activeSelf());
    EXPECT_EQ(vipText->text(), "VIP 4");
    EXPECT_FALSE(button->interactable());
    row->OnSwitchClicked();
    EXPECT_TRUE(value) << "unchanged";

    // A pooled row that serves an open setting next takes taps again.
    row->Initialize(open);
    EXPECT_FALSE(lockPart->activeSelf());
    EXPECT_TRUE(button->interactable());
}

TEST_F(SettingRecordGuiTest, AHeaderIsACaptionWithoutPanelOrControlAndAVolumeAtZeroLooksOff) {
    row->Initialize(Engine::New<SettingValueDataHeader>(nullptr, "ID_AutoplaySettings", -1));
    EXPECT_FALSE(background->enabled());
    EXPECT_FALSE(sliderPart->activeSelf());
    EXPECT_FALSE(switchPart->activeSelf());
    float volume = 0.25f;
    row->Initialize(Engine::New<SettingValueDataFloat>(
        nullptr, "ID_Music", [&](float v) { volume = v; }, [&] { return volume; }, true, -1));
    EXPECT_TRUE(background->enabled());
    EXPECT_TRUE(sliderPart->activeSelf());
    EXPECT_FLOAT_EQ(slider->value(), 0.25f);
    EXPECT_FLOAT_EQ(handle->color().r, 1);
    // Dragged to zero, the volume is written and its handle dims as an off switch does.
    slider->SetValue(0);
    EXPECT_FLOAT_EQ(volume, 0);
    EXPECT_LT(handle->color().r, 1);
}

}  // namespace KelvoTests
