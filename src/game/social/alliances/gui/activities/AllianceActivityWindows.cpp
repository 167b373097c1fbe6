/*
 * Gives the alliance's activity screens and dialogs their shared behaviour: a wired close button,
 * click handlers that are dropped on destruction, and a reward dialog after a claim. Both window
 * classes hold one parts object and pass it their own module, localized title and owner pointer.
 * Bind comes from injection and Wire from the first initialization, while Release runs in
 * OnDestroy before the base class is torn down. A screen closes by showing the alliance screen, a
 * dialog by hiding itself.
 */
#include "game/social/alliances/gui/activities/AllianceActivityWindows.h"

#include "engine/ui/Button.h"
#include "framework/core/pools/GuiPool.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/references/GUIReference.h"
#include "game/menu/chrome/unlocks/GameModesUnlockManager.h"
#include "game/menu/rewards/RewardDialog.h"
#include "game/model/rewards/GameReward.h"
#include "game/model/rewards/RewardManagerGui.h"
#include "game/social/alliances/gui/AllianceScreen.h"

namespace Kelvo {

KELVO_REGISTER(AllianceActivityScreen);
KELVO_REGISTER(AllianceActivityDialog);

// Without a menu there is no reference to the reward dialog, and ShowRewards then treats every
// claim as having nothing to show.
void AllianceWindowParts::Bind(Engine::Ref<RewardManagerGui> rewardManager, Tarnwick::Core::GUIMenu* menu) {
    m_RewardManager = std::move(rewardManager);
    if (menu) m_RewardDialog = menu->Reference<RewardDialog>();
}

// The owner is the key under which the handler is added, so Release must be given the same pointer
// to remove it.
void AllianceWindowParts::Wire(Engine::Object* owner, const Engine::Ref<Engine::Button>& button,
                               std::function<void()> action) {
    if (!button) return;
    button->onClick.Add(owner, std::move(action));
    m_Buttons.push_back(button);
}

// The list is emptied before the loop, so a second call finds no buttons. Every handler of the
// owner on a wired button goes, not just the one added by Wire.
void AllianceWindowParts::Release(Engine::Object* owner) {
    for (const auto& button : std::exchange(m_Buttons, {}))
        if (button) button->onClick.RemoveAll(owner);
}

void AllianceWindowParts::ShowRewards(Tarnwick::Core::GUIModule* guiModule, Rewards rewards, std::string title,
                                      const Engine::Ref<Tarnwick::Core::GUIDialog>& leaving) const {
    if (!guiModule) return;
    // The reference is resolved at each call, as its dialog may not be there yet when Bind runs.
    const auto dialog = m_RewardDialog ? m_RewardDialog->Value() : nullptr;
    // The leaving dialog must be hidden on this path too, or a claim that gave nothing would leave
    // it open.
    if (rewards.empty() || !dialog || !m_RewardManager) {
        if (leaving) guiModule->HideDialog(leaving);
        return;
    }
    // The rewards and title are handed over before the dialog is shown, so that it finds them when
    // it opens.
    m_RewardManager->SetRewards(std::move(rewards), std::move(title));
    if (leaving)
        guiModule->SwitchDialog(dialog.As<Tarnwick::Core::GUIDialog>(), leaving);
    else
        guiModule->ShowDialog(dialog.As<Tarnwick::Core::GUIDialog>());
}

void AllianceActivityScreen::Describe(Engine::Type<AllianceActivityScreen>& type) {
    type.Name("Kelvo::AllianceActivityScreen")
        .Base<Tarnwick::Core::GUIScreen>()
        .Field("m_CloseButton", &AllianceActivityScreen::m_CloseButton);
}

void AllianceActivityScreen::Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool,
                                       Engine::Optional<Engine::Ref<GameModesUnlockManager>> unlocks,
                                       Engine::Optional<Engine::Ref<RewardManagerGui>> rewardManager,
                                       Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu) {
    m_Pool = std::move(pool.value);
    m_Unlocks = std::move(unlocks.value);
    m_Parts.Bind(std::move(rewardManager.value), menu.value.get());
    if (menu.value) m_AllianceScreen = menu.value->Reference<AllianceScreen>();
}

// The base runs first, and the buttons are wired here rather than on each show, since a second
// wiring would run the action twice per click.
void AllianceActivityScreen::FirstInitialize() {
    GUIScreen::FirstInitialize();
    m_Parts.Wire(this, m_CloseButton, [this] { OnClose(); });
}

void AllianceActivityScreen::OnDestroy() {
    m_Parts.Release(this);
    GUIScreen::OnDestroy();
}

// Does nothing while the alliance screen's reference has no value, so this screen then stays open.
void AllianceActivityScreen::OnClose() {
    if (const auto screen = m_AllianceScreen ? m_AllianceScreen->Value() : nullptr)
        m_GuiModule->ShowScreen(screen.As<Tarnwick::Core::GUIScreen>());
}

void AllianceActivityScreen::ShowDialog(const Engine::Ref<Tarnwick::Core::GUIDialog>& dialog) {
    if (m_GuiModule) m_GuiModule->ShowDialog(dialog);
}

// Without localization there is no title, and the rewards are not shown.
void AllianceActivityScreen::ShowRewards(AllianceWindowParts::Rewards rewards, const char* titleId) {
    if (localization) m_Parts.ShowRewards(m_GuiModule.get(), std::move(rewards), localization->Localize(titleId));
}

void AllianceActivityDialog::Describe(Engine::Type<AllianceActivityDialog>& type) {
    type.Name("Kelvo::AllianceActivityDialog")
        .Base<Tarnwick::Core::GUIDialog>()
        .Field("m_CloseButton", &AllianceActivityDialog::m_CloseButton);
}

void AllianceActivityDialog::Construct(Engine::Optional<Engine::Ref<RewardManagerGui>> rewardManager,
                                       Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu) {
    m_Parts.Bind(std::move(rewardManager.value), menu.value.get());
}

void AllianceActivityDialog::FirstInitialize() {
    GUIDialog::FirstInitialize();
    m_Parts.Wire(this, m_CloseButton, [this] { OnClose(); });
}

void AllianceActivityDialog::OnDestroy() {
    m_Parts.Release(this);
    GUIDialog::OnDestroy();
}

// Virtual, and called through `this` by both the close button and the back key, so an override
// changes both ways out.
void AllianceActivityDialog::OnClose() {
    if (m_GuiModule) m_GuiModule->HideDialog(Engine::Ref<Tarnwick::Core::GUIDialog>(this));
}

void AllianceActivityDialog::ShowRewards(AllianceWindowParts::Rewards rewards, const char* titleId) {
    if (localization) m_Parts.ShowRewards(m_GuiModule.get(), std::move(rewards), localization->Localize(titleId));
}

// Unlike ShowRewards, this goes on without localization and uses the bare text id as the title,
// because the call must still make this dialog leave.
void AllianceActivityDialog::SwitchToRewards(AllianceWindowParts::Rewards rewards, const char* titleId) {
    m_Parts.ShowRewards(m_GuiModule.get(), std::move(rewards), localization ? localization->Localize(titleId) : titleId,
                        Engine::Ref<Tarnwick::Core::GUIDialog>(this));
}

}  // namespace Kelvo
