#pragma once
#include <vector>

#include "framework/gui/windows/GUIDialog.h"

namespace Engine {
class Button;
class GameObject;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class ConfigurationsModule;
class GUIPooledGrid;
class GuiPool;
}  // namespace Tarnwick::Core

namespace Kelvo {

class GameController;
class PlayerManager;
class SettingRecordGui;
class SettingValueData;
class SettingsManager;
class VipManager;

/// The game's settings that can change at any moment, sound and music volume and the two auto-play options that a
/// VIP level opens, with the player's id and the build and configuration versions for support requests. It is
/// reached from the hub's settings button; during a mission it also offers to quit the mission as forfeited.
class GameSettingsDialog : public Tarnwick::Core::GUIDialog {
public:
    static void Describe(Engine::Type<GameSettingsDialog>& type);
    void Construct(Engine::Ref<SettingsManager> settings, Engine::Ref<VipManager> vipManager,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool = {},
                   Engine::Optional<Engine::Ref<PlayerManager>> playerManager = {},
                   Engine::Optional<Engine::Ref<Tarnwick::Core::ConfigurationsModule>> configurationsModule = {},
                   Engine::Optional<Engine::Ref<GameController>> gameController = {});

    /// The rows, in their order; built at the first show.
    const std::vector<Engine::Ref<SettingValueData>>& rows() const { return m_Data; }
    void OnResumeClicked();
    void OnQuitClicked();

protected:
    void OnDestroy() override;
    void OnDisable() override;
    void OnBack() override;
    void FirstInitialize() override;
    void Initialize() override;

private:
    void BuildRows();
    void FillGrid();
    void ShowVersions();

    Engine::Ref<Tarnwick::Core::GUIPooledGrid> m_PooledGrid;
    Engine::Ref<Engine::Text> m_MissionDebug;
    Engine::Ref<Engine::Button> m_ResumeButton;
    Engine::Ref<Engine::Button> m_QuitButton;
    Engine::Ref<Engine::Button> m_CloseButton;
    Engine::Ref<Engine::Text> m_PlayerIdText;
    Engine::Ref<Engine::Text> m_VersionText;
    Engine::Ref<Engine::Text> m_ConfigurationText;

    Engine::Ref<GameController> m_GameController;
    Engine::Ref<SettingsManager> m_Settings;
    Engine::Ref<Tarnwick::Core::GuiPool> m_Pool;
    Engine::Ref<PlayerManager> m_PlayerManager;
    Engine::Ref<Tarnwick::Core::ConfigurationsModule> m_ConfigurationsModule;
    Engine::Ref<VipManager> m_VipManager;
    std::vector<Engine::Ref<SettingValueData>> m_Data;
};

}  // namespace Kelvo
