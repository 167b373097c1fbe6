#pragma once
#include "game/menu/badges/GuiNotification.h"

namespace Kelvo::Alliances {
class AllianceStore;
}  // namespace Kelvo::Alliances

namespace Kelvo {

/// The alliance store's news of the day, until the store is opened.
class AllianceStoreGuiNotification final : public CountedGuiNotification {
public:
    AllianceStoreGuiNotification(Engine::Ref<Alliances::AllianceStore> store,
                                 Engine::Weak<GuiNotificationManager> manager);

    int GetNotifications() const override;
    void ConnectEvents() override;
    void Dispose() override;

private:
    Engine::Ref<Alliances::AllianceStore> m_Store;
};

}  // namespace Kelvo
