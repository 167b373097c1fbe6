/*
 * Shows the result of a dark-zone mission or quick win and leads the player back to the zone or
 * into the mission again. Initialize takes the played mission from the manager into m_Mission and
 * fills the result, the replay button and the hero cards; Present then animates the cards, and
 * StopPresentation brings them to their current state. While the screen is connected, events from
 * the manager and the ads refresh rewards and cards. Continue and replay both claim the rewards
 * before they leave.
 */
#include "game/modes/zones/gui/DarkZoneEndScreen.h"
#include "game/model/heroes/HeroManager.h"

#include <array>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/references/GUIReference.h"
#include "game/mission/challenges/Challenge.h"
#include "game/model/heroes/Hero.h"
#include "game/model/rewards/GameRewards.h"
#include "game/modes/campaign/EndGameReward.h"
#include "game/modes/zones/dark-zone/DarkZoneManager.h"
#include "game/modes/zones/dark-zone/SelectDarkZoneManager.h"
#include "game/modes/zones/gui/DarkZoneDialog.h"
#include "game/modes/zones/gui/DarkZoneEndScreenHero.h"
#include "game/modes/zones/gui/DarkZoneScreen.h"

namespace Kelvo {

namespace {
/// The rewarded ad that multiplies a dark-zone result's soft currency.
constexpr const char* kBucksAd = "Dark_Zone_Bucks";
}  // namespace

KELVO_REGISTER(DarkZoneEndScreen);
KELVO_REGISTER(DarkZoneQuickPlayEndScreen);

void DarkZoneEndScreen::Construct(Engine::Ref<DarkZoneManager> darkZoneManager,
                                  Engine::Ref<SelectDarkZoneManager> selection,
                                  Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu,
                                  Engine::Optional<Engine::Ref<AdvertisementManager>> advertisements) {
    m_DarkZoneManager = std::move(darkZoneManager);
    m_Advertisements = std::move(advertisements.value);
    m_Selection = std::move(selection);
    // Menu and advertisements are optional. Without a menu, ShowZone and ReopenMission find
    // nothing to show and leave the current view as it is.
    if (menu.value) {
        m_ZoneScreen = menu.value->Reference<DarkZoneScreen>();
        m_Dialog = menu.value->Reference<DarkZoneDialog>();
    }
}

void DarkZoneEndScreen::Initialize() {
    ChallengesEndScreen::Initialize();
    m_ReadyForStart = false;
    m_Mission = m_DarkZoneManager->currentDarkZone();
    // With no mission played, the result, replay button and team are left unset; Claim, the ad
    // refresh and replay test m_Mission again for this case.
    if (!m_Mission) {
        Engine::Log::Error("DarkZoneEndScreen: no dark-zone mission has been played");
        return;
    }
    // A quick win counts as won without asking the manager, whose last result is read only for a
    // normal run.
    const bool won = isQuickPlay() || m_DarkZoneManager->lastDarkZoneWon();
    const auto stage = m_Mission->stage();
    ShowResult(m_Mission->stageName(), m_Mission->shortMissionName(), won, stage ? stage->completedKeys() : 0,
               m_DarkZoneManager->lastDarkZoneRewards(), {});
    // A won mission is finished, and a run across midnight ended on yesterday's ladder: neither is played again.
    if (m_ReplayButton) m_ReplayButton->gameObject().SetActive(!won && !m_DarkZoneManager->wasMidnight());
    ShowTeam();
}

void DarkZoneEndScreen::ShowTeam() {
    const std::array<Engine::Ref<Hero>, 3> team = {m_Mission->leader(), m_Mission->wingMan1(), m_Mission->wingMan2()};
    // The first card is marked as the leader's, which matches the order of the array. Cards past
    // the third get a null hero, so a layout with four cards leaves the last without one.
    for (size_t i = 0; i < m_HeroCards.size(); ++i)
        if (m_HeroCards[i]) m_HeroCards[i]->InitializeHero(i < team.size() ? team[i] : nullptr, i == 0);
}

void DarkZoneEndScreen::Present() {
    ChallengesEndScreen::Present();
    // The loop stops at the shorter of the cards and the slot times. Each time is a share of
    // dur(): a share of 0.5 with a duration of 2 starts that card at 1.
    for (size_t i = 0; i < m_HeroCards.size() && i < std::size(kHeroSlotAt); ++i)
        if (m_HeroCards[i]) m_HeroCards[i]->Animate(dur(), kHeroSlotAt[i] * dur());
}

void DarkZoneEndScreen::StopPresentation() {
    ChallengesEndScreen::StopPresentation();
    // Runs after the base has stopped its part, so the cards end on the heroes' present state and
    // not halfway through an animation.
    OnHeroStatusChanged();
}

void DarkZoneEndScreen::OnHeroStatusChanged() {
    for (const auto& card : m_HeroCards)
        if (card) card->UpdateLook();
}

std::vector<Engine::Ref<EndGameReward>> DarkZoneEndScreen::RewardEntries(
    const std::vector<Engine::Ref<GameReward>>& rewards) const {
    auto entries = ChallengesEndScreen::RewardEntries(rewards);
    if (!m_DarkZoneManager->canWatchBucksAd()) return entries;
    for (auto& entry : entries)
        if (entry->reward.As<GameRewardSoft>()) {
            // The entry is rebuilt around the same reward, now with the multiplier and the ad's
            // name. The loop ends there, so at most one soft-currency entry carries the offer.
            entry = Engine::New<EndGameReward>(entry->reward, m_DarkZoneManager->adBucksMultiplier(), kBucksAd);
            break;
        }
    return entries;
}

void DarkZoneEndScreen::WatchAd(const Engine::Ref<EndGameReward>& /*entry*/) { m_DarkZoneManager->WatchBucksAd(); }

void DarkZoneEndScreen::OnGainedRewardFromAd() {
    // The rewards are read from the manager again, because the amounts taken at Initialize may be
    // out of date once an ad has paid.
    if (m_Mission) ShowRewards(m_DarkZoneManager->lastDarkZoneRewards());
}

void DarkZoneEndScreen::ConnectEvents() {
    ChallengesEndScreen::ConnectEvents();
    m_DarkZoneManager->GainRewardFromAd.Add(this, &DarkZoneEndScreen::OnGainedRewardFromAd);
    m_DarkZoneManager->data()->HeroStatusChanged.Add(this, &DarkZoneEndScreen::OnHeroStatusChanged);
    if (m_Advertisements) m_Advertisements->AdStateUpdate.Add(this, &DarkZoneEndScreen::OnAdStateUpdated);
}

void DarkZoneEndScreen::DisconnectEvents() {
    m_DarkZoneManager->GainRewardFromAd.RemoveAll(this);
    m_DarkZoneManager->data()->HeroStatusChanged.RemoveAll(this);
    if (m_Advertisements) m_Advertisements->AdStateUpdate.RemoveAll(this);
    ChallengesEndScreen::DisconnectEvents();
}

void DarkZoneEndScreen::Claim() {
    // Both ways off the screen come through here, and without a played mission there is nothing to
    // claim.
    if (m_Mission) m_DarkZoneManager->ClaimLastDarkZoneRewardsLocal();
}

Engine::Ref<Tarnwick::Core::GUIScreen> DarkZoneEndScreen::ZoneScreen() const {
    if (auto screen = m_ZoneScreen ? m_ZoneScreen->Value() : nullptr) return screen;
    return nullptr;
}

void DarkZoneEndScreen::ShowZone() {
    if (auto screen = ZoneScreen()) m_GuiModule->ShowScreen(screen);
}

void DarkZoneEndScreen::ReopenMission(const Engine::Ref<DarkZoneMission>& mission) {
    // The selection is set before the dialog opens, since DarkZoneDialog::SelectedMission reads
    // its mission from there.
    m_Selection->SetMission(mission);
    if (auto dialog = m_Dialog ? m_Dialog->Value() : nullptr) m_GuiModule->ShowDialog(dialog);
}

void DarkZoneEndScreen::OnContinueClicked() {
    Claim();
    // When the player is taken back to a card search, the zone screen is not shown on top of it.
    if (!ReturnToCardSearch()) ShowZone();
}

void DarkZoneEndScreen::OnReplayClicked() {
    Claim();
    ShowZone();
    // The played mission becomes current again while the record it came from is the loaded one; after a reload
    // (a new day's ladder, for one) only the zone screen shows.
    const auto stage = m_Mission ? m_Mission->stage() : nullptr;
    // The comparison is by object, not by index: a reloaded stage can hold a different mission
    // object at the same index, and the played one must not become current then. The zone screen
    // is already showing, so returning here leaves the player on it.
    if (!stage || stage->GetMission(m_Mission->missionIndex()) != m_Mission || m_DarkZoneManager->wasMidnight()) return;
    ReopenMission(m_Mission);
}

}  // namespace Kelvo
