/*
 * Opens an SDL window with a GLES 3 context, presents its frames and reads them back. `Open`
 * starts the video driver, sets the context attributes, creates the window, and then either makes
 * a context or takes over the previous window's. The Window owns both until `HandOverContext`
 * empties m_Context. An offscreen window draws into a framebuffer of its own, which `CheckSize`
 * rebuilds on a size change before it raises `Resized`.
 */
#include "engine/platform/Window.h"

#include "engine/core/Log.h"
#include "engine/platform/GraphicsDriverAllocations.h"
#include "engine/render/GlContext.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <utility>

namespace Engine {

namespace {

bool StartVideo(bool offscreen) {
    // SDL reads the hint when the video subsystem starts, so it must be set before that; if video
    // already runs, the current driver stays.
    if (offscreen) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_WasInit(SDL_INIT_VIDEO)) return true;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return true;
    Log::Error("#Window# no video driver: {}", SDL_GetError());
    return false;
}

// SDL applies these attributes to windows and contexts created afterwards, so this has to run
// before SDL_CreateWindow.
void AskForGles3() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
}

}  // namespace

Ref<Window> Window::Open(const WindowSettings& settings, Ref<Window> previous) {
    // Lives until `Open` returns, so it covers the driver's allocations from starting video to the
    // last GL call here.
    GraphicsDriverAllocations driver;
    if (!StartVideo(settings.offscreen)) return {};
    AskForGles3();
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.resizable) flags |= SDL_WINDOW_RESIZABLE;
    SDL_Window* window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          std::max(settings.width, 1), std::max(settings.height, 1), flags);
    if (!window) {
        Log::Error("#Window# could not open a window: {}", SDL_GetError());
        return {};
    }
    SDL_GLContext context = previous ? previous->HandOverContext() : SDL_GL_CreateContext(window);
    // A context fresh from SDL_GL_CreateContext is already current on the new window; one handed
    // over was current on the old window and has to be moved.
    if (previous && SDL_GL_MakeCurrent(window, context) != 0) {
        Log::Error("#Window# the new window cannot take the old one's context: {}", SDL_GetError());
        // The old window has given up the context, so nobody else would delete it. The null then
        // leads into the failure path below.
        GlContext::Closing(context);
        SDL_GL_DeleteContext(context);
        context = nullptr;
    }
    if (!context) {
        Log::Error("#Window# no GLES 3 context: {}", SDL_GetError());
        SDL_DestroyWindow(window);
        return {};
    }
    Ref<Window> result(new Window(window, context, settings.offscreen));
    // The swap interval belongs to the current context, so it is set once the context is bound to
    // this window.
    result->SetVsync(settings.vsync);
    Log::Info("#Window# {} on {}", reinterpret_cast<const char*>(glGetString(GL_VERSION)),
              reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    return result;
}

Window::Window(SDL_Window* window, void* context, bool offscreen)
    : m_Window(window), m_Context(context), m_Offscreen(offscreen) {
    m_LastSize = DrawableSize();
    // Makes GL objects, so the constructor needs the context to be current already, as `Open` sees
    // to.
    if (m_Offscreen) SizeOffscreenFramebuffer();
    SDL_AddEventWatch(&Window::WatchEvents, this);
}

// SDL calls a watch as the event arrives, before the queue is polled, so `Exposed` can be raised
// while the main loop is not reading events. SDL ignores a watch's return value.
int Window::WatchEvents(void* window, SDL_Event* event) {
    auto* self = static_cast<Window*>(window);
    // A watch sees the events of all windows, and during a handover two may exist.
    if (event->type != SDL_WINDOWEVENT || event->window.windowID != self->Id()) return 0;
    const Uint8 kind = event->window.event;
    if (kind == SDL_WINDOWEVENT_EXPOSED || kind == SDL_WINDOWEVENT_SHOWN || kind == SDL_WINDOWEVENT_RESTORED)
        self->Exposed.Raise();
    return 0;
}

Window::~Window() {
    // The watch holds a raw pointer to this object, so it is removed before anything is torn down.
    SDL_DelEventWatch(&Window::WatchEvents, this);
    // Null when a newer window has taken the context; then just the SDL window is left to destroy.
    if (void* context = HandOverContext()) {
        GlContext::Closing(context);
        SDL_GL_DeleteContext(context);
    }
    SDL_DestroyWindow(m_Window);
}

// Makes the context current first, because the offscreen framebuffer can only be deleted in it.
// The exchange leaves m_Context null, so a second call returns null and the destructor does not
// delete a context that now belongs to another window.
void* Window::HandOverContext() {
    if (!m_Context) return nullptr;
    MakeCurrent();
    GlContext::Collect();
    ReleaseOffscreenFramebuffer();
    return std::exchange(m_Context, nullptr);
}

