/*
 * Turns the driver's pointer and key actions into runs of xdotool. The pointer methods have At map
 * a drawable pixel to display coordinates, then append a button action, so a single run both moves
 * and clicks. Send blocks until the process has ended, which keeps successive actions in order.
 */
#include "engine/drive/WindowInput.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cmath>

#include "engine/app/Application.h"
#include "engine/drive/DriveSteps.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Window.h"

extern char** environ;

namespace Engine {

void WindowInput::Install(Application& app) {
    InputSystem::UseScript(false);
    DriveScreen::SetInput(New<WindowInput>(app));
}

std::vector<std::string> WindowInput::At(Vector2 pixel) const {
    const Window& window = m_App.window();
    const Vector2Int corner = window.Position();
    const Vector2Int size = window.DrawableSize();
    const long x = corner.x + std::lround(pixel.x);
    // The display counts y downwards: with the window's corner at y 100 and a height of 960, pixel
    // y 200 becomes 100 + 760 = 860.
    const long y = corner.y + std::lround(static_cast<float>(size.y) - pixel.y);
    return {"mousemove", std::to_string(x), std::to_string(y)};
}

void WindowInput::Send(std::vector<std::string> words) {
    words.insert(words.begin(), "xdotool");
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    // The pointers lead into the strings of `words`, which must stay unchanged until the spawn.
    argv.push_back(nullptr);
    pid_t child = 0;
    int status = 0;
    if (posix_spawnp(&child, "xdotool", nullptr, nullptr, argv.data(), environ) != 0 ||
        waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw DriveFailure("xdotool could not reach the window (" + words[1] + ")");
    }
}

void WindowInput::Press(Vector2 pixel) {
    auto words = At(pixel);
    words.insert(words.end(), {"mousedown", "1"});
    Send(std::move(words));
}

void WindowInput::Move(Vector2 pixel) { Send(At(pixel)); }

void WindowInput::Release(Vector2 pixel) {
    auto words = At(pixel);
    words.insert(words.end(), {"mouseup", "1"});
    Send(std::move(words));
}

void WindowInput::Back() { Send({"key", "--clearmodifiers", "Escape"}); }

// The "--" ends the options, so text that begins with a dash is typed.
void WindowInput::Type(const std::string& text) { Send({"type", "--delay", "20", "--", text}); }

}  // namespace Engine
