/*
 * Opens the keyboard panel and keeps its outcome for the game to poll. While the status is Visible
 * the text is read live from the panel; when the panel ends or Close runs, it is copied to m_Text.
 * The panel is made from its prefab on the first Open and kept across scene changes for later
 * ones.
 */
#include "local/phone/keyboard/PhoneKeyboard.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/SceneManager.h"
#include "local/phone/keyboard/PhoneKeyboardPanel.h"

namespace Kelvo::Local {

using Tarnwick::Core::KeyboardStatus;

void PhoneKeyboard::Open(const std::string& text, int characterLimit) {
    const int opened = ++m_Opened;
    m_Active = true;
    m_Status = KeyboardStatus::Visible;
    m_Text.clear();
    panel().Show(text, characterLimit, [this, opened](KeyboardStatus status) {
        // An end reported for an earlier Open is dropped: opened is 1 while m_Opened is already 2.
        if (opened != m_Opened) return;
        m_Text = m_Panel->text();
        m_Status = status;
    });
}

const std::string& PhoneKeyboard::text() const {
    if (m_Status == KeyboardStatus::Visible && m_Panel) return m_Panel->text();
    return m_Text;
}

void PhoneKeyboard::Close() {
    m_Active = false;
    if (m_Status == KeyboardStatus::Visible && m_Panel) {
        m_Text = m_Panel->text();
        m_Status = KeyboardStatus::LostFocus;
        // Hide drops the panel's callback, so the text and status have to be recorded here.
        m_Panel->Hide();
    }
}

PhoneKeyboardPanel& PhoneKeyboard::panel() {
    if (!m_Panel) {
        auto copy = Engine::Instantiate(*Engine::SceneFile::Prefab(m_PanelPrefab), nullptr);
        Engine::SceneManager::DontDestroyOnLoad(*copy);
        m_Panel = copy->GetComponent<PhoneKeyboardPanel>();
    }
    return *m_Panel;
}

}  // namespace Kelvo::Local
