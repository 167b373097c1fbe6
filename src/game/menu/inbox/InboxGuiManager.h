#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "framework/core/scenes/GameManager.h"

namespace Tarnwick::Core {
class GUIDialog;
class GUIMenu;
class LocalizationModule;
class GUIModule;
template <class T>
class GUIReference;
}  // namespace Tarnwick::Core

namespace Kelvo {

class ClientMessage;
class DialogCache;
class GameReward;
class RewardDialog;
class RewardManagerGui;
class InboxManager;
class InboxMessageDialog;
class NewHeroDialog;

/// Opens inbox messages: the new-hero dialog for a new hero, the message dialog for every other kind.
class InboxGuiManager : public Tarnwick::Core::GameManager {
public:
    static void Describe(Engine::Type<InboxGuiManager>& type) {
        type.Name("Kelvo::InboxGuiManager").Base<Tarnwick::Core::GameManager>();
    }
    void Construct(Engine::Ref<Tarnwick::Core::GUIModule> guiModule, Engine::Ref<DialogCache> dialogCache,
                   Engine::Ref<InboxManager> inboxManager, Engine::Ref<RewardManagerGui> rewardManagerGui,
                   Engine::Ref<Tarnwick::Core::LocalizationModule> localization,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu);

    Engine::Ref<ClientMessage> importantMessage() const;
    /// The dialog that would show the message, with what it reads left in the dialog cache; not shown.
    Engine::Ref<Tarnwick::Core::GUIDialog> PrepareDialog(const Engine::Ref<ClientMessage>& message);
    /// Shows the message, and marks it read on the first opening.
    void OpenMessage(const Engine::Ref<ClientMessage>& message);
    /// Presents claimed rewards in the reward dialog, which grants them on the device once.
    void ShowClaimedRewards(std::vector<Engine::Ref<GameReward>> rewards);
    /// "From ..." with the sender, or the game's own name when the message names none.
    std::string FromLine(const ClientMessage& message) const;
    /// Asks the phone's fonts for the characters of a text that the game's fonts lack. A failure there is logged,
    /// and the text shows with what the fonts have.
    void RequestCharacters(std::string_view text) const;

private:
    Engine::Ref<Tarnwick::Core::GUIModule> m_GuiModule;
    Engine::Ref<DialogCache> m_DialogCache;
    Engine::Ref<InboxManager> m_InboxManager;
    Engine::Ref<RewardManagerGui> m_RewardManagerGui;
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Ref<Tarnwick::Core::GUIReference<RewardDialog>> m_RewardDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<InboxMessageDialog>> m_MessageDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<NewHeroDialog>> m_NewHeroDialog;
};

}  // namespace Kelvo
