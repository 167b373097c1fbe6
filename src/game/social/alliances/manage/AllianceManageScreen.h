#pragma once
#include "framework/gui/tabs/GUIScreenWithTabs.h"

namespace Engine {
class Button;
class GameObject;
}  // namespace Engine
namespace Tarnwick::Core {
template <class T>
class GUIReference;
}  // namespace Tarnwick::Core

namespace Kelvo::Alliances {
class AllianceJoinRequestsCache;
}  // namespace Kelvo::Alliances

namespace Kelvo {

class AllianceDetailScreen;
class GuiNotification;
class GuiNotificationManager;

/// Where a deputy or the leader runs the alliance: its settings and the pending applications, each on its own tab.
/// Pending applications open it on their tab; otherwise it keeps the tab last shown. It returns to the alliance's
/// own page, whose card led here.
class AllianceManageScreen : public Tarnwick::Core::GUIScreenWithTabs {
public:
    static constexpr int kJoinRequestsTab = 1;

    static void Describe(Engine::Type<AllianceManageScreen>& type);
    void Construct(Engine::Optional<Engine::Ref<GuiNotificationManager>> notifications,
                   Engine::Optional<Engine::Ref<Alliances::AllianceJoinRequestsCache>> requests,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu);

    void ShowManageScreen();
    void Show() override;
    void OnBack() override;

protected:
    void FirstInitialize() override;
    void Initialize() override;
    void ConnectEvents() override;
    void DisconnectEvents() override;
    void OnDestroy() override;
    /// Once the show has ended, the open tab's button rises.
    void Update() override;

private:
    void ShowJoinRequestBadge();
    void OnBadgeChanged(Engine::Ref<GuiNotification> changed);
    void OnCloseClicked();

    Engine::Ref<Engine::GameObject> m_JoinRequestNotification;
    Engine::Ref<Engine::Button> m_CloseButton;
    Engine::Ref<GuiNotificationManager> m_Notifications;
    Engine::Ref<Alliances::AllianceJoinRequestsCache> m_Requests;
    Engine::Ref<Tarnwick::Core::GUIReference<AllianceDetailScreen>> m_DetailScreen;
    bool m_Connected = false;
    bool m_AfterShowUp = false;
};

}  // namespace Kelvo
