#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/gui/windows/GUIDialog.h"
#include "framework/gui/windows/GUIScreen.h"
// The windows' injection names the reward holder by its type.
#include "game/model/rewards/RewardManagerGui.h"

namespace Engine {
class Button;
}  // namespace Engine
namespace Tarnwick::Core {
class GUIMenu;
class GuiPool;
template <class T>
class GUIReference;
}  // namespace Tarnwick::Core

namespace Kelvo {

class AllianceScreen;
class GameModesUnlockManager;
class RewardDialog;

/// The buttons a window wires once and lets go of when it is destroyed, and the reward dialog it opens on what a
/// claim gave.
class AllianceWindowParts {
public:
    using Rewards = std::vector<Engine::Ref<GameReward>>;

    void Bind(Engine::Ref<RewardManagerGui> rewardManager, Tarnwick::Core::GUIMenu* menu);
    /// Runs `action` on every click of `button`, until `Release`; a missing button is a content fault and wires
    /// nothing.
    void Wire(Engine::Object* owner, const Engine::Ref<Engine::Button>& button, std::function<void()> action);
    void Release(Engine::Object* owner);
    /// The reward dialog with these rewards under this title; nothing without rewards. A `leaving` dialog makes way
    /// for it in the same transition, and leaves also when there is nothing to show.
    void ShowRewards(Tarnwick::Core::GUIModule* guiModule, Rewards rewards, std::string title,
                     const Engine::Ref<Tarnwick::Core::GUIDialog>& leaving = {}) const;

private:
    Engine::Ref<RewardManagerGui> m_RewardManager;
    Engine::Ref<Tarnwick::Core::GUIReference<RewardDialog>> m_RewardDialog;
    std::vector<Engine::Ref<Engine::Button>> m_Buttons;
};

/// A full screen of one of the alliance's activities: its close button and the back key lead to the alliance
/// screen, its buttons open its dialogs, and its claims show their rewards.
class AllianceActivityScreen : public Tarnwick::Core::GUIScreen {
public:
    static void Describe(Engine::Type<AllianceActivityScreen>& type);
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool,
                   Engine::Optional<Engine::Ref<GameModesUnlockManager>> unlocks,
                   Engine::Optional<Engine::Ref<RewardManagerGui>> rewardManager,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu);

protected:
    void FirstInitialize() override;
    void OnBack() override { OnClose(); }
    void OnDestroy() override;
    void OnClose();
    /// Shows the dialog a reference names, once it is in the scene.
    template <class Dialog>
    void Open(const Engine::Ref<Tarnwick::Core::GUIReference<Dialog>>& reference) {
        if (const auto dialog = reference ? reference->Value() : nullptr)
            ShowDialog(dialog.template As<Tarnwick::Core::GUIDialog>());
    }
    template <class Dialog>
    void OpensOnClick(const Engine::Ref<Engine::Button>& button,
                      Engine::Ref<Tarnwick::Core::GUIReference<Dialog>> reference) {
        Wire(button, [this, reference] { Open(reference); });
    }
    void Wire(const Engine::Ref<Engine::Button>& button, std::function<void()> action) {
        m_Parts.Wire(this, button, std::move(action));
    }
    void ShowRewards(AllianceWindowParts::Rewards rewards, const char* titleId);

    Engine::Ref<Tarnwick::Core::GuiPool> m_Pool;
    Engine::Ref<GameModesUnlockManager> m_Unlocks;

private:
    void ShowDialog(const Engine::Ref<Tarnwick::Core::GUIDialog>& dialog);

    Engine::Ref<Engine::Button> m_CloseButton;
    Engine::Ref<Tarnwick::Core::GUIReference<AllianceScreen>> m_AllianceScreen;
    AllianceWindowParts m_Parts;
};

/// A dialog of the alliance's windows that closes by its close button and the back key, and may show what a
/// claim in it gave.
class AllianceActivityDialog : public Tarnwick::Core::GUIDialog {
public:
    static void Describe(Engine::Type<AllianceActivityDialog>& type);
    void Construct(Engine::Optional<Engine::Ref<RewardManagerGui>> rewardManager,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu);

protected:
    void FirstInitialize() override;
    void OnBack() override { OnClose(); }
    void OnDestroy() override;
    virtual void OnClose();
    void Wire(const Engine::Ref<Engine::Button>& button, std::function<void()> action) {
        m_Parts.Wire(this, button, std::move(action));
    }
    void ShowRewards(AllianceWindowParts::Rewards rewards, const char* titleId);
    /// The reward dialog takes this dialog's place in one transition.
    void SwitchToRewards(AllianceWindowParts::Rewards rewards, const char* titleId);
    const Engine::Ref<Engine::Button>& closeButton() const { return m_CloseButton; }

private:
    Engine::Ref<Engine::Button> m_CloseButton;
    AllianceWindowParts m_Parts;
};

}  // namespace Kelvo
