#include "local/phone/keyboard/PhoneKeyboardPanel.h"

#include "engine/input/InputSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace Kelvo::Local {

using Tarnwick::Core::KeyboardStatus;

KELVO_REGISTER(PhoneKeyboardPanel);

void PhoneKeyboardPanel::Describe(Engine::Type<PhoneKeyboardPanel>& type) {
    type.Name("Kelvo::Local::PhoneKeyboardPanel")
        .Base<Engine::Component>()
        .Field("field", &PhoneKeyboardPanel::m_Field)
        .Field("done", &PhoneKeyboardPanel::m_Done)
        .Field("outside", &PhoneKeyboardPanel::m_Outside);
}

void PhoneKeyboardPanel::Awake() {
    m_Field->onSubmit.Add(this, [this](const std::string&) { End(KeyboardStatus::Done); });
    m_Done->onClick.Add(this, [this] { End(KeyboardStatus::Done); });
    m_Outside->onClick.Add(this, [this] { End(KeyboardStatus::LostFocus); });
    // A press on a button takes the selection too; that button then reports. Without a press, the field lets
    // go only for the back key.
    m_Field->onEndEdit.Add(this, [this](const std::string&) {
        if (!Pressed()) End(KeyboardStatus::Canceled);
    });
}

bool PhoneKeyboardPanel::Pressed() { return Engine::InputSystem::touchCount() > 0 || Engine::InputSystem::mouseHeld(); }

void PhoneKeyboardPanel::Show(const std::string& text, int characterLimit, Ended ended) {
    m_Ended = std::move(ended);
    gameObject().SetActive(true);
    m_Field->SetCharacterLimit(characterLimit);
    m_Field->SetText(text, false);
    if (Engine::EventSystem* events = Engine::EventSystem::current()) events->SetSelected(&m_Field->gameObject());
}

void PhoneKeyboardPanel::Hide() {
    m_Ended = nullptr;
    gameObject().SetActive(false);
}

const std::string& PhoneKeyboardPanel::text() const { return m_Field->text(); }

void PhoneKeyboardPanel::Update() {
    // The back key closes the keyboard, not the screen behind it, also while the field is not selected.
    if (!Engine::InputSystem::GetKeyDown(Engine::Key::Back)) return;
    Engine::InputSystem::UseKeyDown(Engine::Key::Back);
    End(KeyboardStatus::Canceled);
}

void PhoneKeyboardPanel::End(KeyboardStatus status) {
    if (!m_Ended) return;
    Ended ended = std::move(m_Ended);
    m_Ended = nullptr;
    gameObject().SetActive(false);
    ended(status);
}

}  // namespace Kelvo::Local
