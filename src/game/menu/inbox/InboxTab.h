#pragma once
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/gui/tabs/GUITab.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class GUIPooledGrid;
class GuiPool;
}  // namespace Tarnwick::Core

namespace Kelvo {

class ClientMessage;
class InboxGuiManager;
class InboxManager;

/// The inbox page of the player's profile: how many messages are new, a claim-all while anything waits, and the
/// messages, unread first, one pooled row each. It follows the inbox while it is shown.
class InboxTab : public Tarnwick::Core::GUIDialogTab {
public:
    static void Describe(Engine::Type<InboxTab>& type);
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool, Engine::Ref<InboxManager> inboxManager,
                   Engine::Ref<InboxGuiManager> inboxGuiManager);

protected:
    void FirstInitialize() override;
    void Initialize() override;
    void ConnectEvents() override;
    void DisconnectEvents() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void FillTopLine();
    void PreloadCharacters();
    void OnMessagesChanged();
    void OnClaimAll();
    Engine::Ref<Engine::GameObject> RentRow(int index);
    void ReleaseRow(const Engine::Ref<Engine::GameObject>& item);

    Engine::Ref<Engine::Image> m_InboxIcon;
    Engine::Ref<Engine::Text> m_InboxText;
    Engine::Ref<Engine::Button> m_ClaimAllButton;
    Engine::Ref<Engine::GameObject> m_AllRewardsClaimed;
    Engine::Ref<Tarnwick::Core::GUIPooledGrid> m_PooledGrid;
    Engine::Ref<Engine::GameObject> m_YouHaveNoMessagesText;

    Engine::Ref<Tarnwick::Core::GuiPool> m_Pool;
    Engine::Ref<InboxManager> m_InboxManager;
    Engine::Ref<InboxGuiManager> m_InboxGuiManager;
    std::optional<std::vector<Engine::Ref<ClientMessage>>> m_Messages;
    std::set<std::string> m_PreloadedTexts;
};

}  // namespace Kelvo
