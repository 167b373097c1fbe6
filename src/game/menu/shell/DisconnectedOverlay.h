#pragma once
#include <string>

#include "engine/ui/Text.h"
#include "framework/gui/windows/GUIOverlay.h"

namespace Kelvo {

/// Tells both sides of a versus match who lost the connection and how many seconds are left to come back. The
/// in-game menu shows and hides it and feeds it every frame while the match reconnects; the back key does nothing.
class DisconnectedOverlay : public Tarnwick::Core::GUIOverlay {
public:
    static void Describe(Engine::Type<DisconnectedOverlay>& type) {
        type.Name("Kelvo::DisconnectedOverlay")
            .Base<Tarnwick::Core::GUIOverlay>()
            .Field("m_Title", &DisconnectedOverlay::m_Title)
            .Field("m_Text", &DisconnectedOverlay::m_Text);
    }

    void UpdateTitle(bool youDisconnected);
    /// Rewrites the text only for a new number of seconds, unless forced.
    void UpdateTime(int seconds, bool forced);
    /// The seconds shown; -1 before the first.
    int seconds() const { return m_Seconds; }

private:
    Engine::Ref<Engine::Text> m_Title;
    Engine::Ref<Engine::Text> m_Text;
    int m_Seconds = -1;
    std::string m_DescriptionId = "ID_YourOpponentLostConnection";
};

}  // namespace Kelvo
