/*
 * Keeps a player of a networked match usable while its networked half may come and go.
 * Checkpoints, kills, state and forfeit are held here as well as sent to the host through the
 * weakly held behaviour, so `ReSync` can send them again after a reconnect. `Tick` carries values
 * the other way for a player this client does not own. For an end claim to go out at once, `Init`
 * must have bound both players and `SetOpponent` must have linked them; the claim then records its
 * time, asks for a verdict and polls until `won` or `dead` can read it.
 */
#include "game/modes/versus/players/NetworkedPlayer.h"

#include "engine/core/Log.h"
#include "engine/tasks/Wait.h"
#include "game/modes/versus/players/PlayerNetworkBehaviour.h"

namespace Kelvo::PVP {

KELVO_REGISTER(NetworkedPlayer);

// Each side holds the other weakly, so binding keeps neither alive. A null behaviour leaves the
// player unbound, and its setters then change nothing beyond this object.
void NetworkedPlayer::Init(const Engine::Ref<PlayerNetworkBehaviour>& behaviour) {
    m_Behaviour = behaviour;
    if (behaviour) behaviour->SetNetworkedPlayer(Engine::Ref<NetworkedPlayer>(this));
}

Engine::Ref<PlayerNetworkBehaviour> NetworkedPlayer::networkBehaviour() const { return m_Behaviour.Lock(); }

// The host is told even when the count is unchanged, which lets a repeated set refresh it; the
// event is raised on a real change alone.
void NetworkedPlayer::SetRemainingKills(int32_t kills) {
    const bool changed = kills != m_RemainingKills;
    m_RemainingKills = kills;
    if (const auto behaviour = networkBehaviour()) behaviour->SetRemainingKills(kills);
    if (changed) RemainingKillsChanged.Raise(kills);
}

// A behaviour that has not been told a start yet returns the largest double, so 0 means unbound
// and a huge value means not synchronised.
double NetworkedPlayer::matchStartTime() const {
    const auto behaviour = networkBehaviour();
    return behaviour ? behaviour->startTime() : 0;
}

void NetworkedPlayer::SetMatchStartTime(double time) {
    if (const auto behaviour = networkBehaviour()) behaviour->SetStartTime(time);
}

void NetworkedPlayer::SetForfeit() {
    m_Forfeit = true;
    if (const auto behaviour = networkBehaviour()) behaviour->SetForfeit(m_Forfeit);
}

void NetworkedPlayer::SetCheckPointNumber(int32_t number) {
    m_Checkpoints = number;
    if (const auto behaviour = networkBehaviour()) behaviour->SetMissionCheckpoint(number);
}

void NetworkedPlayer::SetHasLowHp(bool value) {
    m_HasLowHp = value;
    if (const auto behaviour = networkBehaviour()) behaviour->SetHasLowHp(value);
}

void NetworkedPlayer::SetState(PlayerState state) {
    const auto behaviour = networkBehaviour();
    Engine::Log::Info("SetPlayerState {} & ID: {}", static_cast<int32_t>(state),
                      behaviour ? std::to_string(behaviour->ownerClientId()) : std::string());
    if (behaviour) behaviour->SetState(state);
    ChangeState(state);
}

// Shared by `SetState` and `Tick`, so listeners hear a state once however often it is set or
// polled.
void NetworkedPlayer::ChangeState(PlayerState state) {
    if (state == m_State) return;
    m_State = state;
    StateChanged.Raise(state);
}

// False covers both a claim still open and one refused. `IsDone` has to be checked first, because
// the result exists only after the verdict.
bool NetworkedPlayer::won() const {
    const auto behaviour = networkBehaviour();
    if (!behaviour || !behaviour->missionCleared().confirmed.IsDone()) return false;
    return behaviour->missionCleared().confirmed.task().Result();
}

bool NetworkedPlayer::dead() const {
    const auto behaviour = networkBehaviour();
    if (!behaviour || !behaviour->deathEvent().confirmed.IsDone()) return false;
    return behaviour->deathEvent().confirmed.task().Result();
}

Engine::Task<bool> NetworkedPlayer::RequestWin() { co_return co_await Claim(true); }

Engine::Task<bool> NetworkedPlayer::RequestDeath() { co_return co_await Claim(false); }

// The flag is set before anything can fail, so `ReSync` can repeat a claim made while a behaviour
// was gone.
Engine::Task<bool> NetworkedPlayer::Claim(bool win) {
    (win ? m_WinRequested : m_DeathRequested) = true;
    const PlayerEvent event = win ? PlayerEvent::MissionCleared : PlayerEvent::Death;
    const auto opponent = m_Opponent.Lock();
    const auto behaviour = networkBehaviour();
    const auto against = opponent ? opponent->networkBehaviour() : nullptr;
    if (behaviour && against) {
        // The time must be recorded before the request, which copies it into the claim. The
        // request's own task is dropped because the wait below watches the same verdict.
        if (win)
            behaviour->WinLocally();
        else
            behaviour->DieLocally();
        (win ? behaviour->RequestWin(against) : behaviour->RequestDeath(against)).Forget();
    }
    // Without both behaviours only a resync sends the claim; the verdict is awaited in any case.
    co_await Engine::Wait::Until([this, event] {
        // The behaviour is looked up at each check, so one bound during the wait is noticed.
        const auto bound = networkBehaviour();
        return bound && bound->GetPlayerEvent(event).isConfirmed();
    });
    // True says that a verdict came, not that it was granted.
    co_return true;
}

// A player whose behaviour has gone (it left the room) is sent nothing.
void NetworkedPlayer::SendSurpriseToOpponent() {
    if (const auto behaviour = networkBehaviour()) behaviour->SendSurpriseRequest();
}

void NetworkedPlayer::TriggerVersusMinigameToOpponent() {
    if (const auto behaviour = networkBehaviour()) behaviour->TriggerVersusMinigame();
}

void NetworkedPlayer::RaiseSpawnSurpriseEvent() {
    SpawnSurpriseFromTheOpponent.Raise();
    ++zombiesReceived;
}

void NetworkedPlayer::RaiseSendZombieTrigger() { TriggerVersusMinigame.Raise(); }

// Does nothing for the opponent's object, as these values may be sent by their owner alone.
void NetworkedPlayer::ReSync() {
    const auto behaviour = networkBehaviour();
    if (!behaviour || !behaviour->isOwner()) return;
    Engine::Log::Info("Player {}resync State:{} Kills {} Forfeit:{} Request win {} Request Death {}",
                      behaviour->ownerClientId(), static_cast<int32_t>(m_State), m_RemainingKills, m_Forfeit,
                      m_WinRequested, m_DeathRequested);
    behaviour->SetMissionCheckpoint(m_Checkpoints);
    behaviour->SetRemainingKills(m_RemainingKills);
    behaviour->SetState(m_State);
    behaviour->SetForfeit(m_Forfeit);
    const auto opponent = m_Opponent.Lock();
    const auto against = opponent ? opponent->networkBehaviour() : nullptr;
    // A claim without its opponent fails before anything is sent; the resync goes on.
    if (!against) return;
    // Asking again records no new time, and a verdict already given stays as it is.
    if (m_WinRequested) behaviour->RequestWin(against).Forget();
    if (m_DeathRequested) behaviour->RequestDeath(against).Forget();
}

void NetworkedPlayer::Tick() {
    const auto behaviour = networkBehaviour();
    if (!behaviour) return;
    // A forfeit never goes back, also one told while the host could not hear it.
    m_Forfeit = m_Forfeit || behaviour->forfeit.value();
    // The local player's own values are newer than the host's echo, so copying them back could
    // undo a change still on its way.
    if (behaviour->isOwner()) return;
    ChangeState(behaviour->state());
    if (behaviour->remainingKills.value() != m_RemainingKills) {
        m_RemainingKills = behaviour->remainingKills.value();
        RemainingKillsChanged.Raise(m_RemainingKills);
    }
    m_Checkpoints = behaviour->finishedCheckPoints.value();
    m_HasLowHp = behaviour->hasLowHp.value();
}

}  // namespace Kelvo::PVP
