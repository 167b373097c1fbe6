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
class LocalizationModule;
}  // namespace Tarnwick::Core

namespace Kelvo {

class HeroManager;
class HeroPortraitView;
class KelvoChatMessage;
class PlayerManager;

/// One player's line of a chat list: the message as a speech bubble beside the author's portrait, levels and name,
/// the player's own on the right with its bubble unmirrored, others' on the left. It shows the message's age and
/// keeps it current, and opens the author's profile from the portrait or the name. Rented from the menu's pool.
class ChatRecord : public Engine::Component {
public:
    /// A message reads "now" for its first seconds.
    static constexpr int64_t kNowSeconds = 14;

    static void Describe(Engine::Type<ChatRecord>& type);
    void Construct(Engine::Optional<Engine::Ref<HeroManager>> heroes,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                   Engine::Optional<Engine::Ref<PlayerManager>> players,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu);
    void Initialize(Engine::Ref<KelvoChatMessage> message, bool isCurrentPlayer);
    /// The age's unit: a second within the hour, a minute within the day, an hour beyond; the age shown changes
    /// only when the age in that unit does.
    static int64_t ShownStep(int64_t seconds);

protected:
    /// Fills the line from its message; a kind of line with other messages than players' replaces it.
    virtual void Show();
    /// The localization id of the name over the player's own lines.
    virtual const char* ownNameId() const { return "ID_You"; }
    void SetOffsets(bool isCurrentPlayer);
    void InitializeChatMessage(const KelvoChatMessage& message, bool isCurrentPlayer);
    void InitializePlayerLook(int32_t vipLevel, const std::string& heroIcon, int32_t playerLevel);
    void SetTime(int64_t seconds, bool forced);
    void OpenPlayer(const std::string& playerId, const std::string& playerName);
    void Update() override;
    void OnDisable() override;

    Engine::Ref<Engine::RectTransform> m_Record;
    Engine::Ref<Engine::Image> m_Background;
    Engine::Ref<Engine::Button> m_PlayerIconButton;
    Engine::Ref<Engine::Image> m_VipBackground;
    Engine::Ref<Engine::Text> m_VipLevel;
    Engine::Ref<HeroPortraitView> m_HeroPortrait;
    Engine::Ref<Engine::Text> m_PlayerLevel;
    Engine::Ref<Engine::Button> m_PlayerNameButton;
    Engine::Ref<Engine::Text> m_PlayerName;
    Engine::Ref<Engine::GameObject> m_OnlineIcon;
    Engine::Ref<Engine::Text> m_ChatText;
    Engine::Ref<Engine::Text> m_TimeText;

    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Ref<KelvoChatMessage> m_Message;
    bool m_IsOwnMessage = false;

private:
    int64_t age() const;
    void OnPlayerButtonClicked();

    Engine::Ref<HeroManager> m_Heroes;
    Engine::Ref<PlayerManager> m_Players;
    Engine::Ref<Tarnwick::Core::GUIMenu> m_Menu;
    int64_t m_RemainingSeconds = -1;
    bool m_ConnectedEvents = false;
};

}  // namespace Kelvo
