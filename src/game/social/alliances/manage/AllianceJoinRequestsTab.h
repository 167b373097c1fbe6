#pragma once
#include <vector>

#include "framework/gui/tabs/GUITab.h"

namespace Engine {
class GameObject;
}  // namespace Engine
namespace Tarnwick::Core {
class GUIPooledGrid;
class GuiPool;
}  // namespace Tarnwick::Core

namespace Kelvo::Alliances {
class AllianceJoinRequestsCache;
class AllianceManager;
class JoinRequest;
}  // namespace Kelvo::Alliances

namespace Kelvo {

/// The manage screen's pending applications, one record each, or a note when there are none; a full alliance
/// says so and lets no application in. Each answer leaves the list at once.
class AllianceJoinRequestsTab : public Tarnwick::Core::GUIScreenTab {
public:
    static void Describe(Engine::Type<AllianceJoinRequestsTab>& type);
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool,
                   Engine::Optional<Engine::Ref<Alliances::AllianceManager>> alliances,
                   Engine::Optional<Engine::Ref<Alliances::AllianceJoinRequestsCache>> requests);

    void OnAcceptClicked(Engine::Ref<Alliances::JoinRequest> request);
    void OnDeclineClicked(Engine::Ref<Alliances::JoinRequest> request);

protected:
    void Initialize() override;
    void ConnectEvents() override;
    void DisconnectEvents() override;
    void Hide() override;

private:
    Engine::Ref<Engine::GameObject> GetItem(int index);
    void FreeItem(const Engine::Ref<Engine::GameObject>& item);

    Engine::Ref<Engine::GameObject> m_FullAlliance;
    Engine::Ref<Engine::GameObject> m_NoResultsText;
    Engine::Ref<Engine::GameObject> m_Loading;
    Engine::Ref<Tarnwick::Core::GUIPooledGrid> m_PooledGrid;

    Engine::Ref<Tarnwick::Core::GuiPool> m_Pool;
    Engine::Ref<Alliances::AllianceManager> m_Alliances;
    Engine::Ref<Alliances::AllianceJoinRequestsCache> m_Requests;
    std::vector<Engine::Ref<Alliances::JoinRequest>> m_JoinRequests;
    bool m_HasSpaceInAlliance = false;
    bool m_Connected = false;
};

}  // namespace Kelvo
