/*
 * Lets the player replay a mission plainly or with a buff paid for by an ad, and reports the
 * choice through a callback. ShowDialog stores the callback and the mission, and Initialize fills
 * in the labels and picks the replay button. A buff press just notes the reward and starts the ad;
 * the answer waits for the advertisement manager's closing event. Replay, close and a rewarded ad
 * all end in Answer, which uses the callback up.
 */
#include "game/menu/dialogs/MissionBuffAdDialog.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "game/modes/arena/ArenaManager.h"
#include "game/modes/arena/ArenaMission.h"
#include "game/modes/arena/gui/ArenaPlayButtonGui.h"
#include "game/modes/missions/IMission.h"
#include "game/start/ads/AdvertisementManager.h"

namespace Kelvo {

KELVO_REGISTER(MissionBuffAdButton);
KELVO_REGISTER(MissionBuffAdDialog);

using Tarnwick::Core::NumberFormatting;

void MissionBuffAdButton::Describe(Engine::Type<MissionBuffAdButton>& type) {
    type.Name("Kelvo::MissionBuffAdButton")
        .Base<Engine::Component>()
        .Field("m_BuffText", &MissionBuffAdButton::m_BuffText)
        .Field("m_WatchAdButton", &MissionBuffAdButton::m_WatchAdButton)
        .Field("m_WatchAdIcon", &MissionBuffAdButton::m_WatchAdIcon);
}

// Runs again whenever the dialog refreshes its labels, so the icon is switched back on each time,
// even if the text has not changed.
void MissionBuffAdButton::Initialize(const std::string& text) {
    if (m_BuffText) m_BuffText->SetText(text);
    if (m_WatchAdIcon) m_WatchAdIcon->SetActive(true);
}

void MissionBuffAdDialog::Describe(Engine::Type<MissionBuffAdDialog>& type) {
    using D = MissionBuffAdDialog;
    type.Name("Kelvo::MissionBuffAdDialog")
        .Base<Tarnwick::Core::GUIDialog>()
        .Field("m_DamageAdButton", &D::m_DamageAdButton)
        .Field("m_HealthAdButton", &D::m_HealthAdButton)
        .Field("m_ReloadAdButton", &D::m_ReloadAdButton)
        .Field("m_ReplayButton", &D::m_ReplayButton)
        .Field("m_ArenaReplayButtonGui", &D::m_ArenaReplayButtonGui)
        .Field("m_CloseButton", &D::m_CloseButton);
}

void MissionBuffAdDialog::Construct(Engine::Optional<Engine::Ref<AdvertisementManager>> advertisementManager,
                                    Engine::Optional<Engine::Ref<ArenaManager>> arenaManager) {
    m_AdvertisementManager = std::move(advertisementManager.value);
    m_ArenaManager = std::move(arenaManager.value);
}

// The callback and the mission are stored before the dialog is shown, because Initialize reads the
// mission to choose the replay button. A callback still waiting from an earlier call is replaced
// and hears nothing.
void MissionBuffAdDialog::ShowDialog(ClickAction clickAction, Engine::Ref<IMission> mission) {
    m_ClickedAction = std::move(clickAction);
    m_Mission = std::move(mission);
    if (m_GuiModule) m_GuiModule->ShowDialog(Engine::Ref<MissionBuffAdDialog>(this));
}

void MissionBuffAdDialog::FirstInitialize() {
    GUIDialog::FirstInitialize();
    // The flag is set and tested in one step, so a second run adds no handlers. Otherwise one
    // click would call its handler twice.
    if (std::exchange(m_ButtonsConnected, true)) return;
    if (m_DamageAdButton && m_DamageAdButton->button())
        m_DamageAdButton->button()->onClick.Add(this, &MissionBuffAdDialog::OnDamageClicked);
    if (m_HealthAdButton && m_HealthAdButton->button())
        m_HealthAdButton->button()->onClick.Add(this, &MissionBuffAdDialog::OnHealthClicked);
    if (m_ReloadAdButton && m_ReloadAdButton->button())
        m_ReloadAdButton->button()->onClick.Add(this, &MissionBuffAdDialog::OnReloadClicked);
    if (m_ReplayButton) m_ReplayButton->onClick.Add(this, &MissionBuffAdDialog::OnReplayClicked);
    if (m_ArenaReplayButtonGui && m_ArenaReplayButtonGui->button())
        m_ArenaReplayButtonGui->button()->onClick.Add(this, &MissionBuffAdDialog::OnReplayClicked);
    if (m_CloseButton) m_CloseButton->onClick.Add(this, &MissionBuffAdDialog::OnCloseClicked);
}

void MissionBuffAdDialog::Initialize() {
    GUIDialog::Initialize();
    SetLabels();
    ShowReplayButton();
}

void MissionBuffAdDialog::ShowReplayButton() {
    // The arena button needs all three: the manager, the button itself and an arena mission. If
    // one is missing the plain button takes its place. Exactly one of the two is made active, and
    // both lead to OnReplayClicked.
    const bool arena = m_ArenaManager && m_ArenaReplayButtonGui && m_Mission.As<ArenaMission>();
    if (m_ReplayButton) m_ReplayButton->gameObject().SetActive(!arena);
    if (m_ArenaReplayButtonGui) m_ArenaReplayButtonGui->gameObject().SetActive(arena);
    if (!arena) return;
    const auto& data = *m_ArenaManager->data();
    m_ArenaReplayButtonGui->Initialize(data.isBoss(), data.startWave());
}

// Called by Initialize and again on each ad state update, which picks up changed buff values.
// Without an advertisement manager the damage and health labels are formatted with 0; without
// localization nothing is touched.
void MissionBuffAdDialog::SetLabels() {
    if (!localization) return;
    const float damage = m_AdvertisementManager ? m_AdvertisementManager->missionBuffAdDamage() : 0;
    const float health = m_AdvertisementManager ? m_AdvertisementManager->missionBuffAdHealth() : 0;
    if (m_DamageAdButton)
        m_DamageAdButton->Initialize(localization->LocalizeFormat("ID_MissionBuffXWeaponDamage",
                                                                  {NumberFormatting::FormatPercentSigned(damage)}));
    if (m_HealthAdButton)
        m_HealthAdButton->Initialize(
            localization->LocalizeFormat("ID_MissionBuffXHP", {NumberFormatting::FormatPercentSigned(health)}));
    if (m_ReloadAdButton) m_ReloadAdButton->Initialize(localization->Localize("ID_MissionBuffNoReloading"));
}

void MissionBuffAdDialog::ConnectEvents() {
    if (!m_AdvertisementManager) return;
    m_AdvertisementManager->AdStateUpdate.Add(this, &MissionBuffAdDialog::SetLabels);
    m_AdvertisementManager->AdClosed.Add(this, &MissionBuffAdDialog::OnAdClosed);
}

// Mirrors ConnectEvents pair by pair. A handler added there needs its removal here, or the manager
// would go on calling this dialog.
void MissionBuffAdDialog::DisconnectEvents() {
    if (!m_AdvertisementManager) return;
    m_AdvertisementManager->AdStateUpdate.Remove(this, &MissionBuffAdDialog::SetLabels);
    m_AdvertisementManager->AdClosed.Remove(this, &MissionBuffAdDialog::OnAdClosed);
}

// The reward is noted before the ad starts, so it is already there when the closing event arrives.
// Without an advertisement manager the press has no further effect.
void MissionBuffAdDialog::WatchAdFor(int reward) {
    // A second press before the ad closes replaces the first: the reward goes to the last choice.
    m_Reward = reward;
    if (m_AdvertisementManager) m_AdvertisementManager->WatchAd(AdvertisementManager::MissionBuff);
}

void MissionBuffAdDialog::OnAdClosed(const std::string& placement, bool rewarded) {
    // The event covers other placements too, so those are passed over. An ad closed without a
    // reward leaves the dialog open with its callback intact, and the player can choose again. A
    // health press, for example, stores 2; once the ad closes with a reward, the manager is told
    // and the opener receives 2.
    if (placement != AdvertisementManager::MissionBuff || !rewarded) return;
    if (m_AdvertisementManager) m_AdvertisementManager->WatchedMissionBuffAd();
    Answer(m_Reward);
}

void MissionBuffAdDialog::OnReplayClicked() { Answer(kReplay); }

void MissionBuffAdDialog::OnCloseClicked() { Answer(kClosed); }

void MissionBuffAdDialog::Answer(int value) {
    // The callback is moved out before the dialog hides, because OnDisable clears the member.
    // Emptying it first also means that a second answer calls nobody, and that the callback may
    // open this dialog again with a new one without losing it. It runs last, and also when there
    // is no GUI module.
    ClickAction action = std::exchange(m_ClickedAction, {});
    if (m_GuiModule) m_GuiModule->HideDialog(Engine::Ref<MissionBuffAdDialog>(this));
    if (action) action(value);
}

// When the dialog goes away by a route other than Answer, the callback is dropped and the opener
// hears nothing, not even kClosed.
void MissionBuffAdDialog::OnDisable() {
    m_ClickedAction = {};
    GUIDialog::OnDisable();
}

void MissionBuffAdDialog::OnDestroy() {
    GUIDialog::OnDestroy();
    // Without a first initialization there are no handlers to take back. The removals below match
    // the buttons wired in FirstInitialize, so a button added there belongs here as well.
    if (!m_ButtonsConnected) return;
    for (const auto& buff : {m_DamageAdButton, m_HealthAdButton, m_ReloadAdButton})
        if (buff && buff->button()) buff->button()->onClick.RemoveAll(this);
    if (m_ReplayButton) m_ReplayButton->onClick.RemoveAll(this);
    if (m_ArenaReplayButtonGui && m_ArenaReplayButtonGui->button())
        m_ArenaReplayButtonGui->button()->onClick.RemoveAll(this);
    if (m_CloseButton) m_CloseButton->onClick.RemoveAll(this);
}

}  // namespace Kelvo
