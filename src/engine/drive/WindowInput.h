#pragma once
#include <string>
#include <vector>

#include "engine/drive/DriveScreen.h"

namespace Engine {

class Application;

/// The driver's fingers and keys on a real window: each goes to the X server as a person's mouse and keyboard
/// would (xdotool, through XTEST), so the game reads it from its window like any other input.
class WindowInput : public DriveInput {
public:
    /// Lets the input system read the window, and the driver's screen use these.
    static void Install(Application& app);

    explicit WindowInput(Application& app) : m_App(app) {}
    void Press(Vector2 pixel) override;
    void Move(Vector2 pixel) override;
    void Release(Vector2 pixel) override;
    void Back() override;
    void Type(const std::string& text) override;

private:
    /// A drawable pixel (y up from the bottom) as the display's "X Y" for xdotool.
    std::vector<std::string> At(Vector2 pixel) const;
    /// Runs xdotool with these words, no shell between; throws `DriveFailure` when it fails.
    static void Send(std::vector<std::string> words);

    Application& m_App;
};

}  // namespace Engine
