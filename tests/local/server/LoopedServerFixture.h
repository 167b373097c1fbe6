#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "LocalServerFixture.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/tasks/Task.h"

namespace Kelvo::Local {

/// The local server and the client's frame loop, which runs until what a test waits for has come; the errors
/// logged meanwhile are kept.
class LoopedServerFixture : public LocalServerFixture {
protected:
    void SetUp() override {
        Engine::Time::ResetForTests();
        LocalServerFixture::SetUp();
        m_Listener = Engine::Log::Listen([this](Engine::LogLevel level, std::string_view line) {
            if (level >= Engine::LogLevel::Error) errors.emplace_back(line);
        });
    }
    void TearDown() override {
        Engine::SceneManager::UnloadAll();
        Engine::DestroyPending();
        Engine::Log::Unlisten(m_Listener);
        LocalServerFixture::TearDown();
    }
    /// Whatever the frame loop does not poll itself.
    virtual void Poll() {}

    bool RunUntil(const std::function<bool()>& condition) {
        for (auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
             !condition() && std::chrono::steady_clock::now() < until;) {
            Poll();
            loop.Step(0.02f);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return condition();
    }
    template <class T>
    T Await(Engine::Task<T> task) {
        EXPECT_TRUE(RunUntil([&] { return task.IsDone(); }));
        return task.Result();
    }

    Engine::FrameLoop loop;
    std::vector<std::string> errors;

private:
    int m_Listener = 0;
};

}  // namespace Kelvo::Local
