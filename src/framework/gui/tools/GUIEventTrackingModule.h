#pragma once
#include <string>
#include <vector>

#include "framework/core/startup/BaseModule.h"

namespace Tarnwick::Core {

/// Keeps, in memory, the history of UI objects the player released the pointer on inside a window, and logs
/// every click of a button that carries a `GUIEventButtonClick`. The history reads as a numbered text, for
/// example to attach to a report; nothing is sent anywhere.
class GUIEventTrackingModule : public BaseModule {
public:
    /// One recorded release: the object's name and the name of its window's object.
    struct ClickInfo {
        std::string buttonName;
        std::string guiName;
        /// "BUTTON in WINDOW", both upper case.
        std::string getInfo() const;
    };

    static void Describe(Engine::Type<GUIEventTrackingModule>& type) {
        type.Name("Tarnwick::Core::GUIEventTrackingModule").Base<BaseModule>();
    }

    void TrackButtonClick(const std::string& button, const std::string& gui) const;
    /// One line per entry, oldest first: "1. BUTTON in WINDOW\n".
    std::string GetHistory() const;
    void ClearHistory() { m_Clicks.clear(); }
    void DoUpdate() override;

private:
    void SaveClick(std::string button, std::string gui) { m_Clicks.push_back({std::move(button), std::move(gui)}); }

    std::vector<ClickInfo> m_Clicks;
};

}  // namespace Tarnwick::Core
