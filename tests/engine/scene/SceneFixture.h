#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace Engine {

/// A clean world per test: no scenes before, none left after, and the errors logged meanwhile.
class SceneTest : public testing::Test {
protected:
    void SetUp() override {
        Time::ResetForTests();
        m_Listener = Log::Listen([this](LogLevel level, std::string_view line) {
            if (level >= LogLevel::Error) errors.emplace_back(line);
        });
    }
    void TearDown() override {
        SceneManager::UnloadAll();
        DestroyPending();
        Log::Unlisten(m_Listener);
    }
    void Frames(int count, float step = 0.02f) {
        for (int i = 0; i < count; ++i) loop.Step(step);
    }

    FrameLoop loop;
    std::vector<std::string> errors;

private:
    int m_Listener = 0;
};

/// Writes each hook it sees into a shared journal, as "name:Hook".
struct Journal {
    std::vector<std::string> lines;
    void Write(const std::string& line) { lines.push_back(line); }
    void Clear() { lines.clear(); }
};

}  // namespace Engine
