#include "engine/drive/InjectedInput.h"

#include "engine/input/InputSystem.h"

namespace Engine {

void InjectedInput::Install() {
    InputSystem::UseScript(true);
    DriveScreen::SetInput(New<InjectedInput>());
}

void InjectedInput::Press(Vector2 pixel) {
    InputSystem::Inject(InputEvent::Pointer(InputEvent::Kind::PointerDown, pixel));
}

void InjectedInput::Move(Vector2 pixel) {
    InputSystem::Inject(InputEvent::Pointer(InputEvent::Kind::PointerMove, pixel));
}

void InjectedInput::Release(Vector2 pixel) {
    InputSystem::Inject(InputEvent::Pointer(InputEvent::Kind::PointerUp, pixel));
}

void InjectedInput::Back() {
    // Down and up in one frame still reads as a press of the key in that frame.
    InputSystem::Inject(InputEvent::ForKey(InputEvent::Kind::KeyDown, Key::Back));
    InputSystem::Inject(InputEvent::ForKey(InputEvent::Kind::KeyUp, Key::Back));
}

void InjectedInput::Type(const std::string& text) { InputSystem::Inject(InputEvent::Typed(text)); }

}  // namespace Engine
