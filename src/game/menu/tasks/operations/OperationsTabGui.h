#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "framework/gui/tabs/GUITab.h"

namespace Engine {
class Button;
class GameObject;
class Text;
}  // namespace Engine

namespace Tarnwick::Core {
class GUIMenu;
template <class T>
class GUIReference;
class GuiPool;
class GUIPooledGrid;
}  // namespace Tarnwick::Core

namespace Kelvo {

class HeroAssemblyOperationManager;
class HeroAssemblyOperationPackRecordGui;
class OperationGuiData;
class OperationPackRecordGui;
class OperationPacksManager;
class OperationsInfoDialog;

/// The operations tab of the tasks screen: the hero-assembly operation while it runs, then one record a running
/// operation pack, unfinished ones first, and the button that explains operations. Only the records in view exist,
/// rented from the scene's pool by their kind. It follows the packs' and the operation's counts and claims once the
/// dialogs are still.
class OperationsTabGui : public Tarnwick::Core::GUIScreenTab {
public:
    static void Describe(Engine::Type<OperationsTabGui>& type);
    void Construct(Engine::Ref<OperationPacksManager> operationPacksManager,
                   Engine::Optional<Engine::Ref<HeroAssemblyOperationManager>> heroAssemblyOperationManager,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool = {});

    /// Lists the entries anew and fills the list with them.
    void Refresh();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    /// The entries to show: the hero-assembly operation first while it runs, then the packs.
    std::vector<Engine::Ref<OperationGuiData>> CurrentEntries() const;
    /// Initialises again the records in view when the entries are the same many, else fills the list anew.
    void UpdateRecords();
    Engine::Ref<Engine::GameObject> GetItem(int index);
    void FreeItem(const Engine::Ref<Engine::GameObject>& item);
    void OnPacksChanged();
    Engine::Task<> UpdateRecordsAsync();
    void OnInfoClicked();
    Engine::Task<> ShowInfoAsync();

    void Follow(bool on);

    Engine::Ref<Tarnwick::Core::GUIPooledGrid> m_PooledGrid;
    Engine::Ref<Engine::Button> m_InfoButton;
    Engine::Ref<Engine::Text> m_NoOperations;

    Engine::Ref<OperationPacksManager> m_OperationPacksManager;
    Engine::Ref<HeroAssemblyOperationManager> m_HeroAssemblyOperationManager;
    Engine::Ref<Tarnwick::Core::GuiPool> m_Pool;
    std::vector<Engine::Ref<OperationGuiData>> m_Data;
    Engine::Ref<Tarnwick::Core::GUIReference<OperationsInfoDialog>> m_OperationsInfoDialog;
    bool m_UpdateRecordsInProgress = false;
    bool m_Enabled = false;
};

}  // namespace Kelvo
