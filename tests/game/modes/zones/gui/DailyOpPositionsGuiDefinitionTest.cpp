/*
 * Checks where a daily op sits on its page, both when the asset is looked up and when it is
 * edited. A lookup goes from element to category to index, and a gap at either step ends in a
 * built-in ladder of positions, so it still gets a look. The editing calls append to the same list
 * of categories that the lookup reads.
 */
#include "game/modes/zones/gui/DailyOpPositionsGuiDefinition.h"

#include <gtest/gtest.h>

namespace {

using Kelvo::CategoryLook;
using Kelvo::DailyOpLook;
using Kelvo::DailyOpPositionsGuiDefinition;
using Kelvo::ElementType;

TEST(DailyOpPositionsGuiDefinitionTest, ACategoryIsFoundByItsElementsValueAndWhatIsMissingFallsBackToTheLadder) {
    DailyOpPositionsGuiDefinition positions;
    positions.categories.push_back(Engine::New<CategoryLook>());  // Kinetic: nothing authored
    auto toxic = Engine::New<CategoryLook>();
    toxic->dailyOps.push_back(Engine::New<DailyOpLook>(0.1f, 0.9f));
    // The place in the vector ties a category to its element, so Toxic has to go in second, after
    // Kinetic.
    positions.categories.push_back(toxic);
    const struct {
        ElementType type;
        int32_t index;
        float x, y;
    } cases[] = {
        {ElementType::Toxic, 0, 0.1f, 0.9f},      // authored
        {ElementType::Toxic, 1, 0.66f, 0.3f},     // beyond the category's looks
        {ElementType::Kinetic, 4, 0.5f, 0.7f},    // an empty category
        {ElementType::Electric, 2, 0.33f, 0.5f},  // a category the asset lacks
        {ElementType::Electric, 7, 0.5f, 0.5f},   // beyond the ladder
    };
    for (const auto& c : cases) {
        const auto look = positions.GetDailyOpLook(c.type, c.index);
        EXPECT_FLOAT_EQ(look->positionX, c.x) << static_cast<int>(c.type) << " " << c.index;
        EXPECT_FLOAT_EQ(look->positionY, c.y) << static_cast<int>(c.type) << " " << c.index;
    }
}

TEST(DailyOpPositionsGuiDefinitionTest, AuthoringAppendsTheLadderOrACopyThatStaysOnThePage) {
    DailyOpPositionsGuiDefinition positions;
    positions.GenerateDefaultCategoryToEnd();
    ASSERT_EQ(positions.categories.size(), 1u);
    EXPECT_EQ(positions.categories[0]->dailyOps.size(), 5u);
    positions.categories[0]->dailyOps[0]->positionX = 1.4f;  // moved off the page by hand
    // Copying clamps the position: 1.4 becomes 1.0 in the copy.
    positions.CopyLastCategoryToEnd();
    ASSERT_EQ(positions.categories.size(), 2u);
    EXPECT_FLOAT_EQ(positions.categories[1]->dailyOps[0]->positionX, 1.0f);
    // The copy holds look objects of its own, so moving one of its ops leaves the source category
    // alone.
    EXPECT_NE(positions.categories[1]->dailyOps[0], positions.categories[0]->dailyOps[0]);
}

}  // namespace
