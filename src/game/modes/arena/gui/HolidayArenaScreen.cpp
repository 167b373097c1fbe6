/*
 * Fills the holiday arena's screen from the season's data and keeps its countdown running.
 * Initialize draws the parts one after another, and their order matters where the play button
 * depends on the team that was put into m_Team. Update does nothing but the countdown, and only
 * until the season's time has run out. The shop button does not follow the arena's manager but the
 * event cycle's data, read through HolidayArenaLink.
 */
#include "game/modes/arena/gui/HolidayArenaScreen.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/core/formatting/TimeTools.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/references/GUIReference.h"
#include "game/liveops/events/cycles/EventCycleManager.h"
#include "game/liveops/events/cycles/EventCyclesData.h"
#include "game/menu/dialogs/ConfirmDialog.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/hub/CampaignGameModeButton.h"
#include "game/menu/hub/EndScreensGuiManager.h"
#include "game/menu/hub/GameModeButton.h"
#include "game/menu/hub/GameModeLockedDialog.h"
#include "game/menu/hub/GameModesScreen.h"
#include "game/menu/hub/Menu.h"
#include "game/menu/hub/SocialLinksGui.h"
#include "game/menu/shop/stores/StoreDialog.h"
#include "game/model/heroes/Hero.h"
#include "game/model/heroes/HeroManager.h"
#include "game/model/presets/TypeGui.h"
#include "game/model/presets/TypePresets.h"
#include "game/model/rewards/GameReward.h"
#include "game/model/rewards/GameRewardParsing.h"
#include "game/modes/arena/HolidayArenaLink.h"
#include "game/modes/arena/HolidayArenaManager.h"
#include "game/modes/arena/HolidayArenaMission.h"
#include "game/modes/arena/gui/ArenaLeaderBoardPlayerRecordGui.h"
#include "game/modes/arena/gui/HolidayArenaInfoDialog.h"
#include "game/modes/arena/gui/HolidayArenaLeaderBoardDialog.h"
#include "game/modes/arena/gui/HolidayArenaLookGui.h"
#include "game/modes/arena/gui/HolidayArenaPlayButtonGui.h"
#include "game/modes/arena/gui/HolidayArenaRanksDialog.h"
#include "game/modes/arena/gui/HolidayArenaRewardsDialog.h"
#include "game/modes/campaign/heroselect/CampaignHeroSelectOverlayGUI.h"
#include "game/modes/campaign/records/RewardCardGui.h"
#include "game/modes/campaign/team/MissionHeroGUI.h"
#include "game/modes/leaderboards/ArenaLeaderBoardClientCache.h"
#include "game/modes/raids/RaidManager.h"

