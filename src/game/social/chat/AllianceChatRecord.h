#pragma once
#include <cstdint>
#include <string>

#include "engine/scene/Component.h"

namespace Engine {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class GUIMenu;
class GUIModule;
class LocalizationModule;
}  // namespace Tarnwick::Core

namespace Kelvo::Alliances {
class AlliancePlayersCache;
}  // namespace Kelvo::Alliances

namespace Kelvo {

class HeroManager;
class KelvoChatMessage;
class PlayerManager;

/// One line of the alliance chat: a player's message as a speech bubble beside the author's portrait, levels and
/// name (mirrored for the player's own), or the server's news as a coloured banner with its icon. It shows the
/// message's age and keeps it current, marks an online author, and opens a player's profile from the portrait,
/// the name or a player named in the news.
class AllianceChatRecord : public Engine::Component {
public:
    /// A message reads "now" for its first seconds.
    static constexpr int64_t kNowSeconds = 14;

    static void Describe(Engine::Type<AllianceChatRecord>& type);
    void Construct(Engine::Optional<Engine::Ref<HeroManager>> heroes,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                   Engine::Optional<Engine::Ref<PlayerManager>> players,
                   Engine::Optional<Engine::Ref<Alliances::AlliancePlayersCache>> members,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu);
    void Initialize(Engine::Ref<KelvoChatMessage> message, bool ownMessage);
    /// The age's unit: a second within the hour, a minute within the day, an hour beyond; the age shown changes
    /// only when the age in that unit does.
    static int64_t ShownStep(int64_t seconds);

private:
    void Update() override;
    void OnDisable() override;
    void Layout();
    void ShowSystemMessage();
    void ShowPlayerMessage();
    void SetTime(int64_t seconds, bool forced);
    int64_t age() const;
    void CheckLinkTap();
    void OpenProfile(const std::string& playerId, const std::string& name);
    void OpenAuthor();

    Engine::Ref<Engine::RectTransform> m_Record;
    Engine::Ref<Engine::Image> m_Background;
    Engine::Ref<Engine::Image> m_SystemMessageBackground;
    Engine::Ref<Engine::Button> m_PlayerIconButton;
    Engine::Ref<Engine::Image> m_VipBackground;
    Engine::Ref<Engine::Text> m_VipLevel;
    Engine::Ref<Engine::Image> m_HeroImage;
    Engine::Ref<Engine::Text> m_PlayerLevel;
    Engine::Ref<Engine::Image> m_LeftSystemImage;
    Engine::Ref<Engine::Button> m_PlayerNameButton;
    Engine::Ref<Engine::Text> m_PlayerName;
    Engine::Ref<Engine::GameObject> m_OnlineIcon;
    Engine::Ref<Engine::Text> m_SystemText;
    Engine::Ref<Engine::Text> m_ChatText;
    Engine::Ref<Engine::Text> m_TimeText;

    Engine::Ref<HeroManager> m_Heroes;
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Ref<PlayerManager> m_Players;
    Engine::Ref<Alliances::AlliancePlayersCache> m_Members;
    Engine::Ref<Tarnwick::Core::GUIModule> m_GuiModule;
    Engine::Ref<Tarnwick::Core::GUIMenu> m_Menu;
    Engine::Ref<KelvoChatMessage> m_Message;
    bool m_IsSystemMessage = false;
    bool m_IsOwnMessage = false;
    int64_t m_RemainingSeconds = -1;
    bool m_ConnectedEvents = false;
};

}  // namespace Kelvo
