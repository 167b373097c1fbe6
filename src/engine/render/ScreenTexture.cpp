/*
 * Keeps one shared window and copies its framebuffer into a new texture on request, once a frame
 * is drawn and the window's context is current.
 */
#include "engine/render/ScreenTexture.h"

#include "engine/core/Log.h"
#include "engine/platform/Window.h"
#include "engine/render/RedrawGate.h"
#include "engine/render/Texture.h"

namespace Engine {

namespace {
Ref<Window>& Source() {
    static Ref<Window> window;
    return window;
}
}  // namespace

void ScreenTexture::SetWindow(Ref<Window> window) { Source() = std::move(window); }

Ref<Texture> ScreenTexture::Read() {
    Ref<Window>& window = Source();
    if (!window) {
        Log::Error("#Render# no window to read the screen of");
        return {};
    }
    RedrawGate::Shared().EnsureDrawn();
    window->MakeCurrent();
    Ref<Texture> texture = New<Texture>();
    // A failed copy also gives an empty reference, so callers test the result.
    if (!texture->CopyFramebuffer(window->Framebuffer(), window->DrawableSize())) return {};
    return texture;
}

}  // namespace Engine
