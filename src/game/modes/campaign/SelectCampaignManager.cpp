/*
 * Arranges the campaign's missions into worlds and districts, moves a selection of world, district
 * and mission over them, and works out what a play changed. A CampaignsCreated event rebuilds the
 * lists and the next mission to play in each difficulty, then restores the selection by mission
 * id. Starting a mission or a quick play stores its star count as a baseline; when the challenge
 * record changes, the new count is compared with it to fill missionOpened and starsEarned. Those
 * two stay set for the map to animate until CampaignScreenAnimationsFinished or a later change
 * clears them.
 */
#include "game/modes/campaign/SelectCampaignManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "framework/core/events/EventAggregator.h"
#include "game/analytics/GeneralEventAnalytics.h"
#include "game/modes/campaign/CampaignManager.h"
#include "game/start/events/MissionEndEvents.h"
#include "game/start/events/MissionLoadingEvents.h"

namespace Kelvo {

KELVO_REGISTER(SelectCampaignManager);

void SelectCampaignManager::Construct(Engine::Optional<Engine::Ref<Engine::Container>> container,
                                      Engine::Optional<Engine::Ref<CampaignManager>> campaignManager) {
    m_DiContainer = std::move(container.value);
    m_CampaignManager = std::move(campaignManager.value);
}

// Subscribes before asking areCampaignsCreated, so a campaign built earlier is handled by the
// direct call and later ones by the event. Without a campaign manager only the two bus events are
// listened to.
Engine::Task<> SelectCampaignManager::InitAsync() {
    if (m_CampaignManager) {
        m_CampaignManager->CampaignsCreated.Add(this, &SelectCampaignManager::OnCampaignsCreated);
        // The campaign may have been built before this manager started.
        if (m_CampaignManager->areCampaignsCreated()) OnCampaignsCreated();
    }
    disposables().Add(
        eventAggregator().Subscribe<MissionLoadingStartedEvent>(this, &SelectCampaignManager::OnMissionLoadingStarted));
    disposables().Add(eventAggregator().Subscribe<CampaignQuickPlayEvent>(this, &SelectCampaignManager::OnQuickPlay));
    co_await GameManager::InitAsync();
}

// Undoes the subscriptions made by hand; the bus ones were given to disposables() in InitAsync.
// ChallengesChanged is removed only when the flag says it was added.
void SelectCampaignManager::Dispose() {
    if (m_CampaignManager) {
        m_CampaignManager->CampaignsCreated.Remove(this, &SelectCampaignManager::OnCampaignsCreated);
        if (m_MissionEndEventConnected && m_CampaignManager->data())
            m_CampaignManager->data()->ChallengesChanged.Remove(this, &SelectCampaignManager::OnChallengesChanged);
    }
    m_MissionEndEventConnected = false;
    GameManager::Dispose();
}

// Falls back to Normal without a campaign manager, which is an optional injection, so StarsOf can
// be called without one.
SelectCampaignManager::Difficulty SelectCampaignManager::difficulty() const {
    return m_CampaignManager ? m_CampaignManager->difficulty() : Difficulty::Normal;
}

// The baseline and the result of a play are both read through here, so they are comparable only
// while the difficulty stays the same.
int32_t SelectCampaignManager::StarsOf(const CampaignMission& mission) const {
    return difficulty() == Difficulty::Hard ? mission.hardStars() : mission.normalStars();
}

// ---- Arranging the map ----

void SelectCampaignManager::OnCampaignsCreated() {
    // CampaignsCreated comes again with every rebuild; the flag keeps OnChallengesChanged from
    // being added a second time.
    if (!m_MissionEndEventConnected && m_CampaignManager->data()) {
        m_CampaignManager->data()->ChallengesChanged.Add(this, &SelectCampaignManager::OnChallengesChanged);
        m_MissionEndEventConnected = true;
    }
    // The id is read before the references are dropped, because the old mission object does not
    // belong to the rebuilt campaign; 0 stands for no selection. With mission 12 selected, 12 is
    // kept here, everything is cleared and rebuilt, and GetCampaign(12) below finds the new
    // object. If it finds none, the selection stays empty.
    const int32_t currentId = m_CurrentCampaign ? m_CurrentCampaign->missionId() : 0;
    m_CurrentWorld = nullptr;
    m_CurrentDistrict = nullptr;
    m_CurrentCampaign = nullptr;
    // This event refers to mission objects from before the rebuild, so it is dropped, and the
    // stars earned with it.
    missionOpened = nullptr;
    starsEarned = nullptr;
    ArrangeMissions();
    UpdateActualCampaigns();
    if (currentId == 0) return;
    if (auto same = m_CampaignManager->GetCampaign(currentId)) SelectCampaign(same, false);
}

// ArrangeWorlds fills both lists, with the callback making a district and giving it the player's
// record. The coming-soon district is added last because its number follows from the lists just
// built.
void SelectCampaignManager::ArrangeMissions() {
    ArrangeWorlds(m_CampaignManager->campaigns(), m_Worlds, m_Districts, [this](int32_t world, int32_t number) {
        auto district = Engine::New<CampaignDistrict>(world, number);
        district->SetRecord(m_CampaignManager->data());
        return district;
    });
    AppendComingSoonDistrict();
}

// Puts one extra district behind the last real one, as the same object in the last world and in
// the flat list, so that both ways of looking it up agree. If the last world is 3 and ends with
// district 4, the new one is world 3, district 5; a world without districts gives number 1. With
// no worlds nothing is added.
void SelectCampaignManager::AppendComingSoonDistrict() {
    if (m_Worlds.empty()) return;
    const auto& last = m_Worlds.back();
    const int32_t number = last->districts.empty() ? 1 : last->districts.back()->district + 1;
    auto comingSoon = Engine::New<CampaignDistrict>(last->world, number);
    comingSoon->SetRecord(m_CampaignManager->data());
    last->districts.push_back(comingSoon);
    m_Districts.push_back(comingSoon);
}

// Walks the campaign once. An unlocked, unfinished mission overwrites the one found before, so the
// last in list order wins: with 1 to 4 finished and only 5 open, it is 5. Hard falls back to the
// first mission not finished on hard, even a locked one. Normal has no such fallback and stays
// null when nothing is open; GetActualCampaignForDifficulty and SetDefaultCampaign then use the
// last mission of the game.
void SelectCampaignManager::UpdateActualCampaigns() {
    m_ActualNormalCampaign = nullptr;
    m_ActualHardCampaign = nullptr;
    Engine::Ref<CampaignMission> firstWithoutHardStar;
    const auto& campaigns = m_CampaignManager->campaigns();
    for (const auto& mission : campaigns) {
        if (!mission->lockedNormal() && !mission->finishedNormal()) m_ActualNormalCampaign = mission;
        if (!mission->lockedHard() && !mission->finishedHard()) m_ActualHardCampaign = mission;
        if (!firstWithoutHardStar && !mission->finishedHard()) firstWithoutHardStar = mission;
    }
    if (!m_ActualHardCampaign) m_ActualHardCampaign = firstWithoutHardStar;
    m_LastCampaignInGame = campaigns.empty() ? nullptr : campaigns.back();
}

// ---- Selection ----

void SelectCampaignManager::SetCurrent(Engine::Ref<CampaignMission> mission) {
    // World and district are looked up first, since the last statement moves the mission away.
    // Either can be null when the lists lack the mission's numbers. No event is raised here; that
    // is left to the callers.
    m_CurrentWorld = GetWorld(mission->worldNumber());
    m_CurrentDistrict = GetDistrict(mission->worldNumber(), mission->districtNumber());
    m_CurrentCampaign = std::move(mission);
}

// fireEvents governs WorldChanged and DistrictChanged only; CurrentCampaignChanged is raised
// either way. A null mission leaves the selection as it was but still ends the one-mission dialog
// state.
void SelectCampaignManager::SelectCampaign(Engine::Ref<CampaignMission> mission, bool fireEvents) {
    m_DialogHasOneCampaign = false;
    if (!mission) {
        Engine::Log::Warning("SelectCampaignManager Cannot set null mission");
        return;
    }
    Engine::Log::Info("SelectCampaignManager Setting mission {}", mission->missionDebugName());
    // Copied because SetCurrent overwrites the members. A first selection has no previous world or
    // district and raises neither event; a move inside one district raises only
    // CurrentCampaignChanged.
    const auto previousWorld = m_CurrentWorld;
    const auto previousDistrict = m_CurrentDistrict;
    SetCurrent(std::move(mission));
    if (fireEvents) {
        if (previousWorld && previousWorld != m_CurrentWorld) WorldChanged.Raise(previousWorld, m_CurrentWorld);
        if (previousDistrict && previousDistrict != m_CurrentDistrict) DistrictChanged.Raise();
    }
    CurrentCampaignChanged.Raise();
}

// The flag goes up before the event, so listeners already see the one-mission state. It stays up
// until the next SelectCampaign call; SelectWorld and SelectDistrict do not touch it.
void SelectCampaignManager::SelectOneCampaign(Engine::Ref<CampaignMission> mission) {
    if (!mission) return;
    m_DialogHasOneCampaign = true;
    SetCurrent(std::move(mission));
    CurrentCampaignChanged.Raise();
}

// Jumps to the world's first district and mission, or to its last ones with lastCampaign.
// WorldChanged is raised even if the world is already the current one. DistrictChanged is not
// raised, so a listener interested in the district has to follow WorldChanged too.
void SelectCampaignManager::SelectWorld(Engine::Ref<CampaignWorld> world, bool lastCampaign) {
    if (!world) {
        Engine::Log::Warning("SelectCampaignManager Cannot set null world");
        return;
    }
    if (world->districts.empty()) {
        Engine::Log::Warning("SelectCampaignManager Cannot set world {} with empty districts", world->world);
        return;
    }
    const auto previous = m_CurrentWorld;
    m_CurrentWorld = world;
    m_CurrentDistrict = lastCampaign ? world->districts.back() : world->districts.front();
    // The coming-soon district has no mission of its own to select, so the game's last mission is
    // taken. Entering the last world with lastCampaign set ends up here, as that district is its
    // last.
    if (m_CurrentDistrict->isComingSoon())
        m_CurrentCampaign = lastCampaignInGame();
    else
        m_CurrentCampaign = lastCampaign ? m_CurrentDistrict->lastCampaign() : m_CurrentDistrict->firstCampaign();
    WorldChanged.Raise(previous, m_CurrentWorld);
    CurrentCampaignChanged.Raise();
}

// A coming-soon district is accepted and selects the game's last mission, which belongs to another
// district, so m_CurrentCampaign need not lie in m_CurrentDistrict.
void SelectCampaignManager::SelectDistrict(Engine::Ref<CampaignDistrict> district, bool fireEvent) {
    if (!district) {
        Engine::Log::Warning("SelectCampaignManager Cannot set null district");
        return;
    }
    m_CurrentDistrict = district;
    m_CurrentCampaign = district->isComingSoon() ? lastCampaignInGame() : district->firstCampaign();
    // Going from world 1 to a district of world 2 raises WorldChanged whatever fireEvent says; a
    // move within world 1 does not. District and mission are already set by then, so listeners
    // read the new selection.
    if (!m_CurrentWorld || m_CurrentWorld->world != district->world) {
        const auto previous = m_CurrentWorld;
        m_CurrentWorld = GetWorld(district->world);
        WorldChanged.Raise(previous, m_CurrentWorld);
    }
    if (fireEvent) DistrictChanged.Raise();
    CurrentCampaignChanged.Raise();
}

// With nothing selected, picks the next mission of the current difficulty, else the last one of
// the game; an empty campaign leaves the selection empty. With a selection, it moves only when
// missionOpened passes hasBothReferences, and then to the mission just finished.
void SelectCampaignManager::SetDefaultCampaign() {
    if (!m_CurrentCampaign) {
        UpdateActualCampaigns();
        auto actual = difficulty() == Difficulty::Hard ? m_ActualHardCampaign : m_ActualNormalCampaign;
        if (!actual) actual = lastCampaignInGame();
        if (actual) SelectCampaign(actual, false);
        return;
    }
    if (missionOpened && missionOpened->hasBothReferences()) SelectCampaign(missionOpened->finishedMission, false);
}

void SelectCampaignManager::SetActualCampaign() {
    if (auto actual = GetActualCampaign()) SelectCampaign(actual, false);
}

// Takes the first mission in campaign order with at most 2 stars in the current difficulty, 0
// included: star counts of 3, 3, 1, 0 select the third. If all have 3, the selection is left
// alone.
void SelectCampaignManager::SetActualCampaignWithLessThenThreeStars() {
    for (const auto& mission : m_CampaignManager->campaigns()) {
        if (StarsOf(*mission) <= 2) {
            SelectCampaign(mission, false);
            return;
        }
    }
}

Engine::Ref<CampaignMission> SelectCampaignManager::GetActualCampaign() {
    return GetActualCampaignForDifficulty(difficulty());
}

// Recomputes when either cached mission is missing. Once no normal mission is open and unfinished,
// that one stays null, so each call walks the campaign again before falling back to the last
// mission. An empty campaign gives null.
Engine::Ref<CampaignMission> SelectCampaignManager::GetActualCampaignForDifficulty(Difficulty forDifficulty) {
    if (!m_ActualNormalCampaign || !m_ActualHardCampaign) UpdateActualCampaigns();
    auto actual = forDifficulty == Difficulty::Hard ? m_ActualHardCampaign : m_ActualNormalCampaign;
    return actual ? actual : lastCampaignInGame();
}

// Being const, this reads the cached missions without recomputing them, so the answer is false
// until UpdateActualCampaigns has run.
bool SelectCampaignManager::IsActualCampaign(int32_t missionId, Difficulty forDifficulty) const {
    const auto& actual = forDifficulty == Difficulty::Hard ? m_ActualHardCampaign : m_ActualNormalCampaign;
    return actual && actual->missionId() == missionId;
}

// ---- Look-ups ----

Engine::Ref<CampaignWorld> SelectCampaignManager::GetWorld(int32_t number) const {
    for (const auto& world : m_Worlds)
        if (world->world == number) return world;
    return nullptr;
}

// District numbers start again in each world, so both numbers are needed: there is a district 1 in
// world 1 and in world 2.
Engine::Ref<CampaignDistrict> SelectCampaignManager::GetDistrict(int32_t world, int32_t district) const {
    for (const auto& item : m_Districts)
        if (item->world == world && item->district == district) return item;
    return nullptr;
}

// Compares numbers rather than objects, so another object for the same world still counts as
// current.
bool SelectCampaignManager::IsCurrentWorld(const Engine::Ref<CampaignWorld>& world) const {
    return world && m_CurrentWorld && world->world == m_CurrentWorld->world;
}

// Only the sign of aroundIndex counts: -3 gives the district just before, 0 or 5 the one just
// after. The list is not split by world, so a neighbour may lie in another one and callers that
// must stay inside check this themselves. Null comes back past either end and for a district not
// in the list.
Engine::Ref<CampaignDistrict> SelectCampaignManager::GetAroundDistrict(const Engine::Ref<CampaignDistrict>& district,
                                                                       int32_t aroundIndex) const {
    const auto found = std::ranges::find(m_Districts, district);
    if (found == m_Districts.end()) return nullptr;
    const auto index = (found - m_Districts.begin()) + (aroundIndex < 0 ? -1 : 1);
    if (index < 0 || index >= static_cast<std::ptrdiff_t>(m_Districts.size())) return nullptr;
    return m_Districts[static_cast<size_t>(index)];
}

Engine::Ref<CampaignMission> SelectCampaignManager::GetPreviousCampaignInCurrentWorld(
    const Engine::Ref<CampaignMission>& mission) const {
    if (!mission) return nullptr;
    const auto district = GetDistrict(mission->worldNumber(), mission->districtNumber());
    if (!district) return nullptr;
    const auto& missions = district->campaigns;
    // Starts at 1 because the first mission has no predecessor in this list; it drops through to
    // the last mission of the district before. Display numbers are compared, so a mission object
    // from before a rebuild still matches.
    for (size_t i = 1; i < missions.size(); ++i)
        if (missions[i]->displayNumber() == mission->displayNumber()) return missions[i - 1];
    const auto previous = GetAroundDistrict(district, -1);
    if (!previous || previous->world != district->world) return nullptr;
    return previous->lastCampaign();
}

Engine::Ref<CampaignMission> SelectCampaignManager::GetNextCampaignInCurrentWorld(
    const Engine::Ref<CampaignMission>& mission) const {
    if (!mission) return nullptr;
    const auto district = GetDistrict(mission->worldNumber(), mission->districtNumber());
    if (!district) return nullptr;
    const auto& missions = district->campaigns;
    // The district's last mission is left out of the search and drops through to the first mission
    // of the next district. Writing i + 1 < size() also keeps an empty list from wrapping around,
    // as an unsigned size() - 1 would.
    for (size_t i = 0; i + 1 < missions.size(); ++i)
        if (missions[i]->displayNumber() == mission->displayNumber()) return missions[i + 1];
    const auto next = GetAroundDistrict(district, 1);
    if (!next || next->world != district->world) return nullptr;
    return next->firstCampaign();  // none for the coming-soon district
}

// Unlike the two look-ups above, this one may cross into the previous world: for world 2, district
// 1 it gives the last mission of the district listed before it. Mission 1 is the answer when there
// is no district before or it has no missions.
Engine::Ref<CampaignMission> SelectCampaignManager::GetLastCampaignInPreviousDistrictOrWorld(int32_t world,
                                                                                             int32_t district) const {
    const auto previous = GetAroundDistrict(GetDistrict(world, district), -1);
    if (previous && previous->lastCampaign()) return previous->lastCampaign();
    return m_CampaignManager ? m_CampaignManager->GetCampaign(1) : nullptr;
}

// ---- What a play changed ----

void SelectCampaignManager::CreateUnlockFirstCampaign() {
    // Filled here rather than through RecordOpening, so nothing is published and finishedMission
    // stays unset; isSomethingToAnimate turns true all the same.
    starsEarned = nullptr;
    missionOpened = Engine::New<NewCampaignMissionOpenedEvent>();
    missionOpened->newOpenedMission = m_CampaignManager ? m_CampaignManager->GetCampaign(1) : nullptr;
}

// Both are cleared before the event, so a listener that asks isSomethingToAnimate gets false.
void SelectCampaignManager::CampaignScreenAnimationsFinished() {
    missionOpened = nullptr;
    starsEarned = nullptr;
    NotificationChanged.Raise();
}

// Takes the baseline that OnChallengesChanged compares with, so it has to run before the result of
// the play arrives. A mission that is not a CampaignMission fails the cast and leaves selection
// and baseline alone.
void SelectCampaignManager::OnMissionLoadingStarted(const Engine::Ref<MissionLoadingStartedEvent>& event) {
    auto mission = event->mission.As<CampaignMission>();
    if (!mission) return;
    SetCurrent(mission);
    m_StarsBeforeMission = StarsOf(*mission);
    m_IsCampaignFinishedBeforeMission = m_StarsBeforeMission > 0;
    SendStartAnalytics(*mission);
}

void SelectCampaignManager::SendAnalytics(std::string name, AnalyticSites sites) {
    eventAggregator().Publish(
        Engine::New<GeneralEventAnalytics::GeneralSessionAnalyticsData>(std::move(name), AnalyticPairs{}, sites));
}

// Playing world 1, district 3, mission 1 while the following mission is locked sends
// "district3_started". District 1 of world 1 sends nothing, and in world 2 only district 1 is
// reported.
void SelectCampaignManager::SendStartAnalytics(const CampaignMission& mission) {
    // Only the first play of a district's first mission counts: its next mission is still locked then.
    if (mission.missionNumber() != 1) return;
    const auto next = m_CampaignManager->GetNextCampaign(mission.missionId());
    if (!next || !next->lockedNormal()) return;
    if (mission.worldNumber() == 1 && mission.districtNumber() >= 2 && mission.districtNumber() <= 5)
        SendAnalytics("district" + std::to_string(mission.districtNumber()) + "_started");
    else if (mission.worldNumber() == 2 && mission.districtNumber() == 1)
        SendAnalytics("world2_started");
}

// The conditions are independent, so one win can send two names: mission 6 of district 1 sends
// mission_6_finished, and finish_district_1 as well when the mission it opened lies in district 2.
void SelectCampaignManager::SendFirstWinAnalytics(const CampaignMission& mission,
                                                  const Engine::Ref<CampaignMission>& opened) {
    if (mission.worldNumber() != 1) return;
    if (mission.districtNumber() == 1 && opened && opened->worldNumber() == 1 && opened->districtNumber() == 2)
        SendAnalytics("finish_district_1", AnalyticSites::Vantor);
    if (mission.districtNumber() == 1 && mission.missionNumber() == 6) SendAnalytics("mission_6_finished");
    if (mission.districtNumber() == 2 && mission.missionNumber() == 1) SendAnalytics("mission_7_finished");
}

// A quick play is treated as finished before, so it gives no first completion and opens no
// mission; stars above the baseline are still reported. Whatever was waiting to be animated is
// dropped.
void SelectCampaignManager::OnQuickPlay(const Engine::Ref<CampaignQuickPlayEvent>& event) {
    if (!event->campaign) return;
    SetCurrent(event->campaign);
    m_IsCampaignFinishedBeforeMission = true;
    m_StarsBeforeMission = StarsOf(*event->campaign);
    missionOpened = nullptr;
    starsEarned = nullptr;
}

void SelectCampaignManager::OnChallengesChanged() {
    if (!m_CurrentCampaign) return;
    // Has to come before RecordOpening publishes: CampaignMissionAccessibleManager answers that
    // event by asking for the actual mission and could otherwise get the one just finished.
    UpdateActualCampaigns();
    const auto mission = m_CurrentCampaign;
    const int32_t stars = StarsOf(*mission);
    const auto next = m_CampaignManager->GetNextCampaign(mission->missionId());
    // Going from 0 to 2 stars is a first completion and a gain; from 1 to 3 it is only a gain,
    // with 1 and 3 in the event; from 2 to 2 it is neither, and both results end up null.
    const bool firstCompletion = stars > 0 && !m_IsCampaignFinishedBeforeMission;
    missionOpened = nullptr;
    if (firstCompletion) {
        if (difficulty() == Difficulty::Normal) {
            // On normal the next mission counts as opened unless it is already finished; on hard
            // it must be unlocked on normal. An opening is recorded even when there is no such
            // mission, so listeners have to expect a null newOpenedMission.
            const auto opened = next && !next->finishedNormal() ? next : nullptr;
            RecordOpening(opened);
            SendFirstWinAnalytics(*mission, opened);
        } else {
            RecordOpening(next && !next->lockedNormal() ? next : nullptr);
        }
    }
    if (stars > m_StarsBeforeMission) {
        // The Kelvo:: is needed because the class's own event member of the same name hides the
        // type here.
        starsEarned = Engine::New<Kelvo::NewStarsEarnedEvent>();
        starsEarned->beforeMissionStars = m_StarsBeforeMission;
        starsEarned->afterMissionStars = stars;
        starsEarned->missionId = mission->missionId();
        NewStarsEarnedEvent.Raise(starsEarned);
    } else {
        starsEarned = nullptr;
    }
    if (m_CurrentDistrict) m_CurrentDistrict->UpdateDistrict();
}

// The event is filled and stored before it is published, so listeners find the same object in the
// message and in missionOpened.
void SelectCampaignManager::RecordOpening(const Engine::Ref<CampaignMission>& opened) {
    missionOpened = Engine::New<NewCampaignMissionOpenedEvent>();
    missionOpened->finishedMission = m_CurrentCampaign;
    missionOpened->newOpenedMission = opened;
    eventAggregator().Publish(missionOpened);
    NotificationChanged.Raise();
}

}  // namespace Kelvo
