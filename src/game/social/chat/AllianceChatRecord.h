#pragma once
#include <string>

#include "game/social/chat/ChatRecord.h"

namespace Tarnwick::Core {
class GUIModule;
}  // namespace Tarnwick::Core

namespace Kelvo::Alliances {
class AlliancePlayersCache;
}  // namespace Kelvo::Alliances

namespace Kelvo {

/// One line of the alliance chat: a player's message (see `ChatRecord`) with an online author marked, or the
/// server's news as a coloured banner with its icon, which opens the profile of a player named in it.
class AllianceChatRecord : public ChatRecord {
public:
    static void Describe(Engine::Type<AllianceChatRecord>& type);
    void Construct(Engine::Optional<Engine::Ref<Alliances::AlliancePlayersCache>> members,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule);

private:
    void Show() override;
    const char* ownNameId() const override { return "ID_AllianceChatYou"; }
    void Update() override;
    void ShowSystemMessage();
    void ShowPlayerMessage();
    void ShowOnlineMark();
    void CheckLinkTap();

    Engine::Ref<Engine::Image> m_SystemMessageBackground;
    Engine::Ref<Engine::Image> m_LeftSystemImage;
    Engine::Ref<Engine::Text> m_SystemText;

    Engine::Ref<Alliances::AlliancePlayersCache> m_Members;
    Engine::Ref<Tarnwick::Core::GUIModule> m_GuiModule;
};

}  // namespace Kelvo
