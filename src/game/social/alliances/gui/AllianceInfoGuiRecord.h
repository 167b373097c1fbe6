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
class LocalizationModule;
template <class T>
class GUIReference;
}  // namespace Tarnwick::Core

namespace Kelvo::Alliances {
class Alliance;
class AllianceManager;
class AlliancePlayersCache;
}  // namespace Kelvo::Alliances

namespace Kelvo {

class AllianceDetailScreen;
class AllianceLevelDialog;
class GuiNotification;
class GuiNotificationManager;

/// The card at the top of the alliance screen: banner, emblem, flag, name with tag, level with its progress and
/// the members online of all. The card opens the alliance's own page, the level the levels; its dot lights while
/// applications wait or a level's rewards do.
class AllianceInfoGuiRecord : public Engine::Component {
public:
    static void Describe(Engine::Type<AllianceInfoGuiRecord>& type);
    void Construct(Engine::Optional<Engine::Ref<Alliances::AlliancePlayersCache>> members,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule,
                   Engine::Optional<Engine::Ref<Alliances::AllianceManager>> alliances,
                   Engine::Optional<Engine::Ref<GuiNotificationManager>> notifications,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu);
    void Initialize(Engine::Ref<Alliances::Alliance> alliance);
    void BeforeHide();

private:
    void OnDestroy() override;
    void Connect();
    /// The members online of all, once the members' list is fresh; a spinner until then.
    void ShowOnline();
    void ShowBadge();
    void OnBadgeChanged(Engine::Ref<GuiNotification> changed);
    void OnDebugLevelChanged();
    void OnDetail();
    void OnLevel();

    Engine::Ref<Engine::Image> m_Banner;
    Engine::Ref<Engine::Image> m_Emblem;
    Engine::Ref<Engine::Image> m_Flag;
    Engine::Ref<Engine::Button> m_Button;
    Engine::Ref<Engine::Text> m_Name;
    Engine::Ref<Engine::GameObject> m_Badge;
    Engine::Ref<Engine::Button> m_LevelButton;
    Engine::Ref<Engine::Text> m_Level;
    /// The experience reached within the current level.
    Engine::Ref<Engine::Image> m_LevelProgress;
    Engine::Ref<Engine::GameObject> m_OnlineLoading;
    Engine::Ref<Engine::Text> m_Online;

    Engine::Ref<Alliances::Alliance> m_Alliance;
    Engine::Ref<Alliances::AlliancePlayersCache> m_PlayersCache;
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Ref<Tarnwick::Core::GUIModule> m_GuiModule;
    Engine::Ref<Alliances::AllianceManager> m_Alliances;
    Engine::Ref<GuiNotificationManager> m_Notifications;
    Engine::Ref<Tarnwick::Core::GUIReference<AllianceDetailScreen>> m_DetailScreen;
    Engine::Ref<Tarnwick::Core::GUIReference<AllianceLevelDialog>> m_LevelDialog;
    bool m_Connected = false;
};

}  // namespace Kelvo
