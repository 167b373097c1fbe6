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

class AllianceScreen;

/// Where a deputy or the leader runs the alliance: its settings and the pending applications, each on its own tab.
/// Pending applications open it on their tab; otherwise it keeps the tab last shown. It returns to the alliance's
/// screen.
class AllianceManageScreen : public Tarnwick::Core::GUIScreenWithTabs {
public:
    static constexpr int kJoinRequestsTab = 1;

    static void Describe(Engine::Type<AllianceManageScreen>& type);
    void Construct(Engine::Optional<Engine::Ref<Alliances::AllianceJoinRequestsCache>> requests,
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
    void OnCloseClicked();

    Engine::Ref<Engine::GameObject> m_JoinRequestNotification;
    Engine::Ref<Engine::Button> m_CloseButton;
    Engine::Ref<Alliances::AllianceJoinRequestsCache> m_Requests;
    Engine::Ref<Tarnwick::Core::GUIReference<AllianceScreen>> m_AllianceScreen;
    bool m_Connected = false;
    bool m_AfterShowUp = false;
};

}  // namespace Kelvo
