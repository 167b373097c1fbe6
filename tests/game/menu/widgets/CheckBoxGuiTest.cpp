/*
 * Builds a check box by hand and shows that Initialize sets the mark silently, while a press flips
 * it and raises Clicked once.
 */
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/menu/ChromeFixture.h"
#include "game/menu/widgets/CheckBoxGui.h"

namespace MenuTests {

using Kelvo::CheckBoxGui;

TEST_F(ChromeTest, ACheckBoxSetFromCodeStaysQuietAndAPressFlipsItAndTellsOnce) {
    auto box = Engine::GameObject::Create("Box");
    // The object stays inactive until both fields are set and the listener is added, so that
    // activation finds the button and the mark in place.
    box->SetActive(false);
    auto button = box->AddComponent<Engine::Button>();
    auto mark = Engine::GameObject::Create("Mark", &box->transform());
    auto check = box->AddComponent<CheckBoxGui>();
    SetField<CheckBoxGui>(*check, "m_Button", button);
    SetField<CheckBoxGui>(*check, "m_Check", mark->AddComponent<Engine::Image>());
    int clicks = 0;
    check->Clicked.Add(this, [&] { ++clicks; });
    box->SetActive(true);
    RunFrames(1);

    check->Initialize(true);
    EXPECT_TRUE(mark->activeSelf());
    EXPECT_EQ(clicks, 0);
    button->onClick.Raise();
    EXPECT_FALSE(check->check());
    EXPECT_FALSE(mark->activeSelf());
    EXPECT_EQ(clicks, 1);
}

}  // namespace MenuTests
