/*
 * Works out a raid's state, times, power and prices from its current record, and carries out
 * starting, rushing, claiming and shortening it. Those actions change the local data first, so the
 * screens can react at once, and then tell the server: Start goes into the module's buffer, the
 * others go out as requests of their own. State isn't stored but follows from the claimed flag,
 * the finish time and the clock. That makes order important: whatever depends on the old finish
 * time has to be read before it is overwritten.
 */
#include "game/modes/raids/Raid.h"

#include <algorithm>
#include <cmath>

#include "framework/server/module/ServerModule.h"
#include "framework/server/module/ServerRequest.h"
#include "game/model/data/core/ServerTime.h"
#include "game/model/data/core/WalletData.h"
#include "game/model/heroes/Hero.h"
#include "game/model/raids/RaidRules.h"
#include "game/model/rewards/GameReward.h"
#include "game/model/rewards/GameRewardParsing.h"
#include "game/model/wallet/Wallet.h"
#include "game/modes/raids/RaidData.h"
#include "game/modes/raids/RaidManager.h"
#include "game/start/login/PlayerManager.h"
#include "game/start/server/commands/raids/RaidCommands.h"
#include "game/start/server/data/DataActions.h"
#include "game/start/server/missions/FinishRaidAction.h"

namespace Kelvo {

KELVO_REGISTER(Raid);

namespace {

// Without a server module nothing is sent, and the local changes made by the caller stand alone.
void Send(RaidManager& raids, Engine::Ref<Tarnwick::Core::ServerAction> action) {
    // Not awaited: the reply reaches the raid manager through the action, and the bus through the module.
    if (raids.serverModule())
        raids.serverModule()->LoadRequest(Engine::New<Tarnwick::Core::ServerRequest>(std::move(action))).Forget();
}

}  // namespace

// Slots and rewards are built once, from the record as it is now. If there is no record both lists
// stay empty, and state() reads Claimed.
Raid::Raid(Engine::Weak<RaidManager> raids, std::string raidId)
    : m_Raids(std::move(raids)), m_RaidId(std::move(raidId)) {
    const RaidRaw* record = raw();
    if (!record) return;
    for (size_t i = 0; i < record->heroSlots.size(); ++i)
        m_HeroSlots.push_back(Engine::New<RaidSlot>(m_Raids, m_RaidId, static_cast<int32_t>(i)));
    if (const auto manager = m_Raids.Lock(); manager && manager->rewardParsing())
        m_Rewards =
            manager->rewardParsing()->ConvertToGameRewards(&record->rewards, &GameRewardParsing::SortRewards, false);
}

// Looks the record up on each call, because a load can replace it. Use the pointer at once and
// don't keep it; it is null when the manager, its data or the id is gone.
RaidRaw* Raid::raw() const {
    const auto manager = m_Raids.Lock();
    return manager && manager->data() ? manager->data()->GetRaidData(m_RaidId) : nullptr;
}

double Raid::now() const {
    const auto manager = m_Raids.Lock();
    return manager ? manager->now() : 0.0;
}

// The claimed flag is tested before the times, since a claimed raid keeps its finish time. A
// missing record also reads as Claimed, which makes Start, Rush and Claim refuse it and keeps it
// out of the raid list. A finish time of 0 means the raid was never started.
Raid::State Raid::state() const {
    const RaidRaw* record = raw();
    if (!record) return State::Claimed;
    if (record->isClaimed) return State::Claimed;
    if (record->finishTime == 0) return State::NotStarted;
    // With a finish time of 1000, a clock at 999.9 is cut to 999 and leaves 1 second, so the raid
    // is Running; at 1000.0 nothing is left and it is Completed.
    return remainingTime() > 0 ? State::Running : State::Completed;
}

std::string Raid::raidNameId() const { return raw() ? raw()->nameId : std::string(); }

// Cut to whole seconds as the server cuts the hours it adds to the start, so both see the raid end at one second.
int64_t Raid::duration() const { return raw() ? static_cast<int64_t>(raw()->duration * 3600.0) : 0; }

int64_t Raid::finishTime() const { return raw() ? raw()->finishTime : 0; }

// A raid that hasn't started has a finish time of 0, so this is then far below zero. Check the
// state before showing it.
int64_t Raid::remainingTime() const { return finishTime() - static_cast<int64_t>(std::floor(now())); }

// Counts down: with a length of 3600 and 900 seconds left it gives 0.25. The clamp turns the
// negative remainder of a finished or unstarted raid into 0, and the length test avoids dividing
// by zero.
float Raid::progress() const {
    const int64_t length = duration();
    if (length <= 0) return 0.0f;
    return std::clamp(static_cast<float>(remainingTime()) / static_cast<float>(length), 0.0f, 1.0f);
}

int32_t Raid::heroesPower() const {
    int32_t power = 0;
    for (const auto& slot : m_HeroSlots)
        if (slot->selectedHero()) power += slot->selectedHero()->totalPower();
    return power;
}

// all_of holds for an empty list, so a raid without slots counts as filled. One that has no record
// is still refused by Start because of its state.
bool Raid::allSlotsFilled() const {
    return std::all_of(m_HeroSlots.begin(), m_HeroSlots.end(), [](const auto& slot) { return slot->selectedHero(); });
}

int32_t Raid::requiredPower() const { return raw() ? raw()->requiredPower : 0; }

float Raid::chance() const { return RaidRules::Chance(heroesPower(), requiredPower()); }

int32_t Raid::rushPrice() const {
    const auto manager = m_Raids.Lock();
    // The fallback is 1, not 0, so missing data doesn't make a rush look free.
    if (!manager || !manager->data()) return 1;
    return RaidRules::RushPrice(remainingTime(), manager->data()->Config(RaidConfig::Ids::MinuteStep),
                                manager->data()->Config(RaidConfig::Ids::GoldPerMinuteStep));
}

bool Raid::canBeReducedByAd() const {
    const auto manager = m_Raids.Lock();
    return manager && manager->data() && manager->data()->CanBeReducedByAd(m_RaidId);
}

// The configured value is in minutes: 30 becomes 1800 seconds.
int32_t Raid::adReductionSeconds() const {
    const auto manager = m_Raids.Lock();
    return manager && manager->data() ? manager->data()->Config(RaidConfig::Ids::RaidTimeReductionWithAd) * 60 : 0;
}

bool Raid::isTutorial() const { return raw() && raw()->isFtue; }

// The start is derived as finish time minus length, so 7200 with a length of 3600 gives 3600. Ask
// before SetFinishTime moves the finish time. A start exactly at midnight counts as before it, and
// without a clock the answer is false.
bool Raid::startedBeforeMidnight() const {
    const auto manager = m_Raids.Lock();
    const auto time = manager && manager->playerManager() ? manager->playerManager()->serverTime() : nullptr;
    if (!time) return false;
    const double started = static_cast<double>(finishTime() - duration());
    return started <= time->lastMidnight().totalSeconds();
}

// Empty slots are skipped, so the list can be shorter than the slot list and its positions need
// not match slot indexes.
std::vector<std::string> Raid::heroIds() const {
    std::vector<std::string> ids;
    for (const auto& slot : m_HeroSlots)
        if (slot->selectedHero()) ids.push_back(slot->selectedHero()->heroId());
    return ids;
}

void Raid::SelectHero(const Engine::Ref<Hero>& hero, int32_t slotIndex) {
    const auto manager = m_Raids.Lock();
    // Takes the hero out of the other raids that haven't started, so it is never picked for two at
    // once. This happens before the index is checked: an index out of range simply leaves the hero
    // unassigned.
    if (hero && manager && manager->data()) manager->data()->RemoveHeroFromSlots(hero);
    if (slotIndex >= 0 && slotIndex < static_cast<int32_t>(m_HeroSlots.size()))
        m_HeroSlots[static_cast<size_t>(slotIndex)]->SelectHero(hero);
}

bool Raid::Start() {
    const auto manager = m_Raids.Lock();
    if (!manager || !manager->data() || state() != State::NotStarted || !allSlotsFilled()) return false;
    // One whole second serves both the local finish time and the command, so both sides count from
    // the same start.
    const auto startTime = static_cast<int64_t>(std::floor(now()));
    manager->data()->SetFinishTime(m_RaidId, startTime + duration());
    // The slots can be dereferenced without a test because allSlotsFilled has just passed. The
    // event follows the loop, so listeners see the whole team on the raid.
    for (const auto& slot : m_HeroSlots) slot->selectedHero()->SetHeroRaidStatus(RaidStatus::OnRaid);
    manager->data()->HeroStatusChangedFireEvent();
    if (manager->serverModule())
        manager->serverModule()->BufferAction(
            Engine::New<StartRaidCommand>(m_RaidId, heroIds(), static_cast<int32_t>(duration()), startTime));
    return true;
}

// Heroes with unlimited raids, or from a raid begun before today's midnight, are free again; the
// others are marked as used. The flag is passed in because by now the finish time it was worked
// out from may have changed.
void Raid::FreeHeroes(bool startedBeforeMidnight) {
    for (const auto& slot : m_HeroSlots) {
        const auto& hero = slot->selectedHero();
        if (!hero) continue;
        hero->SetHeroRaidStatus(hero->hasUnlimitedRaids() || startedBeforeMidnight ? RaidStatus::None
                                                                                   : RaidStatus::Used);
    }
}

bool Raid::Rush() {
    const auto manager = m_Raids.Lock();
    if (!manager || !manager->data() || state() != State::Running) return false;
    // These four values depend on the finish time or are sent beside it, so they are read before
    // it is set to now. Afterwards the remaining time would be 0 and the derived start would be
    // wrong.
    const int32_t price = rushPrice();
    const bool beforeMidnight = startedBeforeMidnight();
    const auto length = static_cast<int32_t>(duration());
    const auto remaining = static_cast<int32_t>(remainingTime());
    // Raised before the request goes out, so a reply can't arrive ahead of the flag.
    manager->waitingForDataFromServer = true;
    manager->data()->SetFinishTime(m_RaidId, static_cast<int64_t>(std::floor(now())));
    manager->data()->SetClaimed(m_RaidId);
    manager->raidToShow = m_RaidId;
    if (manager->wallet() && manager->wallet()->data())
        manager->wallet()->data()->SpendCurrency(CurrencyType::Hard, price, TransactionTag::RaidRush);
    FreeHeroes(beforeMidnight);
    manager->data()->HeroStatusChangedFireEvent();
    // The fourth value is the time really spent: with a length of 3600 and 900 left it is 2700.
    // The heroes can still be listed here, since FreeHeroes changes their status but leaves them
    // in their slots.
    const FinishRaidAction::Raid sent{m_RaidId, heroIds(), length, length - remaining, true};
    Send(*manager,
         Engine::New<FinishRaidAction>(Engine::Ref<RaidManager>(manager), manager->rewardParsing(), sent, price));
    return true;
}

bool Raid::Claim() {
    const auto manager = m_Raids.Lock();
    if (!manager || !manager->data() || state() != State::Completed) return false;
    // Read first for the same reason as in Rush, although a claim leaves the finish time alone.
    const bool beforeMidnight = startedBeforeMidnight();
    manager->waitingForDataFromServer = true;
    manager->data()->SetClaimed(m_RaidId);
    manager->raidToShow = m_RaidId;
    FreeHeroes(beforeMidnight);
    manager->data()->HeroStatusChangedFireEvent();
    const auto length = static_cast<int32_t>(duration());
    // A completed raid ran its full length, so length and time spent are the same, and no price
    // goes with the action.
    const FinishRaidAction::Raid sent{m_RaidId, heroIds(), length, length, false};
    Send(*manager, Engine::New<FinishRaidAction>(Engine::Ref<RaidManager>(manager), manager->rewardParsing(), sent));
    manager->data()->NotificationChangedFireEvent();
    return true;
}

// RaidData::OnAdClosed calls this after noting the ad as used. If the reduction is larger than the
// time left, the finish time falls into the past and the raid reads as Completed at once.
void Raid::ReduceRaidTimeByAd() {
    const auto manager = m_Raids.Lock();
    if (!manager || !manager->data()) return;
    manager->data()->SetFinishTime(m_RaidId, finishTime() - adReductionSeconds());
    manager->data()->DataChangedFireEvent();
    Send(*manager, Engine::New<ReduceRaidTimeWithAd>(m_RaidId));
}

bool Raid::ContainsCardReward(const std::string& cardId) const {
    return std::any_of(m_Rewards.begin(), m_Rewards.end(), [&](const auto& reward) {
        return reward && reward->type() == RewardType::Card && reward->param() == cardId;
    });
}

bool Raid::ContainsReward(const Engine::Ref<GameReward>& reward) const {
    return reward && std::any_of(m_Rewards.begin(), m_Rewards.end(),
                                 [&](const auto& own) { return own && own->IsSameType(*reward); });
}

}  // namespace Kelvo
