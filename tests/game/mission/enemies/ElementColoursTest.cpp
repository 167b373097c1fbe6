#include <gtest/gtest.h>

#include "game/mission/enemies/ElementColours.h"

namespace ElementColoursTests {
using namespace Kelvo;

// The content check fails on each element that the colours file leaves out.
TEST(ElementColoursTest, AnElementTheFileLeavesOutIsMissingAndHasNoColour) {
    ElementColours partial;
    partial.colours[ElementType::Toxic].color = {0, 1, 0, 1};
    partial.colours[ElementType::None].color = {1, 1, 1, 1};
    EXPECT_EQ(partial.Missing(),
              (std::vector{ElementType::Kinetic, ElementType::Magnetic, ElementType::Nuclear, ElementType::Electric}));
    EXPECT_FALSE(partial.Find(ElementType::Nuclear));
    EXPECT_EQ(partial.Find(ElementType::Toxic)->g, 1);
}

}  // namespace ElementColoursTests
