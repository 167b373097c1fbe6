#include "game/modes/versus/players/FakeNetworkedPlayer.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/tasks/TaskCanceled.h"
#include "engine/tasks/Wait.h"

namespace Kelvo::PVP {

KELVO_REGISTER(FakeNetworkedPlayer);

namespace {
// The seconds a surprise the bot sends takes to reach the player.
constexpr float kShortestDelay = 0.4f;
constexpr float kLongestDelay = 2;
}  // namespace

void FakeNetworkedPlayer::SetOther(const Engine::Ref<FakeNetworkedPlayer>& other, bool isOpponent) {
    m_Other = other;
    m_IsOpponent = isOpponent;
}

void FakeNetworkedPlayer::SendSurpriseToOpponent() {
    // The player sends the bot one: the bot's behaviour takes it at once.
    if (m_IsOpponent) return FakedSurprise.Raise();
    const float delay = Engine::Random::Shared().Range(kShortestDelay, kLongestDelay);
    SpawnAfterADelay(delay, m_Sends.Token()).Forget();
}

Engine::Task<> FakeNetworkedPlayer::SpawnAfterADelay(float seconds, Engine::CancellationToken token) {
    const Engine::Ref<FakeNetworkedPlayer> self(this);
    try {
        co_await Engine::Wait::Seconds(seconds, token);
    } catch (const Engine::TaskCanceled&) {
        co_return;
    }
    ++zombiesReceived;
    SpawnSurpriseFromTheOpponent.Raise();
}

void FakeNetworkedPlayer::TriggerVersusMinigameToOpponent() {
    // The bot was given its chance: it sends the player a surprise with its send chance.
    const auto other = m_Other.Lock();
    if (!other) return;
    if (Engine::Random::Shared().value() <= minigameChance) {
        Engine::Log::Info("#PVP# [Bot] sends the player a surprise");
        other->SendSurpriseToOpponent();
    }
}

void FakeNetworkedPlayer::TriggerMingameGui() {
    if (const auto other = m_Other.Lock()) other->TriggerVersusMinigame.Raise();
}

}  // namespace Kelvo::PVP
