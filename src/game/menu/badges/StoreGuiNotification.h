#pragma once
#include "game/menu/badges/GuiNotification.h"
#include "game/menu/badges/ShopBadgeGates.h"

namespace Tarnwick::Core {
class EventAggregator;
template <class T>
class CommandAdded;
}  // namespace Tarnwick::Core

namespace Kelvo {

class EventCycleManager;
class StoreShownCommand;
class StoresManager;

/// The currency stores the player has not opened since their news came, once the tutorials are over and the
/// stores tab is open.
class StoreGuiNotification final : public CountedGuiNotification {
public:
    StoreGuiNotification(Engine::Ref<StoresManager> stores, ShopBadgeGates gates,
                         Engine::Weak<GuiNotificationManager> manager, Tarnwick::Core::EventAggregator* bus,
                         Engine::Ref<EventCycleManager> cycles);

    int GetNotifications() const override;
    void ConnectEvents() override;
    void Dispose() override;

private:
    void OnStoreShown(const Engine::Ref<Tarnwick::Core::CommandAdded<StoreShownCommand>>&) { Changed(); }

    Engine::Ref<StoresManager> m_Stores;
    ShopBadgeGates m_Gates;
    Tarnwick::Core::EventAggregator* m_Bus = nullptr;
    Engine::Ref<EventCycleManager> m_Cycles;
};

}  // namespace Kelvo
