/*
 * Checks that a pause screen settings row turns a choice setting into one button per value, and
 * that it marks the chosen one, passes taps on and honours a lock. The fixture binds a pool, a
 * localization module and the player input to a container and makes the row's prefab through it.
 * Choice links a setting to the fixture's `chosen` field, so a test can read there what a tap
 * wrote. A row is filled with Initialize and emptied with BeforeHide before it is filled again.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "../enemies/EnemyFixture.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ContentIndex.h"
#include "engine/inject/Container.h"
#include "engine/platform/TestFolder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ResourceIndex.h"
#include "engine/scene/SceneFile.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "game/menu/settings/SettingValueData.h"
#include "game/mission/hud/screens/PauseSettingButtonRecordGui.h"
#include "game/mission/hud/screens/PauseSettingRecordGui.h"
#include "game/mission/player/input/ButtonInGame.h"
#include "game/mission/player/input/PlayerInput.h"
#include "game/mission/runtime/KelvoPool.h"

namespace HudTests {
using namespace MissionTests;
namespace {

/// The authored settings row, made through a container with the mission's pool as the pause screen makes it.
class PauseSettingRowTest : public EnemyTest {
protected:
    void SetUp() override {
        EnemyTest::SetUp();
        UseShippedContent(data.path() / "cache");
        container = New<Engine::Container>();
        auto pools = Engine::GameObject::Create("Pools");
        pool = pools->AddComponent<KelvoPool>();
        // The pool gets the container before it is bound and before the row, which takes its
        // buttons from the pool, is made.
        pool->Construct({}, container);
        container->Bind(pool);
        container->Bind(New<Tarnwick::Core::LocalizationModule>());
        container->Bind(pools->AddComponent<PlayerInput>());
        auto made = container->Instantiate(*Engine::SceneFile::Prefab("prefabs/hud/pause_setting_row"), nullptr);
        // Switched on explicitly, whatever state the prefab was saved in.
        made->SetActive(true);
        row = made->GetComponent<PauseSettingRecordGui>();
    }
    void TearDown() override {
        EnemyTest::TearDown();
        Engine::Assets::ResetForTests();
    }
    /// A choice among the given values, chosen as `chosen` says and recording what the row writes.
    Ref<SettingValueDataInt> Choice(std::vector<std::string> ids, int32_t requiredVip = -1) {
        // The first function writes the choice, the second reads it back. Both capture the
        // fixture, so a setting must not outlive the test. With requiredVip at -1 the choice is
        // never locked.
        return New<SettingValueDataInt>(
            nullptr, "ID_Quality", [this](int32_t value) { chosen = value; }, [this] { return chosen; }, std::move(ids),
            requiredVip);
    }
    static float HighlightAlpha(const SettingButtonView& button) {
        return button.transform().Find("Highlight")->gameObject().GetComponent<Engine::Image>()->alpha();
    }
    static const Engine::Text& Title(const SettingButtonView& button) {
        return *button.transform().Find("Title")->gameObject().GetComponent<Engine::Text>();
    }

    Engine::Testing::TestFolder data{"pause-setting-row"};
    Ref<Engine::Container> container;
    Ref<KelvoPool> pool;
    Ref<PauseSettingRecordGui> row;
    // Starts on the middle one of three values, so that a row which merely lit its first button
    // would fail.
    int32_t chosen = 1;
};

TEST_F(PauseSettingRowTest, AChoiceSplitsTheRowHighlightsTheChosenValueAndATapChoosesAnother) {
    ASSERT_TRUE(row);
    row->Initialize(Choice({"Low", "Medium", "High"}));
    // Refers to the row's own list, so it holds buttons only until BeforeHide; the later checks
    // ask the row again.
    const auto& buttons = row->valueButtons();
    ASSERT_EQ(buttons.size(), 3u);
    for (size_t i = 0; i < buttons.size(); ++i) {
        const auto rect = Engine::RectTransform::Of(buttons[i]->gameObject());
        // Three values share the width evenly: button 1 reaches from 1/3 to 2/3.
        EXPECT_NEAR(rect->anchorMin().x, static_cast<float>(i) / 3, 1e-6f) << i;
        EXPECT_NEAR(rect->anchorMax().x, static_cast<float>(i + 1) / 3, 1e-6f) << i;
        EXPECT_EQ(Title(*buttons[i]).text(), (std::vector<std::string>{"Low", "Medium", "High"})[i]);
        EXPECT_FLOAT_EQ(HighlightAlpha(*buttons[i]), i == 1 ? 1.0f : 0.0f) << i;
        EXPECT_FLOAT_EQ(Title(*buttons[i]).alpha(), i == 1 ? 1.0f : 0.5f) << i;
    }

    // Calls the click handler directly, without going through touch input.
    buttons[2]->OnButtonClicked();
    EXPECT_EQ(chosen, 2);
    // The highlights change over several frames, so the new state is read once they have settled.
    Frames(20);
    EXPECT_FLOAT_EQ(HighlightAlpha(*buttons[2]), 1) << "the new choice lights up";
    EXPECT_FLOAT_EQ(HighlightAlpha(*buttons[1]), 0) << "the old one goes dark";
    EXPECT_FLOAT_EQ(Title(*buttons[1]).alpha(), 0.5f);

    // Hiding gives the buttons back; the next choice row gets as many as it has values.
    row->BeforeHide();
    EXPECT_TRUE(row->valueButtons().empty());
    row->Initialize(Choice({"Off", "On"}));
    ASSERT_EQ(row->valueButtons().size(), 2u);
    // With two values the second button starts at 1/2. A leftover third button would have put it
    // at 1/3.
    EXPECT_NEAR(Engine::RectTransform::Of(row->valueButtons()[1]->gameObject())->anchorMin().x, 0.5f, 1e-6f);
}

TEST_F(PauseSettingRowTest, ALockedChoicesButtonsTakeNoTapsAndAnUnlockedOnesDo) {
    ASSERT_TRUE(row);
    // The choice asks for VIP 5, which the test has not provided. The row still shows both values,
    // but their ButtonInGame components are disabled.
    row->Initialize(Choice({"x1", "x2"}, 5));
    ASSERT_EQ(row->valueButtons().size(), 2u);
    for (const auto& button : row->valueButtons())
        EXPECT_FALSE(button->transform().gameObject().GetComponent<ButtonInGame>()->enabled());
    row->BeforeHide();
    // The buttons went back to the pool disabled, so a row that rents them again has to enable
    // them.
    row->Initialize(Choice({"x1", "x2"}, -1));
    for (const auto& button : row->valueButtons())
        EXPECT_TRUE(button->transform().gameObject().GetComponent<ButtonInGame>()->enabled()) << "never locked";
}

}  // namespace
}  // namespace HudTests
