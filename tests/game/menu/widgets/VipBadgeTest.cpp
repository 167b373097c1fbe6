/*
 * Checks how a VIP badge is drawn from a level: zero takes the inactive sprite, one and above the
 * active one, and the number is written either way. A table runs the default sprite pair and a
 * custom one over the same badge, then each part is left out in turn.
 */
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menu/ChromeFixture.h"
#include "game/menu/widgets/VipBadge.h"

namespace MenuTests {

using Kelvo::VipBadge;

TEST_F(ChromeTest, AVipBadgeLightsFromLevelOneAndAlwaysWritesTheLevel) {
    const VipBadge::Sprites versus{"lit", "grey"};
    const struct {
        int32_t level;
        // Held by reference, so the sprite pairs have to outlive the table.
        const VipBadge::Sprites& sprites;
        const char* sprite;
        const char* text;
    } cases[] = {
        {0, VipBadge::kMenu, VipBadge::kMenu.inactive, "0"},
        {1, VipBadge::kMenu, VipBadge::kMenu.active, "1"},
        {12, VipBadge::kMenu, VipBadge::kMenu.active, "12"},
        {0, versus, "grey", "0"},
        {3, versus, "lit", "3"},
    };
    auto badge = Engine::GameObject::Create("Badge");
    auto background = badge->AddComponent<Engine::Image>();
    auto level = Engine::GameObject::Create("Level", &badge->transform())->AddComponent<Engine::Text>();
    for (const auto& c : cases) {
        VipBadge::Show(background.get(), level.get(), c.level, c.sprites);
        EXPECT_EQ(background->sprite(), c.sprite) << c.level;
        EXPECT_EQ(level->text(), c.text) << c.level;
    }
    // A layout without a level text or a background still shows the part it has.
    VipBadge::Show(background.get(), nullptr, 0);
    EXPECT_EQ(background->sprite(), VipBadge::kMenu.inactive);
    // The text still reads "3" from the last row, so "5" can come from this call alone.
    VipBadge::Show(nullptr, level.get(), 5);
    EXPECT_EQ(level->text(), "5");
}

}  // namespace MenuTests
