/*
 * Declares the campaign's two notification kinds, which derive straight from GuiNotification and
 * so each hold their own weak link to the manager. The two classes stay separate types because
 * listeners and updates tell notifications apart by type.
 */
#pragma once
#include "engine/core/Ref.h"
#include "game/menu/badges/GuiNotification.h"

namespace Tarnwick::Core {
class EventAggregator;
}

namespace Kelvo {

class ClaimDistrictCrateAction;
class GameModesUnlockManager;
class GuiNotificationManager;
class SelectCampaignManager;

/// The Hard campaign has opened and its map has not been shown since.
class CampaignGuiNotification final : public GuiNotification {
public:
    CampaignGuiNotification(Engine::Ref<SelectCampaignManager> selectCampaign,
                            Engine::Ref<GameModesUnlockManager> unlocks, Engine::Weak<GuiNotificationManager> manager);

    bool HasNotifications() const override;
    // Derived from HasNotifications, so the flag and the count cannot disagree.
    int GetNotifications() const override { return HasNotifications() ? 1 : 0; }
    void ConnectEvents() override;
    // Needed because NotificationChanged is connected by hand in ConnectEvents and must be
    // disconnected the same way.
    void Dispose() override;

private:
    void OnChanged();

    Engine::Ref<SelectCampaignManager> m_SelectCampaign;
    Engine::Ref<GameModesUnlockManager> m_Unlocks;
    // Weak, so that a notification does not keep its manager alive.
    Engine::Weak<GuiNotificationManager> m_Manager;
};

/// Districts whose star crate of a difficulty can be claimed: one count for each difficulty of each district.
class DistrictGuiNotification final : public GuiNotification {
public:
    DistrictGuiNotification(Engine::Ref<SelectCampaignManager> selectCampaign,
                            Engine::Ref<Tarnwick::Core::EventAggregator> eventAggregator,
                            Engine::Weak<GuiNotificationManager> manager);

    // Here the flag comes from the count, so each call walks the districts again.
    bool HasNotifications() const override { return GetNotifications() > 0; }
    int GetNotifications() const override;
    void ConnectEvents() override;

private:
    void OnCrateClaimed(const Engine::Ref<ClaimDistrictCrateAction>& action);

    Engine::Ref<SelectCampaignManager> m_SelectCampaign;
    Engine::Ref<Tarnwick::Core::EventAggregator> m_EventAggregator;
    Engine::Weak<GuiNotificationManager> m_Manager;
};

}  // namespace Kelvo
