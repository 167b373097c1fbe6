#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Window.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ResourceIndex.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/world/rendering/WorldRendering.h"

namespace Engine::Testing {

/// A clean scene per test on a virtual clock, the error lines logged meanwhile, and, for tests that draw, one
/// portrait offscreen window for the whole program.
class WorldTest : public ::testing::Test {
protected:
    void SetUp() override {
        Time::ResetForTests();
        m_Listener = Log::Listen([this](LogLevel level, std::string_view line) {
            if (level < LogLevel::Error) return;
            for (const auto& noise : ignoredErrors)
                if (line.find(noise) != std::string_view::npos) return;
            errors.emplace_back(line);
        });
        loop.UseVirtualClock(1.0f / 30);
        scene = SceneManager::Create("world test");
        SceneManager::SetActive(*scene);
    }

    void TearDown() override {
        SceneManager::UnloadAll();
        DestroyPending();
        WorldRendering::SetWindow({});
        Log::Unlisten(m_Listener);
    }

    void Frames(int count, bool draw = false) {
        for (int i = 0; i < count; ++i) loop.RunFrame(draw);
    }

    /// Draws from now on into the shared window at this size.
    Window& UseWindow(int width = 540, int height = 960) {
        static Ref<Window> window = [] {
            WindowSettings settings;
            settings.offscreen = true;
            settings.vsync = false;
            return Window::Open(settings);
        }();
        if (!window) throw std::runtime_error("no offscreen GLES 3 window");
        window->MakeCurrent();
        window->SetSize(width, height);
        WorldRendering::SetWindow(window);
        return *window;
    }

    /// Whether the build has made the art's models.
    static bool HasArt() { return ResourceIndex::Find("art/models/zombie", ".gltf").has_value(); }

    /// Where pictures for people to look at go: build/shots beside the build folders.
    static std::filesystem::path ShotsFolder() {
        std::error_code error;
        auto exe = std::filesystem::canonical("/proc/self/exe", error);
        return error ? std::filesystem::path("shots") : exe.parent_path().parent_path() / "shots";
    }

    Ref<GameObject> Make(const char* name, const Vector3& position = Vector3(0)) {
        Ref<GameObject> object = GameObject::Create(name);
        object->transform().SetPosition(position);
        return object;
    }

    FrameLoop loop;
    Ref<Scene> scene;
    std::vector<std::string> errors;
    /// Error lines that a fixture expects of every test and leaves out of `errors`.
    std::vector<std::string> ignoredErrors;

private:
    int m_Listener = 0;
};

}  // namespace Engine::Testing
