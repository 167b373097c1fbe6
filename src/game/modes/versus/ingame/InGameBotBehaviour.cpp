/*
 * Drives a simulated opponent's kill count through a match, one Update at a time. The constructor
 * settles the way of playing for the whole match: kill times in the settings are replayed,
 * otherwise the kills reported through OnPlayerKill are mirrored and, for a bot meant to win,
 * followed by a race at a fixed pace. Both ways meet in Kill, which counts down and books the
 * player's chances to send a zombie, in TakeSurprise, which accepts a sent one, and in Win, after
 * which Update does no more than raise chances already booked.
 */
#include "game/modes/versus/ingame/InGameBotBehaviour.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/data/JsonSerializer.h"

namespace Kelvo::PVP {

namespace {
// A mimicking bot that should win mirrors the player until this share of the spawner's cap is left, then races.
constexpr float kMimicThresholdShare = 0.7f;
// Its finishing pace: about the fastest third of the player's own delays between kills.
constexpr double kFinishDelayRank = 0.35;
}  // namespace

InGameBotBehaviour::InGameBotBehaviour(Settings settings, Engine::Random& random)
    : m_Settings(std::move(settings)), m_Random(random) {
    m_Settings.requiredKills = std::max(0, m_Settings.requiredKills);
    m_RemainingKills = m_Settings.requiredKills;
    // The cast cuts off fractions and the map merges equal points: shares 0.5 and 0.51 of 25 kills
    // both give 12, one trigger.
    for (const float share : m_Settings.triggerFractions)
        m_MinigameTriggers.emplace(static_cast<int32_t>(share * static_cast<float>(m_Settings.requiredKills)), false);
    Engine::Log::Info("#PVP# [Bot] using handicap {}", m_Settings.progressCoefficient);
    if (m_Settings.killTimes) {
        Engine::Log::Info("#PVP# [Bot] bot fakes kills based on previous plays");
        // Held in reverse so that the next kill can be popped from the back: 3, 7, 9 becomes 9, 7,
        // 3.
        m_Pending.assign(m_Settings.killTimes->rbegin(), m_Settings.killTimes->rend());
    } else {
        StartMimic();
    }
}

std::vector<float> InGameBotBehaviour::ParseFractions(const std::string& text) {
    try {
        return Engine::JsonSerializer::FromText<std::vector<float>>(text);
    } catch (const std::exception&) {
        // Text that cannot be parsed costs the match its send chances and nothing more, since no
        // shares means no triggers.
        Engine::Log::Error("#PVP# [Bot] the trigger points are no list of numbers: {}", text);
        return {};
    }
}

std::vector<int32_t> InGameBotBehaviour::triggerPoints() const {
    std::vector<int32_t> points;
    for (const auto& [kills, used] : m_MinigameTriggers) points.push_back(kills);
    return points;
}

void InGameBotBehaviour::Update(double elapsed) {
    // Kill takes no time of its own and books its chances from this value, so it is set before
    // anything else runs.
    m_LastElapsed = elapsed;
    // Runs ahead of the check for a win, so a chance booked before the bot won still comes due.
    OfferDueChances(elapsed);
    if (m_Won) return;
    if (m_Settings.giveUpAfter && elapsed >= *m_Settings.giveUpAfter) return Win();
    if (isReplaying()) {
        UpdateReplay(elapsed);
    } else {
        UpdateMimic(elapsed);
    }
    OfferDueChances(elapsed);
}

void InGameBotBehaviour::Win() {
    // PlayerVsPlayerInGameManager copies this count to the opponent's record and claims the win at
    // 0, so it is cleared even when the bot gave up with kills left.
    m_RemainingKills = 0;
    m_Won = true;
    m_Phase = Phase::Done;
    Engine::Log::Info("#PVP# [Bot] bot has won!");
}

void InGameBotBehaviour::Kill() {
    m_RemainingKills = std::max(0, m_RemainingKills - 1);
    const int32_t kills = m_Settings.requiredKills - m_RemainingKills;
    const auto trigger = m_MinigameTriggers.find(kills);
    // A taken zombie raises the remaining kills, so the same count can be reached twice. With 20
    // required and a trigger at 5, remaining goes 15, 16, 15; the flag keeps the second pass from
    // booking another chance.
    if (trigger == m_MinigameTriggers.end() || trigger->second) return;
    trigger->second = true;
    Engine::Log::Info("#PVP# [Bot] Starting surprise open simulation after kills remaining {} on kill {}",
                      m_RemainingKills, kills);
    const float delay = m_Random.Range(0.5f, 2.0f);
    Engine::Log::Info("#PVP# [Bot] triggering minigame to the player with delay {}", delay);
    m_ChancesAt.push_back(m_LastElapsed + delay);
}

void InGameBotBehaviour::OfferDueChances(double elapsed) {
    const auto due = std::erase_if(m_ChancesAt, [elapsed](double at) { return at <= elapsed; });
    for (size_t chance = 0; chance < due; ++chance) SendChance.Raise();
}

bool InGameBotBehaviour::TakeSurprise(double elapsed) {
    if (!m_ZombieWasSpawned) return false;
    Engine::Log::Info("#PVP# [Bot] received surprise and waiting");
    m_ZombieWasSpawned = false;
    ++m_RemainingKills;
    m_WaitUntil = elapsed + kSurpriseOpenWait;
    return true;
}

void InGameBotBehaviour::UpdateReplay(double elapsed) {
    // A zombie sent during a wait stays pending until the wait is over, so the waits follow one
    // another and do not overlap.
    if (waiting(elapsed)) return;
    if (TakeSurprise(elapsed)) {
        ++m_Surprises;
        // The extra kill comes between the two next ones; with one left it comes with it.
        const size_t n = m_Pending.size();
        const float next = n >= 2 ? (m_Pending[n - 1] + m_Pending[n - 2]) / 2 : n == 1 ? m_Pending.back() : 0.0f;
        // The list grows along with the remaining kills that TakeSurprise has just raised;
        // otherwise it would run out with a kill still to go.
        m_Pending.push_back(next);
        return;
    }
    // Takes the waits out of the clock. A zombie taken at 12 s holds the bot until 17 s, where the
    // recording goes on from 12.
    const double played = elapsed - kSurpriseOpenWait * m_Surprises;
    // With a factor of 1.2 a kill recorded at 10 s lands at 12 s. The loop catches up on several
    // kills after a long frame.
    while (!m_Pending.empty() && played >= static_cast<double>(m_Pending.back() * m_Settings.progressCoefficient)) {
        m_Pending.pop_back();
        Kill();
    }
    if (elapsed >= m_Settings.lowHpAt && !m_HasLowHp) {
        Engine::Log::Info("#PVP# [Bot] has low hp");
        m_HasLowHp = true;
    }
    if (m_RemainingKills < 1) Win();
}

void InGameBotBehaviour::StartMimic() {
    Engine::Log::Info("#PVP# [Bot] bot fakes kills based on current play");
    m_ShouldWin = m_Random.value() < 0.5f;
    // A cap of 100 gives 70. If the mission requires no more than that, the mirror ends on the
    // first Update.
    m_Threshold =
        m_ShouldWin
            ? static_cast<int32_t>(std::nearbyint(kMimicThresholdShare * static_cast<float>(m_Settings.maxAliens)))
            : 0;
    Engine::Log::Info("PVP [Bot] bot should {} this match", m_ShouldWin ? "win" : "lose");
}

void InGameBotBehaviour::OnPlayerKill(double elapsed) {
    if (isReplaying() || m_Won) return;
    // The first delay runs from the match's start: kills at 4 s and 6.5 s give 4 and 2.5.
    m_PlayerKillDelays.push_back(elapsed - m_PlayerLastKillTime);
    m_PlayerLastKillTime = elapsed;
    ++m_NextKillsToMimic;
}

void InGameBotBehaviour::UpdateMimic(double elapsed) {
    if (m_Phase == Phase::Mirroring) {
        // The difference is the player's remaining kills less the zombies the bot sent it. It is looked at
        // between batches only: a batch begun waits for the player's next kill and mirrors it.
        if (m_InBatch || m_RemainingKills - m_NextKillsToMimic > m_Threshold) return Mirror(elapsed);
        EndMirror();
    }
    if (m_Phase == Phase::Finishing) Finish(elapsed);
}

void InGameBotBehaviour::EndMirror() {
    m_NextKillAt.reset();
    if (!m_ShouldWin) return Win();
    m_Phase = Phase::Finishing;
    // The pace comes of the player's kills so far; the race starts with the next one.
    m_FinishDelay = FinishDelay();
    // Kills not yet mirrored are dropped here and stay in the bot's remaining count, to be cleared
    // in the race.
    m_NextKillsToMimic = 0;
}

void InGameBotBehaviour::Mirror(double elapsed) {
    m_InBatch = true;
    if (!m_NextKillAt) {
        if (m_NextKillsToMimic <= 0) return;
        double delay = m_Random.Range(0.1f, 1.0f) * m_Settings.progressCoefficient;
        // The zombie adds one to both counts, so the difference UpdateMimic tests stays the same.
        // It must be taken before the next line, which reads the new wait: at 20 s with a delay of
        // 0.4 the batch lands at 25.4.
        if (TakeSurprise(elapsed)) ++m_NextKillsToMimic;
        m_NextKillAt = std::max(elapsed, m_WaitUntil) + delay;
    }
    if (elapsed < *m_NextKillAt) return;
    m_NextKillAt.reset();
    m_InBatch = false;
    const int32_t batch = m_Random.Range(0, std::min(m_NextKillsToMimic, 3)) + 1;
    // What the batch leaves over is mirrored by later batches, each with a delay of its own.
    m_NextKillsToMimic -= batch;
    for (int32_t kill = 0; kill < batch; ++kill) Kill();
}

void InGameBotBehaviour::Finish(double elapsed) {
    if (!m_Racing) {
        if (m_NextKillsToMimic <= 0) return;
        m_Racing = true;
        Engine::Log::Info("#PVP# [Bot] bot tries to win from this moment, with kill delay: {}", m_FinishDelay);
    }
    if (!m_NextKillAt) ScheduleFinishingKill(elapsed);
    if (elapsed < *m_NextKillAt) return;
    Kill();
    // Checked before the next kill is scheduled, so a zombie still pending at the last kill no
    // longer holds the bot up.
    if (m_RemainingKills < 1) return Win();
    // The next kill's wait starts with this one.
    ScheduleFinishingKill(elapsed);
}

void InGameBotBehaviour::ScheduleFinishingKill(double elapsed) {
    // Comes first because it may push m_WaitUntil five seconds on, and the kill is timed from
    // there.
    TakeSurprise(elapsed);
    m_NextKillAt = std::max(elapsed, m_WaitUntil) + m_FinishDelay;
}

double InGameBotBehaviour::FinishDelay() const {
    // Also keeps the unsigned size() - 1 below from wrapping around.
    if (m_PlayerKillDelays.empty()) return kFallbackFinishDelay;
    std::vector<double> delays = m_PlayerKillDelays;
    std::sort(delays.begin(), delays.end());
    // Five delays 1, 2, 3, 5, 8 give 4 * 0.35 = 1.4, rounded to index 1, so a pace of 2 seconds.
    const double rank = std::nearbyint(static_cast<double>(delays.size() - 1) * kFinishDelayRank);
    return delays[static_cast<size_t>(rank)];
}

}  // namespace Kelvo::PVP
