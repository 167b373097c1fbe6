#pragma once
#include <vector>

#include "framework/gui/windows/GUIDialog.h"

namespace Engine {
class GameObject;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class ConfigurationsModule;
class GUIPooledGrid;
}  // namespace Tarnwick::Core

namespace Kelvo {

class ButtonInGame;
class GameController;
class KelvoPool;
class PauseSettingRecordGui;
class PlayerManager;
class SettingValueData;
class SettingsManager;
class VipManager;

/// The settings that can change during a mission, sound and music volume and the two auto-play options that a VIP
/// level opens, with the player's id and the build and configuration versions for support requests, and the way to
/// quit the mission as forfeited. The HUD's settings button opens it over a versus match, which plays on beneath:
/// its controls take touches through the mission's input, ahead of the aim.
class GameSettingsDialog : public Tarnwick::Core::GUIDialog {
public:
    static void Describe(Engine::Type<GameSettingsDialog>& type);
    void Construct(Engine::Ref<SettingsManager> settings, Engine::Ref<VipManager> vipManager,
                   Engine::Optional<Engine::Ref<KelvoPool>> pool = {},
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
    Engine::Ref<ButtonInGame> m_ResumeButton;
    Engine::Ref<ButtonInGame> m_QuitButton;
    Engine::Ref<ButtonInGame> m_CloseButton;
    Engine::Ref<PauseSettingRecordGui> m_RowTemplate;
    Engine::Ref<Engine::Text> m_PlayerIdText;
    Engine::Ref<Engine::Text> m_VersionText;
    Engine::Ref<Engine::Text> m_ConfigurationText;

    Engine::Ref<GameController> m_GameController;
    Engine::Ref<SettingsManager> m_Settings;
    Engine::Ref<KelvoPool> m_Pool;
    Engine::Ref<PlayerManager> m_PlayerManager;
    Engine::Ref<Tarnwick::Core::ConfigurationsModule> m_ConfigurationsModule;
    Engine::Ref<VipManager> m_VipManager;
    std::vector<Engine::Ref<SettingValueData>> m_Data;
};

}  // namespace Kelvo
