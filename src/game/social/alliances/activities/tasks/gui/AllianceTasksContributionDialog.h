#pragma once
#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/tasks/Disposable.h"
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
class AlliancePowerFightManager;
class IAlliancePlayer;
}  // namespace Alliances

/// The alliance's members ranked by their alliance-task points, the player's own place pinned below the list while
/// the list does not show it.
/// While the power fight's data reloads, the members' records are being replaced, so only the loading look shows.
class AllianceTasksContributionDialog : public AllianceActivityDialog {
public:
    static void Describe(Engine::Type<AllianceTasksContributionDialog>& type);
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool,
                   Engine::Optional<Engine::Ref<Alliances::AlliancePlayersCache>> members,
                   Engine::Optional<Engine::Ref<Alliances::AlliancePowerFightManager>> powerFight) {
        m_Pool = std::move(pool.value);
        m_Members = std::move(members.value);
        m_PowerFight = std::move(powerFight.value);
    }

protected:
    void Initialize() override;
    void ConnectEvents() override;
    void DisconnectEvents() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Update() override;
    void OnMembersUpdated();
    void OnPowerFightLoading(bool loading);
    bool powerFightLoading() const;
    static void Draw(AllianceTasksContributionPlayerRecordGUI& row, int32_t position,
                     const Engine::Ref<Alliances::IAlliancePlayer>& member);

    Engine::Ref<Engine::GameObject> m_Loading;
    Engine::Ref<Engine::RectTransform> m_Grid;
    Engine::Ref<AllianceTasksContributionPlayerRecordGUI> m_PlayerRecord;

    Engine::Ref<Tarnwick::Core::GuiPool> m_Pool;
    Engine::Ref<Alliances::AlliancePlayersCache> m_Members;
    Engine::Ref<Alliances::AlliancePowerFightManager> m_PowerFight;
    Engine::Disposable m_LoadingSubscription;
    bool m_WasLoading = false;
    AllianceMembersBoardOf<AllianceTasksContributionPlayerRecordGUI> m_Board;
    bool m_Connected = false;
};

}  // namespace Kelvo
