#include "game/modes/arena/gui/ArenaScreen.h"
#include "game/menu/badges/LaterGuiNotifications.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/shell/WaitingGui.h"
#include "game/menu/shop/stores/StoreDialog.h"
#include "game/menu/shortcuts/currency/FindCurrencyDialog.h"
#include "game/model/data/competition/ArenaData.h"
#include "game/model/data/core/WalletData.h"
#include "game/model/heroes/Hero.h"
#include "game/model/heroes/HeroManager.h"
#include "game/modes/arena/ArenaManager.h"
#include "game/modes/arena/gui/ArenaInfoDialog.h"
#include "game/modes/arena/gui/ArenaLeaderBoardDialog.h"
#include "game/modes/arena/gui/ArenaPlayButtonGui.h"
#include "game/modes/arena/gui/ArenaRankRewardsDialog.h"
#include "game/modes/arena/gui/ArenaRequirementGui.h"
#include "game/modes/arena/gui/ArenaRewardsDialog.h"
#include "game/modes/arena/store/ArenaStore.h"
#include "game/modes/campaign/heroselect/CampaignHeroSelectOverlayGUI.h"
#include "game/modes/campaign/team/MissionHeroGUI.h"
#include "game/modes/leaderboards/ArenaLeaderBoardClientCache.h"
#include "game/modes/raids/RaidManager.h"

