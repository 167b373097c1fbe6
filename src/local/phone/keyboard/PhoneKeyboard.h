#pragma once
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "framework/core/input/IScreenKeyboard.h"

namespace Kelvo::Local {

class PhoneKeyboardPanel;

/// The phone's on-screen keyboard: a panel above the game that the player (or a script's `type` and `tap
/// "Done"`) types into. It keeps the status and text of the last keyboard opened.
class PhoneKeyboard : public Engine::Object, public Tarnwick::Core::IScreenKeyboard {
public:
    static void Describe(Engine::Type<PhoneKeyboard>& type) { type.Name("Kelvo::Local::PhoneKeyboard"); }
    explicit PhoneKeyboard(std::string panelPrefab) : m_PanelPrefab(std::move(panelPrefab)) {}

    void Open(const std::string& text, int characterLimit) override;
    Tarnwick::Core::KeyboardStatus status() const override { return m_Status; }
    const std::string& text() const override;
    bool active() const override { return m_Active; }
    bool visible() const override { return m_Active && m_Status == Tarnwick::Core::KeyboardStatus::Visible; }
    void Close() override;

private:
    PhoneKeyboardPanel& panel();

    std::string m_PanelPrefab;
    Engine::Ref<PhoneKeyboardPanel> m_Panel;
    Tarnwick::Core::KeyboardStatus m_Status = Tarnwick::Core::KeyboardStatus::Done;
    std::string m_Text;
    bool m_Active = false;
    int m_Opened = 0;
};

}  // namespace Kelvo::Local
