#pragma once
#include "engine/scene/Component.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class GUIMenu;
class GUIModule;
template <class T>
class GUIReference;
}  // namespace Tarnwick::Core

namespace Kelvo::Alliances {
class Alliance;
class AllianceManager;
class AlliancePlayersCache;
}  // namespace Kelvo::Alliances

namespace Kelvo {

class AllianceLevelDialog;
class AllianceManageScreen;
class GuiNotification;
class GuiNotificationManager;

/// The head of the alliance's own page: emblem, flag, name with tag, level with its progress, and the members out
/// of the room. The level opens the levels; for a deputy or the leader the whole record opens the manage screen,
/// badged while applications wait, as the level is while a level's rewards wait.
class AllianceSettingsGuiRecord : public Engine::Component {
public:
    static void Describe(Engine::Type<AllianceSettingsGuiRecord>& type);
    void Construct(Engine::Optional<Engine::Ref<Alliances::AlliancePlayersCache>> members,
                   Engine::Optional<Engine::Ref<Alliances::AllianceManager>> alliances,
                   Engine::Optional<Engine::Ref<GuiNotificationManager>> notifications,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu);
    void Initialize(Engine::Ref<Alliances::Alliance> alliance);
    void BeforeHide();

private:
    void OnDestroy() override;
    void Connect();
    void ShowMembers();
    void ShowBadges();
    void OnBadgeChanged(Engine::Ref<GuiNotification> changed);
    void OnSettings();
    void OnLevel();
    void OnDebugLevelChanged();

    Engine::Ref<Engine::Button> m_Button;
    Engine::Ref<Engine::Image> m_Emblem;
    Engine::Ref<Engine::Image> m_Flag;
    Engine::Ref<Engine::Text> m_Name;
    Engine::Ref<Engine::Button> m_LevelButton;
    Engine::Ref<Engine::Text> m_Level;
    Engine::Ref<Engine::Image> m_LevelProgress;
    Engine::Ref<Engine::Text> m_Members;
    Engine::Ref<Engine::GameObject> m_SettingsPart;
    Engine::Ref<Engine::Button> m_SecondLevelButton;
    Engine::Ref<Engine::GameObject> m_SettingsBadge;
    Engine::Ref<Engine::GameObject> m_LevelBadge;

    Engine::Ref<Alliances::Alliance> m_Alliance;
    Engine::Ref<Alliances::AlliancePlayersCache> m_PlayersCache;
    Engine::Ref<Alliances::AllianceManager> m_Alliances;
    Engine::Ref<GuiNotificationManager> m_Notifications;
    Engine::Ref<Tarnwick::Core::GUIModule> m_GuiModule;
    Engine::Ref<Tarnwick::Core::GUIReference<AllianceManageScreen>> m_ManageScreen;
    Engine::Ref<Tarnwick::Core::GUIReference<AllianceLevelDialog>> m_LevelDialog;
    bool m_Connected = false;
};

}  // namespace Kelvo
