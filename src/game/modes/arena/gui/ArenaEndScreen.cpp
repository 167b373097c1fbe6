/*
 * Adds to the shared end screen the ways back into the day's arena: the play button, a replay for
 * a watched ad, and a countdown that starts the run by itself. InitializeBottom picks the buttons
 * from the manager's state; Update, ad events and AdReplay run it again when that state may have
 * changed. The countdown is prepared in Initialize, begins from OnButtonsShown or a tap on the
 * switch, and ends in OnPlayClicked, the handler the buff dialog's plain replay uses too. While an
 * ad replay is being started, m_Replaying holds off a second one.
 */
#include "game/modes/arena/gui/ArenaEndScreen.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/core/pools/GuiPool.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/references/GUIReference.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/dialogs/MissionBuffAdDialog.h"
#include "game/menu/hub/CampaignGameModeButton.h"
#include "game/menu/hub/EndScreensGuiManager.h"
#include "game/menu/hub/GameModeButton.h"
#include "game/menu/hub/SocialLinksGui.h"
#include "game/menu/shortcuts/currency/FindCurrencyDialog.h"
#include "game/model/data/core/WalletData.h"
#include "game/model/presets/TypeGui.h"
#include "game/modes/arena/ArenaManager.h"
#include "game/modes/arena/gui/ArenaAutoLaunchOverlayGui.h"
#include "game/modes/arena/gui/ArenaLeaderBoardPlayerRecordGui.h"
#include "game/modes/arena/gui/ArenaPlayButtonGui.h"
#include "game/modes/arena/gui/ArenaScreen.h"
#include "game/modes/arena/gui/waves/ArenaEndWaveProgressGui.h"
#include "game/modes/missions/IMission.h"
#include "game/social/alliances/manage/OnOffToggle.h"
#include "game/start/ads/AdvertisementManager.h"
#include "game/start/settings/SettingsData.h"
#include "game/start/settings/SettingsManager.h"

