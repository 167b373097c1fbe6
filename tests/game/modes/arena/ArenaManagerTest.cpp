#include "game/modes/arena/ArenaManager.h"

#include <gtest/gtest.h>

#include "game/model/records/competition/ArenaDataRaw.h"

namespace Kelvo {
namespace {

TEST(ArenaManagerTest, BetweenTwoArenasTheLastRunsArenaHasChanged) {
    auto manager = Engine::New<ArenaManager>();
    manager->data()->LoadDefinition(Engine::New<ArenaDataRaw>());
    EXPECT_FALSE(manager->arenaChanged()) << "the run's arena still runs";
    manager->data()->SetNextArenaTimeStamp(5000);
    EXPECT_TRUE(manager->arenaChanged()) << "its day ended and the next has not begun: nothing is applied to it";
}

}  // namespace
}  // namespace Kelvo
