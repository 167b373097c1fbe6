/*
 * Shows the hero-assembly operation and keeps it current while the dialog is connected. Initialize
 * redraws everything from the manager's data: countdown, element groups, heroes and hints. The
 * manager's claim and end events lead back to Initialize, so no part is patched on its own.
 * Between redraws Update touches nothing but the countdown. Handlers on the manager are guarded by
 * m_Connected, and the close button's handler lives from FirstInitialize to OnDestroy.
 */
#include "game/menu/tasks/heroassembly/HeroAssemblyDialog.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "game/liveops/operations/ElementGauge.h"
#include "game/liveops/operations/HeroAssemblyOperationManager.h"
#include "game/menu/tasks/heroassembly/HeroAssemblyElementGroupGui.h"
#include "game/menu/tasks/heroassembly/HeroAssemblyHeroGui.h"
#include "game/model/data/progression/HeroAssemblyOperationData.h"
#include "game/model/heroes/Hero.h"
#include "game/model/presets/TypeGui.h"
#include "game/model/presets/TypePresets.h"

namespace Kelvo {

KELVO_REGISTER(HeroAssemblyDialog);

void HeroAssemblyDialog::Describe(Engine::Type<HeroAssemblyDialog>& type) {
    using D = HeroAssemblyDialog;
    type.Name("Kelvo::HeroAssemblyDialog")
        .Base<Tarnwick::Core::GUIDialog>()
        .Field("m_ExpireTime", &D::m_ExpireTime)
        .Field("m_ElementGuis", &D::m_ElementGuis)
        .Field("m_HeroGuis", &D::m_HeroGuis)
        .Field("m_GoldHint", &D::m_GoldHint)
        .Field("m_GoldHintText", &D::m_GoldHintText)
        .Field("m_InfoHintShort", &D::m_InfoHintShort)
        .Field("m_InfoHintLong", &D::m_InfoHintLong)
        .Field("m_ClaimHintLong", &D::m_ClaimHintLong)
        .Field("m_ClaimHintText", &D::m_ClaimHintText)
        .Field("m_CloseButton", &D::m_CloseButton);
}

// The manager is required: Initialize, WriteTime and the event methods use it without a check.
void HeroAssemblyDialog::Construct(Engine::Ref<HeroAssemblyOperationManager> heroAssemblyOperationManager) {
    m_HeroAssemblyOperationManager = std::move(heroAssemblyOperationManager);
}

void HeroAssemblyDialog::FirstInitialize() {
    GUIDialog::FirstInitialize();
    // Added here and not in Initialize, which runs again on each manager event and would pile up
    // handlers.
    if (m_CloseButton) m_CloseButton->onClick.Add(this, &HeroAssemblyDialog::OnCloseClicked);
}

// Runs on opening and again through OnChanged, so each step sets both the shown and the hidden
// case and leaves nothing over from an earlier state.
void HeroAssemblyDialog::Initialize() {
    GUIDialog::Initialize();
    using State = HeroAssemblyOperationData::State;
    const auto& data = m_HeroAssemblyOperationManager->data();
    if (!data) return;
    m_HasTime = data->hasTime();
    if (m_ExpireTime) m_ExpireTime->gameObject().SetActive(m_HasTime);
    // Follows the activation above because WriteTime hides the text again when the time has run
    // out. It is forced because m_ShownTime may already equal the current value: it starts at -1,
    // and an unforced call with -1 seconds would return before hiding the text.
    if (m_HasTime) WriteTime(true);
    const State state = data->currentState();
    // Element groups and heroes are filled from the same sorted list, so the same index stands for
    // the same gauge in both. With three gauges, indices 0 to 2 are shown and the rest hidden.
    const auto& gauges = data->guiSortedElementGauges();
    // A record of fewer elements than the dialog's five leaves the groups beyond it hidden.
    for (size_t i = 0; i < m_ElementGuis.size(); ++i) {
        const bool shown = i < gauges.size();
        m_ElementGuis[i]->gameObject().SetActive(shown);
        if (shown) m_ElementGuis[i]->Initialize(gauges[i], true);
    }
    for (size_t i = 0; i < m_HeroGuis.size(); ++i) {
        const bool shown = i < gauges.size();
        m_HeroGuis[i]->gameObject().SetActive(shown);
        if (!shown) continue;
        // Until a hero is claimed, each one counts as current; afterwards that holds just for the
        // hero whose gauge was chosen.
        const bool current = state != State::Claimed || gauges[i] == data->claimedGauge();
        m_HeroGuis[i]->Initialize(gauges[i], state, current);
    }
    ShowHints();
    // Reported after the drawing, and skipped when a redraw finds the operation already marked as
    // seen.
    if (!data->wasSeen()) m_HeroAssemblyOperationManager->SeenOperation();
}

// Expects the operation's data to exist, which Initialize has checked before calling. Progress
// shows the gold hint and the short info, completion the long info, and a claimed hero the claim
// hint; the others are switched off.
void HeroAssemblyDialog::ShowHints() {
    using State = HeroAssemblyOperationData::State;
    const auto& data = m_HeroAssemblyOperationManager->data();
    const State state = data->currentState();
    if (m_GoldHint) m_GoldHint->SetActive(state == State::InProgress);
    if (m_InfoHintShort) m_InfoHintShort->SetActive(state == State::InProgress);
    if (m_InfoHintLong) m_InfoHintLong->SetActive(state == State::Completed);
    if (m_ClaimHintLong) m_ClaimHintLong->SetActive(state == State::Claimed);
    // The hints above still switch without localization; their texts then stay as they were.
    if (!localization) return;
    if (state == State::InProgress && m_GoldHintText)
        m_GoldHintText->SetText(localization->LocalizeFormat(
            "ID_GetXGoldForEachCompleted", {Tarnwick::Core::NumberFormatting::Format(data->goldRewardAmount())}));
    const auto& chosen = data->claimedGauge();
    // No gauge is chosen before the grand reward is claimed, so the hero may be null and the claim
    // text is left alone.
    const auto hero = chosen ? chosen->hero() : nullptr;
    if (state == State::Claimed && m_ClaimHintText && hero)
        m_ClaimHintText->SetText(localization->LocalizeFormat(
            "ID_HeroXClaimed", {ElementTypeGui::GetDefinition(hero->damageType())->elementStringColor, hero->name()}));
}

void HeroAssemblyDialog::WriteTime(bool forced) {
    const auto seconds = m_HeroAssemblyOperationManager->data()->remainingSeconds();
    // Update calls this each frame, so the text is formatted and localized again just when the
    // number of seconds has changed.
    if (!forced && seconds == m_ShownTime) return;
    m_ShownTime = seconds;
    // Zero is still written as a time; below zero the text goes away and m_HasTime stops Update
    // from asking again. The next Initialize reads hasTime anew.
    if (seconds < 0) {
        m_HasTime = false;
        if (m_ExpireTime) m_ExpireTime->gameObject().SetActive(false);
        return;
    }
    if (!m_ExpireTime || !localization) return;
    const std::string time = Tarnwick::Core::NumberFormatting::FormatTime(static_cast<int>(seconds), *localization);
    m_ExpireTime->SetText(localization->LocalizeFormat("ID_HeroAssemblyExpiresInX", {time}));
}

void HeroAssemblyDialog::Update() {
    if (m_HasTime) WriteTime(false);
}

void HeroAssemblyDialog::ConnectEvents() {
    GUIDialog::ConnectEvents();
    // The exchange returns the earlier value, so a second call without a disconnect between adds
    // no second set of handlers, which would redraw the dialog twice per event.
    if (std::exchange(m_Connected, true)) return;
    m_HeroAssemblyOperationManager->GaugeRewardWasClaimed.Add(this, &HeroAssemblyDialog::OnChanged);
    m_HeroAssemblyOperationManager->GrandRewardWasClaimed.Add(this, &HeroAssemblyDialog::OnChanged);
    m_HeroAssemblyOperationManager->OperationEnded.Add(this, &HeroAssemblyDialog::OnChanged);
}

void HeroAssemblyDialog::DisconnectEvents() {
    GUIDialog::DisconnectEvents();
    // OnDestroy calls this too; when the handlers are already gone, the manager isn't touched
    // again.
    if (!std::exchange(m_Connected, false)) return;
    m_HeroAssemblyOperationManager->GaugeRewardWasClaimed.RemoveAll(this);
    m_HeroAssemblyOperationManager->GrandRewardWasClaimed.RemoveAll(this);
    m_HeroAssemblyOperationManager->OperationEnded.RemoveAll(this);
}

void HeroAssemblyDialog::OnCloseClicked() {
    if (m_GuiModule) m_GuiModule->HideDialog(Engine::Ref<Tarnwick::Core::GUIDialog>(this));
}

void HeroAssemblyDialog::OnDisable() {
    GUIDialog::OnDisable();
    // The element groups drop their gauges here, so a late tap on a claim button does nothing
    // until the next Initialize hands out gauges again.
    for (const auto& group : m_ElementGuis) group->BeforeHide();
    for (const auto& hero : m_HeroGuis) hero->BeforeHide();
}

// The dialog's own handlers go before the base class tears down, so neither the button nor the
// manager can call into a destroyed dialog.
void HeroAssemblyDialog::OnDestroy() {
    if (m_CloseButton) m_CloseButton->onClick.RemoveAll(this);
    DisconnectEvents();
    GUIDialog::OnDestroy();
}

}  // namespace Kelvo
