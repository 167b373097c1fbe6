#pragma once
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/platform/WindowImage.h"

#include <cstdint>
#include <string>

struct SDL_Window;
union SDL_Event;

namespace Engine {

struct WindowSettings {
    std::string title = "Kelvo Orvands";
    int width = 540;
    int height = 960;
    bool resizable = true;
    bool vsync = true;
    /// No display: SDL's offscreen driver with a software GLES context. For the driver and the tests.
    bool offscreen = false;
};

/// The game's one window and its GLES 3 context. Input is read elsewhere from SDL's event queue; this only
/// tells the window's id and notices when the drawable has changed size.
class Window : public Object {
public:
    /// An empty reference, with an error line, when there is no video driver or no GLES 3 context. With a
    /// `previous` window, the new one takes over its context, and every GL object made in it, and the previous
    /// window closes: a game that starts again in a new window finds the textures and programs it holds valid.
    static Ref<Window> Open(const WindowSettings& settings, Ref<Window> previous = {});
    ~Window() override;

    /// The size of the drawable in pixels; never below 1x1, so a minimised window is still safe to draw.
    Vector2Int DrawableSize() const;
    /// The size in pixels of the display the window is on; {0, 0} where the driver does not say.
    Vector2Int DisplaySize() const;
    /// Dots per inch of the display, 300 where the display does not say or says nonsense.
    float Dpi() const;
    uint32_t Id() const;
    /// Where the window's top left corner is on the display, in pixels.
    Vector2Int Position() const;
    SDL_Window* NativeHandle() const { return m_Window; }

    void SetVsync(bool on);
    void SetSize(int width, int height);
    void MakeCurrent();
    void Present();
    /// The framebuffer that stands for the window: 0 on a display; offscreen, one of the window's own that
    /// follows its size, since the offscreen driver's surface keeps the size it was made with.
    unsigned Framebuffer() const { return m_Framebuffer; }
    /// Compares the drawable size with the last one seen and raises `Resized` when it changed.
    void CheckSize();
    /// The window's framebuffer as it is now, top row first.
    WindowImage ReadPixels() const;

    Event<Vector2Int> Resized;
    /// The windowing system wants the window's picture again: it was uncovered, shown or restored.
    Event<> Exposed;

private:
    Window(SDL_Window* window, void* context, bool offscreen);
    static int WatchEvents(void* window, SDL_Event* event);
    /// Gives the context to a new window: this one keeps none and only closes.
    void* HandOverContext();
    void SizeOffscreenFramebuffer();
    void ReleaseOffscreenFramebuffer();

    SDL_Window* m_Window;
    void* m_Context;
    bool m_Offscreen;
    unsigned m_Framebuffer = 0, m_ColorBuffer = 0, m_DepthBuffer = 0;
    Vector2Int m_LastSize{0, 0};
};

}  // namespace Engine
