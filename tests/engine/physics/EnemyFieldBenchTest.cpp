#include <gtest/gtest.h>

#include <cstdio>

#include "engine/physics/EnemyFieldBench.h"

namespace Engine {
namespace {

TEST(EnemyFieldBench, WalksAndHitsOnASmallField) {
    const EnemyFieldBenchResult result = RunEnemyFieldBench(20, 120);
    EXPECT_GT(result.walked, 1);
    EXPECT_GT(result.hits, 0);
    EXPECT_GT(result.frameMsP99, 0);
}

// Timing only: run with --gtest_also_run_disabled_tests, in a release build.
TEST(EnemyFieldBench, DISABLED_PrintsFrameTimes) {
    for (int enemies : {18, 200, 400}) std::printf("%s\n", RunEnemyFieldBench(enemies).ToJson().c_str());
}

}  // namespace
}  // namespace Engine
