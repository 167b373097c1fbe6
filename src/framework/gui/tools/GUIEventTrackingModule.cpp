/*
 * Records pointer releases on selected UI objects and formats them as a numbered text. DoUpdate
 * detects the release and stores the names, and GetHistory reads them back. TrackButtonClick is a
 * separate path that writes to the log and leaves the history alone.
 */
#include "framework/gui/tools/GUIEventTrackingModule.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/EventSystem.h"
#include "framework/gui/windows/GUIWindow.h"

namespace Tarnwick::Core {

KELVO_REGISTER(GUIEventTrackingModule);

namespace {

std::string Upper(std::string text) {
    // The lambda takes an unsigned char because std::toupper is undefined for negative values
    // other than EOF, which a plain char may hold for non-ASCII bytes.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

bool PrimaryPointerReleased() {
    const auto touches = Engine::InputSystem::touches();
    return !touches.empty() && touches.front().phase == Engine::TouchPhase::Ended;
}

}  // namespace

std::string GUIEventTrackingModule::ClickInfo::getInfo() const { return Upper(buttonName) + " in " + Upper(guiName); }

void GUIEventTrackingModule::TrackButtonClick(const std::string& button, const std::string& gui) const {
    Engine::Log::Debug("Button \"{}\" from \"{}\" was clicked", button, gui);
}

std::string GUIEventTrackingModule::GetHistory() const {
    std::string history;
    for (size_t i = 0; i < m_Clicks.size(); ++i) history += fmt::format("{}. {}\n", i + 1, m_Clicks[i].getInfo());
    return history;
}

void GUIEventTrackingModule::DoUpdate() {
    if (!PrimaryPointerReleased()) return;
    Engine::EventSystem* events = Engine::EventSystem::current();
    if (!events || !events->selected()) return;
    Engine::GameObject& selected = *events->selected();
    // A selection outside any window is not recorded. The stored name is that of the window's
    // object, whereas GUIEventButtonClick passes the window's class name to the log.
    if (Engine::Ref<GUIWindow> window = selected.GetComponentInParent<GUIWindow>())
        SaveClick(selected.name(), window->gameObject().name());
}

}  // namespace Tarnwick::Core
