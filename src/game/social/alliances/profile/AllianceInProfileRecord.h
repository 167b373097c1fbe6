#pragma once
#include "engine/scene/Component.h"

namespace Engine {
class Slider;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
template <class T>
class GUIReference;
class GUIMenu;
class GUIModule;
class LocalizationModule;
}  // namespace Tarnwick::Core

namespace Kelvo::Alliances {
class Alliance;
class AllianceManager;
class AlliancePlayersCache;
}  // namespace Kelvo::Alliances

namespace Kelvo {

class AllianceRecordGui;
class AllianceScreen;

/// The player's own alliance on the player's profile: the alliance as the search lists it, the player's rank in it,
/// its progress to the next level and how many of its members are online, which follows the members' list. A tap
/// opens the alliance's screen.
class AllianceInProfileRecord : public Engine::Component {
public:
    static void Describe(Engine::Type<AllianceInProfileRecord>& type);
    void Construct(Engine::Optional<Engine::Ref<Alliances::AllianceManager>> alliances,
                   Engine::Optional<Engine::Ref<Alliances::AlliancePlayersCache>> playersCache,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu);

    void Initialize(Engine::Ref<Alliances::Alliance> alliance);
    /// Online members out of all; nothing while the members' list is not fetched (negative).
    void SetOnlineMembers(int onlineMembers);
    /// Stops following the members' list; the next `Initialize` follows it again.
    void BeforeHide();

    /// The online text: "ID_OnlineXY" with the online and all members, empty for a negative count.
    static std::string OnlineText(const Tarnwick::Core::LocalizationModule& localization, int online, int members);

private:
    void OnDestroy() override { BeforeHide(); }
    void OnMembersUpdated();
    void Open(const Engine::Ref<Alliances::Alliance>& alliance);

    Engine::Ref<AllianceRecordGui> m_Record;
    Engine::Ref<Engine::Text> m_AllianceRank;
    Engine::Ref<Engine::Text> m_OnlineText;
    Engine::Ref<Engine::Slider> m_AllianceLevelProgress;

    Engine::Ref<Alliances::AllianceManager> m_AllianceManager;
    Engine::Ref<Alliances::AlliancePlayersCache> m_AlliancePlayersCache;
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Ref<Tarnwick::Core::GUIModule> m_GuiModule;
    Engine::Ref<Tarnwick::Core::GUIReference<AllianceScreen>> m_AllianceScreen;
    Engine::Ref<Alliances::Alliance> m_Alliance;
    bool m_ConnectedEvents = false;
};

}  // namespace Kelvo
