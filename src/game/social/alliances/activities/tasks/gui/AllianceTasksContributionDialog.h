#pragma once
#include <cstdint>

#include "engine/core/Ref.h"
#include "game/social/alliances/gui/AllianceMembersBoardOf.h"
#include "game/social/alliances/gui/activities/AllianceActivityWindows.h"

namespace Engine {
class Button;
class GameObject;
class RectTransform;
}  // namespace Engine
namespace Tarnwick::Core {
class GuiPool;
}

namespace Kelvo {

class AllianceTasksContributionPlayerRecordGUI;

namespace Alliances {
class AlliancePlayersCache;
class IAlliancePlayer;
}  // namespace Alliances

/// The alliance's members ranked by their alliance-task points, the player's own place pinned below the list.
class AllianceTasksContributionDialog : public AllianceActivityDialog {
public:
    static void Describe(Engine::Type<AllianceTasksContributionDialog>& type);
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool,
                   Engine::Optional<Engine::Ref<Alliances::AlliancePlayersCache>> members) {
        m_Pool = std::move(pool.value);
        m_Members = std::move(members.value);
    }

protected:
    void Initialize() override;
    void ConnectEvents() override;
    void DisconnectEvents() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnMembersUpdated();
    static void Draw(AllianceTasksContributionPlayerRecordGUI& row, int32_t position,
                     const Engine::Ref<Alliances::IAlliancePlayer>& member);

    Engine::Ref<Engine::GameObject> m_Loading;
    Engine::Ref<Engine::RectTransform> m_Grid;
    Engine::Ref<AllianceTasksContributionPlayerRecordGUI> m_PlayerRecord;

    Engine::Ref<Tarnwick::Core::GuiPool> m_Pool;
    Engine::Ref<Alliances::AlliancePlayersCache> m_Members;
    AllianceMembersBoardOf<AllianceTasksContributionPlayerRecordGUI> m_Board;
    bool m_Connected = false;
};

}  // namespace Kelvo
