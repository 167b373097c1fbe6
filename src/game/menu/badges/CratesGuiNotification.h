#pragma once
#include "game/menu/badges/GuiNotification.h"

namespace Kelvo {

class CratesManager;
class GuiNotificationManager;

/// The crates whose free crate is ready to open.
class CratesGuiNotification final : public GuiNotification {
public:
    CratesGuiNotification(Engine::Ref<CratesManager> cratesManager, Engine::Weak<GuiNotificationManager> manager);

    bool HasNotifications() const override { return GetNotifications() > 0; }
    int GetNotifications() const override;
    void ConnectEvents() override;
    void Dispose() override;

private:
    void OnFreeCratesChanged();

    Engine::Ref<CratesManager> m_CratesManager;
    Engine::Weak<GuiNotificationManager> m_Manager;
};

}  // namespace Kelvo
