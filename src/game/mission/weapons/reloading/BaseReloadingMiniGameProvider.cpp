/*
 * Runs one round of the active reload. Prepare lays the zone out and opens the round, then
 * ProcessTap judges touches against the owner's progress while Update watches for the bar running
 * past the current zone. Both act only while HasCurrentZone holds, so after a round ends further
 * calls do nothing until the next Prepare. Results go back to the owner through its Success and
 * Failed methods.
 */
#include "game/mission/weapons/reloading/BaseReloadingMiniGameProvider.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/mission/weapons/reloading/ReloadingMiniGame.h"

namespace Kelvo {

Engine::Ref<BaseReloadingMiniGameProvider> BaseReloadingMiniGameProvider::CreateProviderFor() {
    return Engine::New<TapReloadingMiniGame>();
}

void ZoneReloadingProvider::Prepare() {
    m_Owner->fastReloadZonesAmount = 1;
    if (m_ReloadingZones.size() < 1) m_ReloadingZones.resize(1);
    for (ReloadingZone& zone : m_ReloadingZones) zone.zoneState = ReloadingZone::State::Free;
    // The zone's end is fixed and its start moves with the random width. With the default config a
    // width of 0.2 gives a zone from 0.3 to 0.5, and a perfect part from 0.35 to 0.40 at scale 1.
    const float width = Engine::Random::Shared().Range(m_Config->minGoodTapAreaSize, m_Config->maxGoodTapAreaSize);
    m_ReloadingZones[0].SetZoneLimits(m_Config->tapableZoneEnd - width, width, m_Config->perfectAreaStart,
                                      perfectReloadZoneScale * m_Config->perfectAreaSize);
    m_CurrentFastZone = 0;
    m_GameIsActive = true;
}

bool ZoneReloadingProvider::HasCurrentZone() const {
    // Checking the index against the vector's size as well as the amount keeps current() in
    // bounds, so it must be called only after this returns true.
    return m_GameIsActive && m_CurrentFastZone < m_Owner->fastReloadZonesAmount &&
           m_CurrentFastZone < static_cast<int>(m_ReloadingZones.size());
}

void ZoneReloadingProvider::Update(float progress) {
    if (!HasCurrentZone() || !current().IsZonePassed(progress)) return;
    if (current().isDone()) {
        ++m_CurrentFastZone;
        return;
    }
    m_GameIsActive = false;
    m_Owner->FailedMiniGame(m_CurrentFastZone, false);
}

bool ZoneReloadingProvider::InReloadZone(float progress) const {
    return HasCurrentZone() && m_ReloadingZones[static_cast<size_t>(m_CurrentFastZone)].IsInZone(progress);
}

void TapReloadingMiniGame::Prepare() {
    ZoneReloadingProvider::Prepare();
    m_SuccessfulZones = 0;
}

bool TapReloadingMiniGame::ProcessTap(bool start, bool invokeByAutoplay) {
    if (!start || !HasCurrentZone()) return false;
    const float progress = m_Owner->progress();
    ReloadingZone& zone = current();
    if (zone.IsInZone(progress)) {
        zone.zoneState = ReloadingZone::State::Done;
        // Prepare sets the amount to 1, so the first hit gives 0 + 1 < 1, which is false, and goes
        // on to finish the round.
        if (m_CurrentFastZone + 1 < m_Owner->fastReloadZonesAmount) {
            m_Owner->SuccessZone(m_CurrentFastZone);
            ++m_SuccessfulZones;
            ++m_CurrentFastZone;
            return true;
        }
        // The round is closed before the owner is told, so a listener that taps again during the
        // report is turned away. The `zone` reference still names the zone that was hit after the
        // index moves on.
        m_GameIsActive = false;
        ++m_CurrentFastZone;
        if (!zone.hasPerfectZone())
            m_Owner->SuccessMiniGame(1);
        else if (zone.IsInPerfectZone(progress))
            m_Owner->SuccessMiniGamePerfect(invokeByAutoplay);
        else
            m_Owner->SuccessMiniGameGood(1);
        return false;
    }
    // An early tap costs nothing: at progress 0.05 with a safe part of 0.1 the round stays open
    // for another try.
    if (progress < m_Owner->startProgressToNotFail()) return true;
    if (m_SuccessfulZones == 0)
        Engine::Log::Info("Reloading reload mini-game failed in progress {} with fast zones amount {}", progress,
                          m_Owner->fastReloadZonesAmount);
    EndEarly(true);
    return false;
}

// Differs from the base version in ending through EndEarly, which takes earlier hits into account.
void TapReloadingMiniGame::Update(float progress) {
    if (!HasCurrentZone() || !current().IsZonePassed(progress)) return;
    if (current().isDone()) {
        ++m_CurrentFastZone;
        return;
    }
    EndEarly(false);
}

void TapReloadingMiniGame::EndEarly(bool pressed) {
    const bool perfectPart = current().hasPerfectZone();
    m_GameIsActive = false;
    if (m_SuccessfulZones == 0) {
        m_Owner->FailedMiniGame(m_CurrentFastZone, pressed);
        return;
    }
    // The casts keep the fraction that integer division would drop: one hit out of two zones gives
    // 0.5, not 0.
    const float rate = static_cast<float>(m_SuccessfulZones) / static_cast<float>(m_Owner->fastReloadZonesAmount);
    if (perfectPart)
        m_Owner->SuccessMiniGameGood(rate);
    else
        m_Owner->SuccessMiniGame(rate);
}

}  // namespace Kelvo
