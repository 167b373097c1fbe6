/*
 * Runs the GoogleTest suite with console logging set to the Exception level.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    Engine::Log::SetConsoleLevel(Engine::LogLevel::Exception);
    return RUN_ALL_TESTS();
}
