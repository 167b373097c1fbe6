#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "framework/gui/windows/GUIDialog.h"

namespace Engine {
class Button;
class RectTransform;
}  // namespace Engine
namespace Tarnwick::Core {
class GUIMenu;
class GuiPool;
template <class T>
class GUIReference;
}  // namespace Tarnwick::Core

namespace Kelvo {

class AllianceTaskTierRewardRecordGui;
class RewardDialog;
class RewardManagerGui;

namespace Alliances {
class AllianceTasksManager;
class AllianceTasksTier;
}  // namespace Alliances

/// Every tier of the alliance tasks' cycle, the top tier first, with its rewards and state; a tier in reach is
/// claimed from its row.
class AllianceTasksTierRewardDialog : public Tarnwick::Core::GUIDialog {
public:
    static void Describe(Engine::Type<AllianceTasksTierRewardDialog>& type);
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool,
                   Engine::Optional<Engine::Ref<Alliances::AllianceTasksManager>> manager,
                   Engine::Optional<Engine::Ref<RewardManagerGui>> rewardManager,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu);

protected:
    void FirstInitialize() override;
    void Initialize() override;
    void ConnectEvents() override;
    void DisconnectEvents() override;
    void OnBack() override { OnClose(); }
    void OnDisable() override;
    void OnDestroy() override;

private:
    void UpdateRecords(const Engine::Ref<Alliances::AllianceTasksTier>&);
    void Claim(const Engine::Ref<Alliances::AllianceTasksTier>& tier);
    void ClearRows();
    void OnClose();

    Engine::Ref<Engine::RectTransform> m_Grid;
    Engine::Ref<Engine::Button> m_CloseButton;

    Engine::Ref<Tarnwick::Core::GuiPool> m_Pool;
    Engine::Ref<Alliances::AllianceTasksManager> m_Manager;
    Engine::Ref<RewardManagerGui> m_RewardManager;
    Engine::Ref<Tarnwick::Core::GUIReference<RewardDialog>> m_RewardDialog;
    std::vector<Engine::Ref<Alliances::AllianceTasksTier>> m_Tiers;
    std::vector<Engine::Ref<AllianceTaskTierRewardRecordGui>> m_Rows;
    bool m_Connected = false;
};

}  // namespace Kelvo
