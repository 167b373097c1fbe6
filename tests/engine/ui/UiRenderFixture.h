/*
 * Gives canvas tests a real GL frame to draw into and read back. The window is opened on first use
 * and shared, while the atlases are loaded and a renderer is made anew in each SetUp. A test hangs
 * sprites under the inherited canvas, calls Draw and looks at the returned pixels or at the
 * counters in UiStats.
 */
#pragma once
#include <filesystem>

#include "UiFixture.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ContentIndex.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/platform/Window.h"
#include "engine/render/Gl.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTextures.h"

namespace Engine {

/// A canvas test that draws: one offscreen window for the program, the build's generated atlases, and a
/// canvas renderer per test.
class UiRenderTest : public UiTest {
protected:
    static Window& SharedWindow() {
        // The initialiser runs once per program, so a failed open is remembered: each later call
        // finds the same empty Ref and throws again without another attempt.
        static Ref<Window> window = [] {
            WindowSettings settings;
            settings.offscreen = true;
            settings.vsync = false;
            settings.width = 540;
            settings.height = 960;
            return Window::Open(settings);
        }();
        if (!window) throw std::runtime_error("no offscreen GLES 3 window");
        return *window;
    }

    static std::filesystem::path BuildFolder() { return std::filesystem::canonical("/proc/self/exe").parent_path(); }

    void SetUp() override {
        UiTest::SetUp();
        window = &SharedWindow();
        window->MakeCurrent();
        // The window outlives a test, so a size set by an earlier one would otherwise carry over.
        window->SetSize(540, 960);
        Assets::Initialize({{BuildFolder() / "content"}, {}, {}});
        SpriteAtlases::Load(Assets::content());
        renderer = New<CanvasRenderer>();
    }

    void TearDown() override {
        // The renderer and the textures go first, so that the GL check after them also covers
        // errors raised by their release.
        renderer = {};
        UiTextures::Clear();
        EXPECT_TRUE(Gl::Check("the test"));
        UiTest::TearDown();
    }

    /// Clears to the menus' night blue, draws the canvases and counts this frame only.
    WindowImage Draw() {
        window->CheckSize();
        glBindFramebuffer(GL_FRAMEBUFFER, window->Framebuffer());
        const Vector2Int size = window->DrawableSize();
        glViewport(0, 0, size.x, size.y);
        glClearColor(0.02f, 0.05f, 0.13f, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        UiStats::Reset();
        renderer->Render(size, window->Framebuffer());
        return window->ReadPixels();
    }

    Ref<Image> Sprite(const char* sprite, Vector2 size, GameObject* parent = nullptr) {
        Ref<RectTransform> rect = Box(sprite, size, parent);
        Ref<Image> image = rect->gameObject().AddComponent<Image>();
        image->SetSprite(sprite);
        return image;
    }

    static std::filesystem::path ShotsFolder() { return BuildFolder().parent_path() / "shots"; }

    Window* window = nullptr;
    Ref<CanvasRenderer> renderer;
};

}  // namespace Engine
