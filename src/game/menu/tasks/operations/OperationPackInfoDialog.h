#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "framework/gui/windows/GUIDialog.h"
#include "game/menu/tasks/operations/OperationEndTime.h"

namespace Engine {
class Button;
class GameObject;
class RawImage;
class Text;
}  // namespace Engine

namespace Tarnwick::Core {
class GUIMenu;
template <class T>
class GUIReference;
class GuiPool;
class GUIPooledTable;
class MenuTexturesLoader;
}  // namespace Tarnwick::Core

namespace Kelvo {

class ObjectivesGuiManager;
class ConfirmDialog;
class DialogCache;
class Objective;
class ObjectiveGuiRecord;
class Operation;
class OperationActiveGuiRecord;
class OperationGuiRecord;
class OperationPack;
class OperationPacksManager;
class RewardDialog;

/// One operation pack: its picture, title and end time, the road of its operations from the active one on, and
/// the active operation's objectives, claimable ones first. Claims show their rewards in the reward dialog, which
/// grants them on the device, and go to the server; the claim of the pack's last step closes the dialog.
class OperationPackInfoDialog : public Tarnwick::Core::GUIDialog {
public:
    static void Describe(Engine::Type<OperationPackInfoDialog>& type);
    void Construct(Engine::Ref<OperationPacksManager> operationPacksManager, Engine::Ref<DialogCache> dialogCache,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::MenuTexturesLoader>> texturesLoader,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu,
                   Engine::Optional<Engine::Ref<ObjectivesGuiManager>> objectivesGuiManager,
                   Engine::Optional<Engine::Ref<ConfirmDialog>> confirmDialog,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool = {});

    const Engine::Ref<OperationPack>& operationPack() const { return m_OperationPack; }
    const std::vector<Engine::Ref<ObjectiveGuiRecord>>& objectiveRecords() const { return m_ObjectiveRecords; }

protected:
    void OnDestroy() override;
    void OnDisable() override;
    void FirstInitialize() override;
    void Initialize() override;
    void ConnectEvents() override;
    void DisconnectEvents() override;
    void Update() override;

private:
    /// Fills the road anew: the active operation, then the configured ones still to come, in view only.
    void FillStrip();
    /// Initialises again the road's records in view, for the operations they stand for.
    void UpdateStrip();
    /// The configured operations after the active one; none when the active one is not among them.
    int32_t LaterCount() const;
    Engine::Ref<Engine::GameObject> GetItem(int index);
    void FreeItem(const Engine::Ref<Engine::GameObject>& item);
    Engine::Vector2 GetItemSize(int index) const;
    void InitializeActive(OperationActiveGuiRecord& record);
    void InitializeLater(OperationGuiRecord& record, int index);
    void FillObjectives();
    void ShowPicture();
    void OnOperationClaimed();
    void OnObjectiveClaimed();
    void OnObjectiveIncremented();
    void OnOperationPackExpired();
    void OnTextureReady(std::string name);
    void OnCloseClicked();
    void ClaimOperation(Engine::Ref<Operation> operation);
    void TapObjective(Engine::Ref<Objective> objective);
    void GoTo(const Engine::Ref<Objective>& objective);
    Engine::Task<> ShowRewards(std::vector<Engine::Ref<GameReward>> rewards, std::string title);
    Engine::Task<> WhenIdle(bool reinitialize);

    Engine::Ref<Engine::Text> m_Title;
    Engine::Ref<Engine::Text> m_EndTime;
    Engine::Ref<Engine::RawImage> m_OperationImage;
    Engine::Ref<Engine::GameObject> m_Loading;
    Engine::Ref<Tarnwick::Core::GUIPooledTable> m_OperationPooledTable;
    std::vector<Engine::Ref<ObjectiveGuiRecord>> m_ObjectiveRecords;
    Engine::Ref<Engine::GameObject> m_NoObjectives;
    Engine::Ref<Engine::Button> m_CloseButton;

    Engine::Ref<OperationPacksManager> m_OperationPacksManager;
    Engine::Ref<DialogCache> m_DialogCache;
    Engine::Ref<Tarnwick::Core::MenuTexturesLoader> m_TexturesLoader;
    Engine::Ref<Tarnwick::Core::GUIMenu> m_Menu;
    Engine::Ref<ObjectivesGuiManager> m_ObjectivesGuiManager;
    Engine::Ref<ConfirmDialog> m_ConfirmDialog;
    Engine::Ref<Tarnwick::Core::GuiPool> m_Pool;
    Engine::Ref<Tarnwick::Core::GUIReference<RewardDialog>> m_RewardDialog;
    Engine::Ref<OperationPack> m_OperationPack;
    OperationEndTime m_EndTimeState;
    std::string m_LoadedTexture;
    int32_t m_CurrentConfigIndex = 0;
    int32_t m_MaxConfigIndex = 0;
    bool m_Connected = false;
    bool m_UpdateInProgress = false;
};

}  // namespace Kelvo