Vector2Int Window::DrawableSize() const {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(m_Window, &width, &height);
    return {std::max(width, 1), std::max(height, 1)};
}

Vector2Int Window::DisplaySize() const {
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(m_Window);
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0) return {0, 0};
    return {std::max(mode.w, 0), std::max(mode.h, 0)};
}

float Window::Dpi() const {
    float dpi = 0;
    int display = SDL_GetWindowDisplayIndex(m_Window);
    // Written as !(dpi > 1) so that NaN is refused along with zero and negative values.
    if (display < 0 || SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr) != 0 || !(dpi > 1)) return 300;
    return dpi;
}

Vector2Int Window::Position() const {
    Vector2Int position{0, 0};
    SDL_GetWindowPosition(m_Window, &position.x, &position.y);
    return position;
}

uint32_t Window::Id() const { return SDL_GetWindowID(m_Window); }

void Window::SetVsync(bool on) {
    // Software contexts often refuse a swap interval; that only means no vsync.
    if (SDL_GL_SetSwapInterval(on ? 1 : 0) != 0) Log::Debug("#Window# swap interval refused: {}", SDL_GetError());
}

void Window::SetSize(int width, int height) {
    SDL_SetWindowSize(m_Window, std::max(width, 1), std::max(height, 1));
    // Raises `Resized` before returning if the drawable already has its new size; if the windowing
    // system resizes later, a later `CheckSize` notices.
    CheckSize();
}

void Window::MakeCurrent() {
    SDL_GL_MakeCurrent(m_Window, m_Context);
    GlContext::Collect();
}

void Window::Present() {
    // An offscreen picture stays in the window's own framebuffer, so there is nothing to swap;
    // glFlush submits the queued commands without waiting for them.
    if (m_Offscreen)
        glFlush();
    else
        SDL_GL_SwapWindow(m_Window);
}

void Window::CheckSize() {
    Vector2Int size = DrawableSize();
    if (size == m_LastSize) return;
    // The size and the framebuffer are brought up to date before the event, so a handler can draw
    // at the new size, and a nested `CheckSize` returns at once.
    m_LastSize = size;
    if (m_Offscreen) SizeOffscreenFramebuffer();
    Resized.Raise(size);
}

void Window::SizeOffscreenFramebuffer() {
    // Frees the old buffers first, so a resize does not leak them. `Framebuffer` may give another
    // name afterwards, so callers should not keep the old one.
    ReleaseOffscreenFramebuffer();
    Vector2Int size = DrawableSize();
    glGenFramebuffers(1, &m_Framebuffer);
    glGenRenderbuffers(1, &m_ColorBuffer);
    glGenRenderbuffers(1, &m_DepthBuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, m_ColorBuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
    glBindRenderbuffer(GL_RENDERBUFFER, m_DepthBuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, m_ColorBuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, m_DepthBuffer);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        Log::Error("#Window# offscreen framebuffer of {}x{} is incomplete", size.x, size.y);
    // Leaves framebuffer 0 bound, so whoever draws next must bind `Framebuffer` again.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void Window::ReleaseOffscreenFramebuffer() {
    // Zero means there is none, as for a window on a display; the reset at the end makes a
    // repeated call harmless.
    if (!m_Framebuffer) return;
    glDeleteFramebuffers(1, &m_Framebuffer);
    glDeleteRenderbuffers(1, &m_ColorBuffer);
    glDeleteRenderbuffers(1, &m_DepthBuffer);
    m_Framebuffer = m_ColorBuffer = m_DepthBuffer = 0;
}

WindowImage Window::ReadPixels() const {
    Vector2Int size = DrawableSize();
    WindowImage image{size.x, size.y, {}};
    // GLES promises RGBA bytes for reading such a framebuffer but not RGB, so the alpha is dropped
    // in a second pass. The cast comes first so the product is computed in size_t, not int.
    std::vector<uint8_t> rgba(static_cast<size_t>(size.x) * size.y * 4);
    // The binding and the pack alignment are not restored afterwards.
    glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    image.rgb.resize(static_cast<size_t>(size.x) * size.y * 3);
    // GL's rows start at the bottom.
    for (int y = 0; y < size.y; ++y) {
        // With 960 rows, picture row 0 comes from GL row 959 and picture row 959 from GL row 0.
        const uint8_t* from = &rgba[static_cast<size_t>(size.y - 1 - y) * size.x * 4];
        uint8_t* to = &image.rgb[static_cast<size_t>(y) * size.x * 3];
        for (int x = 0; x < size.x; ++x) {
            to[x * 3 + 0] = from[x * 4 + 0];
            to[x * 3 + 1] = from[x * 4 + 1];
            to[x * 3 + 2] = from[x * 4 + 2];
        }
    }
    return image;
}

}  // namespace Engine
