#include "game/modes/titans/gui/UnknownTitanLook.h"

#include <gtest/gtest.h>

#include "../../../menu/ChromeFixture.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace UnknownTitanLookTests {

using Engine::Ref;

class UnknownTitanLookTest : public MenuTests::ChromeTest {};

// The search loops while it is shown; once hidden it stops, and the arrows it swept stand where the layout put
// them, so that a pooled record shown again starts its sweep from there and not from wherever the last one ended.
TEST_F(UnknownTitanLookTest, HidingStopsTheSearchAndPutsTheArrowsBack) {
    auto root = Engine::GameObject::Create("Unknown");
    root->SetActive(false);
    root->AddComponent<Engine::RectTransform>();
    auto look = root->AddComponent<Kelvo::UnknownTitanLook>();
    const auto arrow = [&root](const char* name, float x) {
        auto rect = Engine::GameObject::Create(name, &root->transform())->AddComponent<Engine::RectTransform>();
        rect->SetAnchoredPosition({x, 4});
        return rect;
    };
    const std::vector<Ref<Engine::RectTransform>> left{arrow("Left 0", -90), arrow("Left 1", -110)};
    const std::vector<Ref<Engine::RectTransform>> right{arrow("Right 0", 90)};
    SetField(*look, "m_LeftArrows", left);
    SetField(*look, "m_RightArrows", right);
    SetField(*look, "m_CenterImage",
             Engine::GameObject::Create("Silhouette", &root->transform())->AddComponent<Engine::Image>());
    root->SetActive(true);
    EXPECT_TRUE(look->animating());
    for (const auto& rect : {left[0], left[1], right[0]}) rect->SetAnchoredPosition({0, 0});
    root->SetActive(false);
    EXPECT_FALSE(look->animating());
    EXPECT_EQ(left[0]->anchoredPosition(), Engine::Vector2(-90, 4));
    EXPECT_EQ(left[1]->anchoredPosition(), Engine::Vector2(-110, 4));
    EXPECT_EQ(right[0]->anchoredPosition(), Engine::Vector2(90, 4));
    root->SetActive(true);
    EXPECT_TRUE(look->animating());
}

}  // namespace UnknownTitanLookTests