namespace Kelvo {

KELVO_REGISTER(ArenaEndScreen);

void ArenaEndScreen::Describe(Engine::Type<ArenaEndScreen>& type) {
    type.Name("Kelvo::ArenaEndScreen");
    DescribeFields(type);
    using S = ArenaEndScreen;
    type.Field("m_WatchAdForBuffReplayButton", &S::m_WatchAdForBuffReplayButton)
        .Field("m_ArenaChangedCanvasGroup", &S::m_ArenaChangedCanvasGroup)
        .Field("m_AutoLaunchPart", &S::m_AutoLaunchPart)
        .Field("m_AutoLaunchSwitch", &S::m_AutoLaunchSwitch)
        .Field("m_ArenaAutoLaunchOverlayGui", &S::m_ArenaAutoLaunchOverlayGui)
        .Injection(&S::ConstructDialogs);
}

void ArenaEndScreen::ConstructDialogs(Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu,
                                      Engine::Optional<Engine::Ref<SettingsManager>> settings,
                                      Engine::Optional<Engine::Ref<AdvertisementManager>> ads) {
    // What is kept are references to the dialogs. They are resolved with Value() at the time of
    // use, and the result is tested for null there.
    if (menu.value) {
        m_FindCurrencyDialog = menu.value->Reference<FindCurrencyDialog>();
        m_BuffDialog = menu.value->Reference<MissionBuffAdDialog>();
    }
    m_Settings = std::move(settings.value);
    m_Ads = std::move(ads.value);
}

bool ArenaEndScreen::BuffReplayOffered(bool replayShown, bool won, bool boss, bool buffAds, bool adReady) {
    return replayShown && !won && !boss && buffAds && adReady;
}

bool ArenaEndScreen::AutoLaunchAllowed(bool arenaChanged, bool affordable, bool won, bool firstBossRun,
                                       bool spentLastFree, bool ignoreLastArena) {
    // These conditions hold even when ignoreLastArena is set; the flag lifts just the two below.
    // After a won run that spent the last free attempt, with a ticket in hand, the screen does not
    // count down by itself, but switching auto-launch on does start it.
    if (arenaChanged || !affordable || !won) return false;
    return ignoreLastArena || (!firstBossRun && !spentLastFree);
}

void ArenaEndScreen::FirstInitialize() {
    ArenaEndScreenOf::FirstInitialize();
    if (m_ArenaAutoLaunchOverlayGui) m_ArenaAutoLaunchOverlayGui->FirstInitialize([this] { OnPlayClicked(); });
    // Despite its name, the flag guards the click handler of the ad button: a repeated
    // FirstInitialize would otherwise add the handler twice and a tap would run it twice.
    if (m_SwitchConnected) return;
    m_SwitchConnected = true;
    if (m_WatchAdForBuffReplayButton)
        m_WatchAdForBuffReplayButton->onClick.Add(this, &ArenaEndScreen::OnWatchAdForBuffReplayClicked);
}

void ArenaEndScreen::Initialize() {
    ArenaEndScreenOf::Initialize();
    // Draws the overlay without starting it. The countdown waits for OnButtonsShown, so it does
    // not run while the screen is still presenting the result.
    InitializeAutoLaunchOverlay(true, false, false);
}

void ArenaEndScreen::Update() {
    ArenaEndScreenOf::Update();
    if (isBusy() || !m_Manager) return;
    // The arena may end, or its day's data come in, while the screen shows: the replay follows.
    const bool loading = m_Manager->isArenaDataLoading();
    // The two values compared are the ones InitializeBottom stores, so a change triggers one
    // rebuild and not one per frame. A change during a busy spell is not lost, because the stored
    // values stay old until the rebuild.
    if (m_Manager->data()->isArena() == m_IsArena && loading == m_WasArenaDataLoading) return;
    InitializeBottom();
}

void ArenaEndScreen::ConnectEvents() {
    ArenaEndScreenOf::ConnectEvents();
    // An ad may become ready or run out while the screen is open, and the choice between the play
    // button and the ad button depends on it.
    if (m_Ads) m_Ads->AdStateUpdate.Add(this, &ArenaEndScreen::InitializeBottom);
}

void ArenaEndScreen::DisconnectEvents() {
    if (m_Ads) m_Ads->AdStateUpdate.Remove(this, &ArenaEndScreen::InitializeBottom);
    ArenaEndScreenOf::DisconnectEvents();
}

std::vector<Engine::Ref<Engine::CanvasGroup>> ArenaEndScreen::leaderBoardGroups() const {
    auto groups = ArenaEndScreenOf::leaderBoardGroups();
    // The notice joins the groups only when the arena has changed, the same condition under which
    // InitializeBottom activates it.
    if (m_ArenaChangedCanvasGroup && m_Manager && m_Manager->arenaChanged())
        groups.push_back(m_ArenaChangedCanvasGroup);
    return groups;
}

void ArenaEndScreen::OnWatchAdForBuffReplayClicked() {
    const auto dialog = m_BuffDialog ? m_BuffDialog->Value() : nullptr;
    if (!dialog || !m_Manager || m_Replaying) return;
    dialog->ShowDialog([this](int answer) { OnBuffChosen(answer); },
                       m_Manager->CreateMission(replayTeam()).As<IMission>());
}

void ArenaEndScreen::OnBuffChosen(int answer) {
    // The answer carries two meanings: kReplay itself is a plain replay through the normal play
    // path, values above it are cast to the chosen BuffType, and values below it do nothing.
    if (answer == MissionBuffAdDialog::kReplay) return OnPlayClicked();
    // Availability is tested again because the arena may have changed, or its data begun loading,
    // while the dialog was open.
    if (answer < MissionBuffAdDialog::kReplay || m_Replaying || !replayAvailable()) return;
    AdReplay(static_cast<BuffType>(answer)).Forget();
}

Engine::Task<> ArenaEndScreen::AdReplay(BuffType buff) {
    Claim();
    // Set before InitializeBottom so that the rebuild draws the ad button disabled during the
    // await. It is cleared before the second rebuild for the same reason, or the button would stay
    // disabled after a failed start.
    m_Replaying = true;
    InitializeBottom();
    const bool started = co_await m_Manager->AdPlayArena(m_Manager->CreateMission(replayTeam()), buff);
    m_Replaying = false;
    // A refused or failed start spent nothing: the buttons come back.
    if (!started) InitializeBottom();
}

void ArenaEndScreen::OnDisable() {
    ArenaEndScreenOf::OnDisable();
    if (m_AutoLaunchSwitch) m_AutoLaunchSwitch->BeforeHide();
}

void ArenaEndScreen::OnDestroy() {
    // The exchange clears the flag as it reads it, so the handler is removed once and a later
    // FirstInitialize could connect it again.
    if (std::exchange(m_SwitchConnected, false))
        if (m_WatchAdForBuffReplayButton) m_WatchAdForBuffReplayButton->onClick.RemoveAll(this);
    ArenaEndScreenOf::OnDestroy();
}

bool ArenaEndScreen::autoLaunchEnabled() const { return m_Settings && m_Settings->data()->arenaAutoLaunch(); }

// The three callers differ by their flags: Initialize draws without counting, OnButtonsShown
// counts without redrawing, and a tap on the switch does both and sets ignoreLastArena, since the
// player has just asked for the launch.
void ArenaEndScreen::InitializeAutoLaunchOverlay(bool initialize, bool canStartCounting, bool ignoreLastArena) {
    if (!m_ArenaAutoLaunchOverlayGui || !m_Manager) return;
    const bool allowed =
        replayAvailable() && AutoLaunchAllowed(m_Manager->arenaChanged(), m_Manager->CanPay(), m_Manager->lastWon(),
                                               m_Manager->lastRunFirstHitTheBoss(),
                                               m_Manager->lastRunSpentTheLastFreeEntry(), ignoreLastArena);
    // Comes before StartCountDown because the overlay's Initialize resets the countdown; the other
    // order would cancel the one just started.
    if (initialize) m_ArenaAutoLaunchOverlayGui->Initialize(autoLaunchEnabled(), allowed);
    if (allowed && canStartCounting && autoLaunchEnabled()) m_ArenaAutoLaunchOverlayGui->StartCountDown();
}

void ArenaEndScreen::OnAutoLaunchClicked(bool on) {
    if (!m_Settings) return;
    // The setting is written first because the overlay call below reads it back through
    // autoLaunchEnabled.
    m_Settings->data()->SetArenaAutoLaunch(on);
    // Switching on starts the countdown at once when it is allowed; switching off hides it.
    InitializeAutoLaunchOverlay(true, true, true);
}

const ArenaDataSnapshot& ArenaEndScreen::snapshot() const { return m_Manager->arenaDataSnapshot(); }

const ArenaGameStats& ArenaEndScreen::stats() const { return m_Manager->lastStats(); }

// The team comes from the run's snapshot, so the buff dialog and the ad replay build their
// missions from the same heroes.
std::vector<Engine::Ref<Hero>> ArenaEndScreen::replayTeam() const { return snapshot().team(); }

std::string ArenaEndScreen::ModeTitle() const { return localization ? localization->Localize("ID_Arena") : "ARENA"; }

// No replay is offered while the day's data loads, without a current bracket, or once the arena
// has changed. The overlay and OnBuffChosen rely on this as well.
bool ArenaEndScreen::replayAvailable() const {
    return m_Manager && !m_Manager->isArenaDataLoading() && m_Manager->data()->currentBracket() &&
           !m_Manager->arenaChanged();
}

bool ArenaEndScreen::MayReplay() {
    // A free entry settles the question before the wallet is looked at, so a player without
    // tickets is not sent to the currency dialog while one remains.
    if (m_Manager->freeEntries() > 0) return true;
    // Too few tickets: the find-currency dialog shows the ways to them, and no run is asked for.
    const auto dialog = m_FindCurrencyDialog ? m_FindCurrencyDialog->Value() : nullptr;
    return FindCurrencyDialog::HasEnoughOrShow(dialog, m_Manager->walletData(), CurrencyType::ArenaTicket,
                                               m_Manager->entryPrice());
}

void ArenaEndScreen::InitializeBottom() {
    if (!m_Manager) return;
    // Both values are stored on each pass, as Update compares against them to decide whether the
    // bottom is out of date.
    m_IsArena = m_Manager->data()->isArena();
    m_WasArenaDataLoading = m_Manager->isArenaDataLoading();
    const bool changed = m_Manager->arenaChanged();
    if (m_ArenaChangedCanvasGroup) m_ArenaChangedCanvasGroup->gameObject().SetActive(changed);
    ArenaEndScreenOf::InitializeBottom();
    // Read after the base has laid out the bottom and before the swap below. Read after the swap,
    // the hidden play button would look like a replay that is not offered.
    const bool replayShown = m_PlayButtonGui && m_PlayButtonGui->gameObject().activeSelf();
    const bool buff = BuffReplayOffered(replayShown, m_Manager->lastWon(), reachedTheBoss(),
                                        m_Ads && m_Ads->showBuffAd(), m_Ads && m_Ads->isAdAvailable());
    // No null test is needed: buff implies replayShown, which is true only when m_PlayButtonGui
    // exists.
    if (buff) m_PlayButtonGui->gameObject().SetActive(false);
    if (m_WatchAdForBuffReplayButton) {
        m_WatchAdForBuffReplayButton->gameObject().SetActive(buff);
        m_WatchAdForBuffReplayButton->SetInteractable(!m_Replaying);
    }
    // The lowest bracket has no auto-launch.
    const bool switchShown = !changed && m_Manager->bracketIndex() != 0;
    if (m_AutoLaunchPart) m_AutoLaunchPart->SetActive(switchShown);
    if (switchShown) InitializeAutoLaunchButton();
}

// InitializeBottom calls this on each pass that shows the switch, so it can run many times for one
// screen. The state comes from the setting through the getter, and no copy is kept here.
void ArenaEndScreen::InitializeAutoLaunchButton() {
    // The switch draws the setting at once here, and slides to its new state on a tap.
    if (m_AutoLaunchSwitch)
        m_AutoLaunchSwitch->Initialize([this] { return autoLaunchEnabled(); },
                                       [this](bool on) { OnAutoLaunchClicked(on); });
}

}  // namespace Kelvo
