#pragma once
#include "engine/drive/DriveScreen.h"

namespace Engine {

/// The driver's fingers and keys: each goes into the input system as the next frame's event, while the real
/// mouse and keyboard are ignored, so a stray hand does not play along.
class InjectedInput : public DriveInput {
public:
    /// Makes the input system take only scripted events, and the driver's screen use these.
    static void Install();

    void Press(Vector2 pixel) override;
    void Move(Vector2 pixel) override;
    void Release(Vector2 pixel) override;
    void Back() override;
    void Type(const std::string& text) override;
};

}  // namespace Engine
