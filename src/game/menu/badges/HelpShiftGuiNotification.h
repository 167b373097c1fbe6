#pragma once
#include "game/menu/badges/GuiNotification.h"

namespace Kelvo::HelpShift {
class HelpShiftManager;
}

namespace Kelvo {

/// The support desk's badge: on while the support team has answers the player has not read.
class HelpShiftGuiNotification final : public CountedGuiNotification {
public:
    HelpShiftGuiNotification(Engine::Ref<HelpShift::HelpShiftManager> helpShiftManager,
                             Engine::Weak<GuiNotificationManager> manager);

    int GetNotifications() const override;
    void ConnectEvents() override;
    void Dispose() override;

private:
    Engine::Ref<HelpShift::HelpShiftManager> m_HelpShiftManager;
};

}  // namespace Kelvo
