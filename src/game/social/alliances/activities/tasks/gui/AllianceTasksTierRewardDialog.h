#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "game/social/alliances/gui/activities/AllianceActivityWindows.h"

namespace Engine {
class Button;
class RectTransform;
}  // namespace Engine
namespace Tarnwick::Core {
class GuiPool;
}  // namespace Tarnwick::Core

namespace Kelvo {

class AllianceTaskTierRewardRecordGui;

namespace Alliances {
class AllianceTasksManager;
class AllianceTasksTier;
}  // namespace Alliances

/// Every tier of the alliance tasks' cycle, the top tier first, with its rewards and state; a tier in reach is
/// claimed from its row.
class AllianceTasksTierRewardDialog : public AllianceActivityDialog {
public:
    static void Describe(Engine::Type<AllianceTasksTierRewardDialog>& type);
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool,
                   Engine::Optional<Engine::Ref<Alliances::AllianceTasksManager>> manager);

protected:
    void Initialize() override;
    void ConnectEvents() override;
    void DisconnectEvents() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void UpdateRecords(const Engine::Ref<Alliances::AllianceTasksTier>&);
    void Claim(const Engine::Ref<Alliances::AllianceTasksTier>& tier);
    void ClearRows();

    Engine::Ref<Engine::RectTransform> m_Grid;

    Engine::Ref<Tarnwick::Core::GuiPool> m_Pool;
    Engine::Ref<Alliances::AllianceTasksManager> m_Manager;
    std::vector<Engine::Ref<Alliances::AllianceTasksTier>> m_Tiers;
    std::vector<Engine::Ref<AllianceTaskTierRewardRecordGui>> m_Rows;
    bool m_Connected = false;
};

}  // namespace Kelvo
