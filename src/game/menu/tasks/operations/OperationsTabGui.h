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

class HeroAssemblyOperationManager;
class HeroAssemblyOperationPackRecordGui;
class OperationPackRecordGui;
class OperationPacksManager;
class OperationsInfoDialog;

/// The operations tab of the tasks screen: the hero-assembly operation while it runs, then one record a running
/// operation pack, unfinished ones first, and the button that explains operations. It follows the packs' and the
/// operation's counts and claims once the dialogs are still.
class OperationsTabGui : public Tarnwick::Core::GUIScreenTab {
public:
    static void Describe(Engine::Type<OperationsTabGui>& type);
    void Construct(Engine::Ref<OperationPacksManager> operationPacksManager,
                   Engine::Optional<Engine::Ref<HeroAssemblyOperationManager>> heroAssemblyOperationManager,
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

    void Follow(bool on);

    Engine::Ref<HeroAssemblyOperationPackRecordGui> m_HeroAssemblyRecord;
    std::vector<Engine::Ref<OperationPackRecordGui>> m_Records;
    Engine::Ref<Engine::Button> m_InfoButton;
    Engine::Ref<Engine::Text> m_NoOperations;

    Engine::Ref<OperationPacksManager> m_OperationPacksManager;
    Engine::Ref<HeroAssemblyOperationManager> m_HeroAssemblyOperationManager;
    Engine::Ref<Tarnwick::Core::GUIReference<OperationsInfoDialog>> m_OperationsInfoDialog;
    bool m_UpdateRecordsInProgress = false;
    bool m_Enabled = false;
};

}  // namespace Kelvo
