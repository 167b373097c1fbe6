/*
 * A badge that asks the heroes for their counts on demand. ConnectEvents and Dispose enclose the
 * time in which it listens for changes, and two private handlers turn those changes into updates.
 */
#pragma once
#include "engine/core/Ref.h"
#include "game/menu/badges/GuiNotification.h"

namespace Tarnwick::Core {
class EventAggregator;
}

namespace Kelvo {

class CardInventory;
class EndTutorialAction;
class GuiNotificationManager;
class HeroManager;

/// Heroes with something to do: cards enough to unlock, or an upgrade, evolution, ascension or conversion open.
class HeroesGuiNotification : public GuiNotification {
public:
    HeroesGuiNotification(Engine::Ref<HeroManager> heroManager, Engine::Ref<CardInventory> cardInventory,
                          Engine::Weak<GuiNotificationManager> manager,
                          Engine::Ref<Tarnwick::Core::EventAggregator> eventAggregator);

    // Agrees with GetNotifications being above zero as long as no hero reports a negative count.
    bool HasNotifications() const override;
    int GetNotifications() const override;
    void ConnectEvents() override;
    void Dispose() override;

private:
    void OnInventoryChanged();
    // Passes on the end of the catalyst lab tutorial only, and then acts as an inventory change
    // would.
    void OnTutorialEnded(const Engine::Ref<EndTutorialAction>& action);

    Engine::Ref<HeroManager> m_HeroManager;
    Engine::Ref<CardInventory> m_CardInventory;
    // Weak, so that the badge does not keep its manager alive.
    Engine::Weak<GuiNotificationManager> m_Manager;
    Engine::Ref<Tarnwick::Core::EventAggregator> m_EventAggregator;
};

}  // namespace Kelvo
