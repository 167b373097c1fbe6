#pragma once
#include <typeinfo>
#include <utility>

#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"
#include "game/menu/badges/GuiNotificationManager.h"

namespace Kelvo {

/// The badge on a screen's back button: something elsewhere in the menu waits for the player, besides what the
/// screen itself shows (its own kind of notification). It follows the menu's notifications while connected.
class BackButtonBadge {
public:
    explicit BackButtonBadge(const std::type_info& ownKind) : m_OwnKind(&ownKind) {}
    BackButtonBadge(const BackButtonBadge&) = delete;
    BackButtonBadge& operator=(const BackButtonBadge&) = delete;
    ~BackButtonBadge() { Disconnect(); }

    /// The badge to show and the menu's notifications; either may be missing, and then no badge shows.
    void Set(Engine::Ref<Engine::GameObject> badge, Engine::Ref<GuiNotificationManager> notifications) {
        Disconnect();
        m_Badge = std::move(badge);
        m_Notifications = std::move(notifications);
    }
    /// Shows the badge as the notifications stand, and keeps it so until `Disconnect`.
    void Connect() {
        Update();
        if (m_Notifications) m_Notifications->UpdateNotification.Add(this, &BackButtonBadge::OnChanged);
    }
    void Disconnect() {
        if (m_Notifications) m_Notifications->UpdateNotification.RemoveAll(this);
    }
    void Update() {
        if (m_Badge) m_Badge->SetActive(m_Notifications && m_Notifications->HasOtherNotification({m_OwnKind}));
    }

private:
    void OnChanged(Engine::Ref<GuiNotification> /*changed*/) { Update(); }

    const std::type_info* m_OwnKind;
    Engine::Ref<Engine::GameObject> m_Badge;
    Engine::Ref<GuiNotificationManager> m_Notifications;
};

}  // namespace Kelvo