namespace Kelvo {

KELVO_REGISTER(ArenaScreen);

using Tarnwick::Core::NumberFormatting;

void ArenaScreen::Describe(Engine::Type<ArenaScreen>& type) {
    using S = ArenaScreen;
    type.Name("Kelvo::ArenaScreen");
    DescribeFields(type);
    type.Field("m_PlayButtonGui", &S::m_PlayButtonGui)
        .Field("m_ArenaRequirementGui", &S::m_ArenaRequirementGui)
        .Field("m_LoadingArenaPart", &S::m_LoadingArenaPart)
        .Field("m_WaitingGui", &S::m_WaitingGui)
        .Field("m_NoArenaPart", &S::m_NoArenaPart)
        .Field("m_NextArenaTime", &S::m_NextArenaTime)
        .Field("m_ActiveArenaPart", &S::m_ActiveArenaPart)
        .Field("m_ResetTime", &S::m_ResetTime)
        .Field("m_BestWaveText", &S::m_BestWaveText)
        .Field("m_BestWaveIcon", &S::m_BestWaveIcon)
        .Field("m_StartWaveText", &S::m_StartWaveText)
        .Field("m_BracketText", &S::m_BracketText)
        .Field("m_StoreButton", &S::m_StoreButton)
        .Field("m_MenuNotification", &S::m_MenuNotification)
        .Injection(&S::ConstructDialogs);
}

void ArenaScreen::ConstructDialogs(Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu,
                                   Engine::Optional<Engine::Ref<ArenaStore>> store,
                                   Engine::Optional<Engine::Ref<GuiNotificationManager>> notifications) {
    m_Store = std::move(store.value);
    m_Notifications = std::move(notifications.value);
    if (!menu.value) return;
    m_FindCurrencyDialog = menu.value->Reference<FindCurrencyDialog>();
}

std::string ArenaScreen::Format(const char* id, const std::string& value) const {
    return localization ? localization->LocalizeFormat(id, {value}) : value;
}

void ArenaScreen::FirstInitialize() {
    ArenaScreenOf::FirstInitialize();
    if (m_StoreButton) m_StoreButton->onClick.Add(this, &ArenaScreen::OnStoreClicked);
}

void ArenaScreen::OnDestroy() {
    if (m_StoreButton) m_StoreButton->onClick.RemoveAll(this);
    ArenaScreenOf::OnDestroy();
}

void ArenaScreen::OnDisable() {
    ArenaScreenOf::OnDisable();
    if (!std::exchange(m_IsLoadingArena, false)) return;
    if (m_WaitingGui) m_WaitingGui->Hide();
}

void ArenaScreen::Initialize() {
    GUIScreen::Initialize();
    if (!m_Manager) return;
    const auto& data = *m_Manager->data();
    m_IsArena = data.isArena();
    m_IsLoadingArena = m_Manager->isArenaDataLoading();
    ShowDisplayState();
    ShowCountdown(true);
    m_BackBadge.Update();
    if (m_WaitingGui) m_WaitingGui->Initialize(m_IsLoadingArena);
    if (m_IsLoadingArena)
        HideHeroSelection();
    else if (m_IsArena)
        InitializeActiveArena(data);
    ExplainOnFirstVisit();
}

void ArenaScreen::ShowDisplayState() {
    if (m_LoadingArenaPart) m_LoadingArenaPart->SetActive(m_IsLoadingArena);
    if (m_ActiveArenaPart) m_ActiveArenaPart->SetActive(!m_IsLoadingArena && m_IsArena);
    if (m_NoArenaPart) m_NoArenaPart->SetActive(!m_IsLoadingArena && !m_IsArena);
}

void ArenaScreen::InitializeActiveArena(const ArenaData& data) {
    UpdateAutofillHeroes();
    InitializeArenaRules();
    ShowProgress(data);
    // In the boss stage a run fights the boss, whatever wave it sets out from.
    if (m_StartWaveText && localization)
        m_StartWaveText->SetText(data.isBoss() ? localization->Localize("ID_FightTheBoss")
                                               : Format("ID_PlayFromWaveX", std::to_string(data.startWave() + 1)));
    if (m_BracketText) m_BracketText->SetText(Format("ID_BracketX", std::to_string(data.leaderBoardIndex() + 1)));
    ShowRewards();
    ShowPlayButton();
    InitializeLeaderBoards();
}

void ArenaScreen::OnLoadingChanged(bool loading) {
    // The flag's current value comes first: only a change draws the screen again.
    if (loading != m_IsLoadingArena && gameObject().activeInHierarchy()) Initialize();
}

void ArenaScreen::ShowProgress(const ArenaData& data) {
    // Past the last wave the day is measured by the damage dealt to the boss, no longer by waves.
    const bool boss = data.isBoss();
    if (m_BestWaveIcon)
        m_BestWaveIcon->SetSprite(boss ? "kelvo-menu-arena-boss-points-icon" : "kelvo-menu-arena-wave-icon");
    if (!m_BestWaveText || !localization) return;
    m_BestWaveText->SetText(
        boss ? localization->Localize("ID_TotalDamage") + ": " + NumberFormatting::Format(data.bossDamaged())
             : Format("ID_ArenaYourBest", Format("ID_WaveX", NumberFormatting::Format(data.guiReachedWave()))));
}

void ArenaScreen::UpdateAutofillHeroes() {
    // The team is picked anew at every showing; the player may then choose each slot by hand. A slot no hero fits
    // stays empty in its place, so that a run without a leader of the bracket's class asks for one.
    m_Team.clear();
    if (const auto mission = m_Manager->CreateMission({})) {
        m_Manager->SetAutoHeroes(*mission);
        m_Team = {mission->leader(), mission->wingMan1(), mission->wingMan2()};
        if (std::none_of(m_Team.begin(), m_Team.end(), [](const auto& hero) { return bool(hero); })) m_Team.clear();
    }
    FillHeroesFromAutofill("");
}

void ArenaScreen::InitializeArenaRules() {
    const auto member = [this](size_t i) { return i < m_Team.size() ? m_Team[i] : nullptr; };
    m_Requirements = !m_ArenaRequirementGui || m_ArenaRequirementGui->Initialize(member(0), member(1), member(2));
}

bool ArenaScreen::AllowsHero(const Hero& hero) const { return m_Manager && m_Manager->FilterHeroForArena(hero, true); }

WeaponType ArenaScreen::leaderType() const {
    const WeaponType type = m_Manager ? m_Manager->data()->weaponType() : WeaponType::None;
    return type == WeaponType::None ? WeaponType::All : type;
}

void ArenaScreen::OnTeamChosen() {
    InitializeArenaRules();
    ShowPlayButton();
}

const Engine::Ref<Engine::Button>& ArenaScreen::PlayButton() const {
    static const Engine::Ref<Engine::Button> none;
    return m_PlayButtonGui ? m_PlayButtonGui->button() : none;
}

void ArenaScreen::ShowPlayButton() {
    const auto& data = *m_Manager->data();
    if (m_PlayButtonGui) m_PlayButtonGui->Initialize(data.isBoss(), data.startWave());
    const bool running = static_cast<bool>(data.currentBracket());
    // A team without a leader or short of the day's requirements keeps the button: a tap asks for the leader, and
    // the requirement panel tells what is missing.
    if (PlayButton()) PlayButton()->SetInteractable(running && !m_Launching);
}

bool ArenaScreen::MayPlay() {
    if (!m_Requirements) return false;
    if (m_Manager->freeEntries() > 0) return true;
    // Too few tickets: the find-currency dialog shows the ways to them, and no run is asked for.
    const auto dialog = m_FindCurrencyDialog ? m_FindCurrencyDialog->Value() : nullptr;
    return FindCurrencyDialog::HasEnoughOrShow(dialog, m_Manager->walletData(), CurrencyType::ArenaTicket,
                                               m_Manager->entryPrice());
}

void ArenaScreen::ShowCountdown(bool forced) {
    // A running arena counts down to its reset; between arenas the screen counts down to the next one. The lines
    // are written again only when the time they show changes.
    const int64_t seconds = m_IsArena ? m_Manager->secondsTillMidnight() : m_Manager->secondsTillNextArena();
    if (!m_Countdown.Write(m_IsArena ? m_ResetTime.get() : m_NextArenaTime.get(), localization.get(),
                           CountdownText::Clamp(seconds), forced,
                           m_IsArena ? "ID_ArenaResetInX" : "ID_NextArenaInYellowX"))
        return;
    if (const auto& other = m_IsArena ? m_NextArenaTime : m_ResetTime) other->SetText("");
}

void ArenaScreen::ConnectEvents() {
    ArenaScreenOf::ConnectEvents();
    m_BackBadge.Set(m_MenuNotification, m_Notifications);
    m_BackBadge.Connect();
    if (m_Manager)
        disposables().Add(
            m_Manager->arenaDataLoading().Subscribe([this](const bool& loading) { OnLoadingChanged(loading); }));
}

void ArenaScreen::DisconnectEvents() {
    m_BackBadge.Disconnect();
    ArenaScreenOf::DisconnectEvents();
}

void ArenaScreen::Update() {
    if (m_Manager) ShowCountdown(false);
}

void ArenaScreen::OnStoreClicked() {
    // Opened on the arena's slots; the player may move on to the other stores from there.
    if (m_Store) OpenStore(Engine::Ref<IStoreData>(m_Store.get()), true);
}

}  // namespace Kelvo