namespace Kelvo {

KELVO_REGISTER(HolidayArenaScreen);

using Tarnwick::Core::NumberFormatting;

void HolidayArenaScreen::Describe(Engine::Type<HolidayArenaScreen>& type) {
    using S = HolidayArenaScreen;
    type.Name("Kelvo::HolidayArenaScreen");
    DescribeFields(type);
    type.Field("m_Look", &S::m_Look)
        .Field("m_NameText", &S::m_NameText)
        .Field("m_BossNameText", &S::m_BossNameText)
        .Field("m_EndTimeText", &S::m_EndTimeText)
        .Field("m_BossPart", &S::m_BossPart)
        .Field("m_WavePart", &S::m_WavePart)
        .Field("m_BossInWavesText", &S::m_BossInWavesText)
        .Field("m_PlayButtonGui", &S::m_PlayButtonGui)
        .Field("m_ShopButton", &S::m_ShopButton)
        .Field("m_ShopTokenIcon", &S::m_ShopTokenIcon)
        .Field("m_ShopNameText", &S::m_ShopNameText)
        .Injection(&S::ConstructCycles);
}

void HolidayArenaScreen::ConstructCycles(Engine::Optional<Engine::Ref<EventCycleManager>> cycles) {
    m_Cycles = std::move(cycles.value);
}

void HolidayArenaScreen::FirstInitialize() {
    ArenaScreenOf::FirstInitialize();
    if (m_ShopButton) m_ShopButton->onClick.Add(this, &HolidayArenaScreen::OnShopClicked);
}

void HolidayArenaScreen::OnDestroy() {
    if (m_ShopButton) m_ShopButton->onClick.RemoveAll(this);
    ArenaScreenOf::OnDestroy();
}

void HolidayArenaScreen::ShowShop() {
    const auto link = HolidayArenaLink::Of(m_Cycles ? m_Cycles->data().get() : nullptr);
    // Both are needed: a link without a store would leave the button nothing to open.
    const bool shown = link.connectionType != HolidayArenaLink::Connection::None && link.store;
    if (m_ShopButton) m_ShopButton->gameObject().SetActive(shown);
    if (!shown) return;
    if (m_ShopTokenIcon && !link.tokenSprite.empty()) m_ShopTokenIcon->SetSprite(link.tokenSprite);
    if (m_ShopNameText) m_ShopNameText->SetText(localization->Localize(link.storeNameId));
}

void HolidayArenaScreen::OnShopClicked() {
    // The link is worked out again on the tap, so the store follows the cycle's data of that
    // moment and not that of the last Initialize.
    const auto link = HolidayArenaLink::Of(m_Cycles ? m_Cycles->data().get() : nullptr);
    // The cycle's store opens with the other stores a swipe away.
    OpenStore(link.store, true);
}

void HolidayArenaScreen::Initialize() {
    GUIScreen::Initialize();
    if (!m_Manager || !localization) return;
    ShowTheme();
    ShowCountdown(true);
    ShowProgress();
    ShowRewards();
    // The team comes before the play button, which is locked while m_Team is empty.
    PickTeam();
    ShowLeaderboard();
    ShowPlayButton();
    ShowShop();
    ExplainOnFirstVisit();
}

void HolidayArenaScreen::ShowTheme() {
    const auto theme = m_Manager->data()->theme();
    const auto preset = ArenaThemeGui::GetDefinition(theme);
    if (m_NameText && preset) m_NameText->SetText(localization->Localize(preset->localizationId));
    if (m_BossNameText && preset) m_BossNameText->SetText(localization->Localize(preset->bossLocalizationId));
    if (m_Look) m_Look->Show(theme);
}

void HolidayArenaScreen::ShowCountdown(bool forced) {
    // The clamp makes the 64-bit time fit an int; a season long over counts as -1.
    const auto remaining = static_cast<int>(std::clamp<int64_t>(m_Manager->data()->timeRemaining(), -1, INT32_MAX));
    // While this quotient stays the same the text is left alone: if the relevant unit is 3600,
    // 7300 and 7200 seconds both give 2. The inner max keeps a negative time out of
    // GetRelevantSeconds.
    const int64_t shown = remaining / Tarnwick::Core::TimeTools::GetRelevantSeconds(std::max(remaining, 0));
    // Initialize forces the write, as m_ShownTime may still hold an equal value from an earlier
    // showing.
    if (!forced && shown == m_ShownTime) return;
    m_ShownTime = shown;
    // Once this is false Update stops calling here, so the ended text stays until Initialize runs
    // again.
    m_UpdatingTime = remaining > 0;
    if (!m_EndTimeText) return;
    m_EndTimeText->SetText(remaining > 0
                               ? localization->LocalizeFormat("ID_HolidayArenaEndsInX",
                                                              {NumberFormatting::FormatTime(remaining, *localization)})
                               : localization->Localize("ID_HolidayArenaEnded"));
    if (remaining <= 0 && m_PlayButtonGui) m_PlayButtonGui->SetLaunchable(false);
}

void HolidayArenaScreen::ShowProgress() {
    const auto& data = *m_Manager->data();
    const bool boss = data.isBoss();
    if (m_BossPart) m_BossPart->SetActive(boss);
    if (m_WavePart) m_WavePart->SetActive(!boss);
    // With 30 waves and 29 reached, 1 is left and the singular text is chosen; 28 reached gives 2
    // and the plural one.
    const int32_t left = data.maxWave() - data.guiReachedWave();
    if (m_BossInWavesText)
        m_BossInWavesText->SetText(
            localization->LocalizeFormat(left == 1 ? "ID_BossIn1Wave" : "ID_BossInXWaves", {std::to_string(left)}));
}

void HolidayArenaScreen::PickTeam() {
    m_Team.clear();
    if (m_HeroManager) {
        const auto& manager = *m_Manager;
        // The leader is of the class the bracket asks for, and every hero is weighed against the run's enemies.
        const auto mission = manager.CreateMission({});
        m_Team = m_HeroManager->GetAutoFillHeroes(
            [&manager](const Hero& hero) { return manager.FilterHeroForThisMode(hero, false); }, leaderType(),
            WeaponType::All, mission ? mission->enemyProbabilities() : std::vector<IMission::EnemyProbability>{});
        // Empty entries go before the cut to three, so they cannot take a place: an empty entry
        // followed by A, B and C leaves all three heroes. It also lets ShowPlayButton take a team
        // that is not empty as one with a real hero.
        std::erase(m_Team, nullptr);
        if (m_Team.size() > 3) m_Team.resize(3);
    }
    ShowPickedTeam(localization->Localize("ID_NoHeroesForHolidayArena"));
}

// A mission with an empty team is built just to read the class from it; without a manager or a
// mission any class will do.
WeaponType HolidayArenaScreen::leaderType() const {
    const auto mission = m_Manager ? m_Manager->CreateMission({}) : nullptr;
    return mission ? mission->leaderType() : WeaponType::All;
}

// The filter's second argument is true here, while the automatic pick passes false, so the two may
// judge the same hero differently.
bool HolidayArenaScreen::AllowsHero(const Hero& hero) const {
    return m_Manager && m_Manager->FilterHeroForThisMode(hero, true);
}

const Engine::Ref<Engine::Button>& HolidayArenaScreen::PlayButton() const {
    // The method returns a reference, so the empty button must outlive the call; hence the static.
    static const Engine::Ref<Engine::Button> none;
    return m_PlayButtonGui ? m_PlayButtonGui->button() : none;
}

void HolidayArenaScreen::ShowPlayButton() {
    if (!m_PlayButtonGui) return;
    const auto& data = *m_Manager->data();
    m_PlayButtonGui->Initialize(data.isBoss(), data.startWave());
    // The button's Initialize leaves its earlier permission in place, so it is set anew here: no
    // launch under way, a team picked and time left. Free entries are not checked, since the
    // button adds that condition itself.
    m_PlayButtonGui->SetLaunchable(!m_Launching && !m_Team.empty() && data.timeRemaining() > 0);
}

void HolidayArenaScreen::Update() {
    if (m_Manager && localization && m_UpdatingTime) ShowCountdown(false);
}

// Asks the season's data directly and not the button's stored count; the manager must be set.
bool HolidayArenaScreen::MayPlay() { return m_Manager->data()->hasFreeEntry(); }

}  // namespace Kelvo
