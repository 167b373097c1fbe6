#pragma once
#include "game/menu/badges/GuiNotification.h"

namespace Kelvo::HelpShift {
class HelpShiftManager;
}

namespace Kelvo {

class TutorialManager;

/// The support desk's badge: on while the support team has answers the player has not read, once the tutorials are
/// over. The count is told once at connection, as it stands, and then at each change.
class HelpShiftGuiNotification final : public CountedGuiNotification {
public:
    HelpShiftGuiNotification(Engine::Ref<HelpShift::HelpShiftManager> helpShiftManager,
                             Engine::Ref<TutorialManager> tutorialManager,
                             Engine::Weak<GuiNotificationManager> manager);

    int GetNotifications() const override;
    void ConnectEvents() override;
    void Dispose() override;

private:
    Engine::Ref<HelpShift::HelpShiftManager> m_HelpShiftManager;
    Engine::Ref<TutorialManager> m_TutorialManager;
};

}  // namespace Kelvo
