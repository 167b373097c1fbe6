/*
 * Gives render tests a GL context, a scene to fill and a way to read the picture back. SetUp
 * restores the shared window and builds the rest anew, a test adds to the world and calls Draw,
 * and TearDown checks GL and the collected errors. A derived fixture with its own SetUp or
 * TearDown has to call these.
 */
#pragma once
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Gl.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/Renderer.h"

#include <filesystem>
#include <string>
#include <vector>

namespace Engine::Testing {

/// One offscreen window for the whole test program (a context is costly to make), a fresh renderer and world
/// for each test, and the error lines logged while it ran.
class RenderTest : public ::testing::Test {
protected:
    static Window& SharedWindow() {
        // Opened on first use and kept until the program ends. If opening fails, the null stays in
        // the static, so each later test throws too instead of trying again.
        static Ref<Window> window = [] {
            WindowSettings settings;
            settings.offscreen = true;
            settings.vsync = false;
            settings.width = 160;
            settings.height = 120;
            return Window::Open(settings);
        }();
        if (!window) throw std::runtime_error("no offscreen GLES 3 window");
        return *window;
    }

    void SetUp() override {
        window = &SharedWindow();
        window->MakeCurrent();
        // The window is shared, so a size left by an earlier test is put back before pixels are
        // read at fixed places.
        window->SetSize(160, 120);
        // The callback holds this and must be removed in TearDown, before the fixture dies. The
        // line is a view, so it is copied into a string.
        m_Listener = Log::Listen([this](LogLevel level, std::string_view line) {
            if (level >= LogLevel::Error) errors.emplace_back(line);
        });
        renderer = New<Renderer>();
        world = New<RenderWorld>();
        camera = New<Camera>();
        world->Add(camera);
    }

    void TearDown() override {
        Log::Unlisten(m_Listener);
        EXPECT_TRUE(Gl::Check("the test"));
        // The streamed message is evaluated only on failure, when errors has a front to show.
        if (!expectErrors) EXPECT_TRUE(errors.empty()) << errors.front();
    }

    // Reads the window after the final copy, so the result has the window's size even when
    // rendering ran at another scale.
    WindowImage Draw(float time = 0) {
        renderer->Render(*world, window->DrawableSize(), time, window->Framebuffer());
        return window->ReadPixels();
    }

    /// Where pictures for people to look at go: build/shots beside the build folders.
    static std::filesystem::path ShotsFolder() {
        // With the program at build/debug/tests this gives build/shots. If /proc/self/exe cannot
        // be resolved, the folder is relative to the working directory.
        std::error_code error;
        auto exe = std::filesystem::canonical("/proc/self/exe", error);
        return error ? std::filesystem::path("shots") : exe.parent_path().parent_path() / "shots";
    }

    static Ref<Material> Flat(const char* shader, Color color) {
        Ref<Material> material = New<Material>(shader);
        material->SetColor(color);
        return material;
    }

    // Pixels are packed as 0xRRGGBB, so 0xff0000 has red 255. Brightness adds the three channels
    // and runs from 0 to 765.
    static int Red(uint32_t rgb) { return static_cast<int>((rgb >> 16) & 255); }
    static int Green(uint32_t rgb) { return static_cast<int>((rgb >> 8) & 255); }
    static int Blue(uint32_t rgb) { return static_cast<int>(rgb & 255); }
    static int Brightness(uint32_t rgb) { return Red(rgb) + Green(rgb) + Blue(rgb); }

    Window* window = nullptr;
    Ref<Renderer> renderer;
    Ref<RenderWorld> world;
    Ref<Camera> camera;
    std::vector<std::string> errors;
    // Set by tests that provoke errors. They then have to check the lines themselves, since
    // TearDown no longer does.
    bool expectErrors = false;

private:
    int m_Listener = 0;
};

}  // namespace Engine::Testing
