#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "framework/gui/tabs/GUITab.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Tarnwick::Core {
class GUIMenu;
template <class T>
class GUIReference;
}  // namespace Tarnwick::Core

namespace Kelvo {

class OperationPackRecordGui;
class OperationPacksManager;
class OperationsInfoDialog;

/// The operations tab of the tasks screen: one record a running operation pack, unfinished ones first, and the
/// button that explains operations. It follows the packs' counts and claims once the dialogs are still.
/// TODO(hero-assembly): the hero-assembly operation's record leads the list once that operation is built.
class OperationsTabGui : public Tarnwick::Core::GUIScreenTab {
public:
    static void Describe(Engine::Type<OperationsTabGui>& type);
    void Construct(Engine::Ref<OperationPacksManager> operationPacksManager,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu);

    /// Draws every record from the packs as they are now.
    void Refresh();
    const std::vector<Engine::Ref<OperationPackRecordGui>>& records() const { return m_Records; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnPacksChanged();
    Engine::Task<> UpdateRecordsAsync();
    void OnInfoClicked();
    Engine::Task<> ShowInfoAsync();

    std::vector<Engine::Ref<OperationPackRecordGui>> m_Records;
    Engine::Ref<Engine::Button> m_InfoButton;
    Engine::Ref<Engine::Text> m_NoOperations;

    Engine::Ref<OperationPacksManager> m_OperationPacksManager;
    Engine::Ref<Tarnwick::Core::GUIReference<OperationsInfoDialog>> m_OperationsInfoDialog;
    bool m_UpdateRecordsInProgress = false;
    bool m_Enabled = false;
};

}  // namespace Kelvo
