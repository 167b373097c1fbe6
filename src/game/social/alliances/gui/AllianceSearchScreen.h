#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "framework/gui/windows/GUIScreen.h"

namespace Engine {
class Button;
class RectTransform;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
template <class T>
class GUIReference;
}  // namespace Tarnwick::Core

namespace Kelvo::Alliances {
class Alliance;
class AllianceManager;
}  // namespace Kelvo::Alliances

namespace Kelvo {

class AllianceCreateScreen;
class AllianceDialog;
class AllianceJoinedDialog;
class AllianceRequestSendDialog;
class DialogCache;
class AllianceRecordGui;
class AllianceScreen;
class GameModesScreen;

/// The way into an alliance for a player without one: the server's alliances with their members and the power
/// they ask, each with a button that joins or applies, and the way to the screen that founds a new alliance at the
/// price the server keeps. A tap on an alliance opens its page with its members. A join is welcomed, and an application
/// confirmed, in a dialog.
class AllianceSearchScreen : public Tarnwick::Core::GUIScreen {
public:
    static void Describe(Engine::Type<AllianceSearchScreen>& type);
    void Construct(Engine::Optional<Engine::Ref<Alliances::AllianceManager>> alliances,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu,
                   Engine::Optional<Engine::Ref<DialogCache>> dialogCache = {});

private:
    void FirstInitialize() override;
    void Initialize() override;
    void Hide() override;
    void OnBack() override { OnClose(); }
    void OnDestroy() override;
    void OnClose();
    void OnFound();
    Engine::Task<> Search(int generation);
    /// True when the player got in or the application went out.
    Engine::Task<bool> Join(Engine::Ref<Alliances::Alliance> alliance);
    void OpenAlliance(Engine::Ref<Alliances::Alliance> alliance);
    void ShowAlliances(const std::vector<Engine::Ref<Alliances::Alliance>>& alliances);
    void ClearRows();
    void SetStatus(const char* id);
    void OpenAllianceScreen();
    /// Hides every dialog shown and shows this one in their place.
    void ShowOnly(const Engine::Ref<Tarnwick::Core::GUIDialog>& dialog);

    Engine::Ref<Engine::Button> m_CloseButton;
    Engine::Ref<Engine::Button> m_FoundButton;
    Engine::Ref<Engine::Text> m_FoundPrice;
    Engine::Ref<Engine::Text> m_Status;
    Engine::Ref<Engine::RectTransform> m_List;
    Engine::Ref<AllianceRecordGui> m_RecordTemplate;

    Engine::Ref<Alliances::AllianceManager> m_Alliances;
    Engine::Ref<Tarnwick::Core::GUIReference<AllianceScreen>> m_AllianceScreen;
    Engine::Ref<Tarnwick::Core::GUIReference<AllianceCreateScreen>> m_CreateScreen;
    Engine::Ref<Tarnwick::Core::GUIReference<AllianceJoinedDialog>> m_JoinedDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<AllianceDialog>> m_AllianceDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<AllianceRequestSendDialog>> m_RequestSendDialog;
    Engine::Ref<DialogCache> m_DialogCache;
    Engine::Ref<Tarnwick::Core::GUIReference<GameModesScreen>> m_GameModesScreen;
    std::vector<Engine::Ref<Engine::GameObject>> m_Rows;
    int m_Generation = 0;
    bool m_Busy = false;
    bool m_Connected = false;
};

}  // namespace Kelvo
