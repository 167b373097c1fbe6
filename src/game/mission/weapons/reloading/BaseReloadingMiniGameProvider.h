#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "game/mission/weapons/reloading/ReloadingMinigameConfig.h"
#include "game/mission/weapons/reloading/ReloadingZone.h"

namespace Kelvo {

class ReloadingMiniGame;

/// The rules of one kind of active reload: it lays the zones out when a reload starts, judges taps and the bar
/// running on, and reports the outcome to its owner.
class BaseReloadingMiniGameProvider : public Engine::Object {
public:
    /// The game has one kind: tap once inside the zone.
    static Engine::Ref<BaseReloadingMiniGameProvider> CreateProviderFor();

    void SetOwner(ReloadingMiniGame* owner, Engine::Ref<ReloadingMinigameConfig> config) {
        m_Owner = owner;
        m_Config = config ? std::move(config) : Engine::New<ReloadingMinigameConfig>();
    }
    virtual const std::vector<ReloadingZone>* reloadingZones() const { return nullptr; }
    virtual void Prepare() = 0;
    /// Whether the tap was taken; only the beginning of a touch counts.
    virtual bool ProcessTap(bool start, bool invokeByAutoplay) = 0;
    virtual void Update(float progress) = 0;
    virtual bool InReloadZone(float /*progress*/) const { return false; }

protected:
    /// The owner is the manager that made this provider and outlives it.
    ReloadingMiniGame* m_Owner = nullptr;
    Engine::Ref<ReloadingMinigameConfig> m_Config;
};

/// Rules built on tap zones laid on the bar one after another.
class ZoneReloadingProvider : public BaseReloadingMiniGameProvider {
public:
    const std::vector<ReloadingZone>* reloadingZones() const override { return &m_ReloadingZones; }
    void Prepare() override;
    void Update(float progress) override;
    bool InReloadZone(float progress) const override;
    bool isActive() const { return m_GameIsActive; }
    int currentZone() const { return m_CurrentFastZone; }

    /// Widens the perfect part from the next layout on (a passive skill raises it).
    float perfectReloadZoneScale = 1;

protected:
    bool HasCurrentZone() const;
    ReloadingZone& current() { return m_ReloadingZones[static_cast<size_t>(m_CurrentFastZone)]; }

    std::vector<ReloadingZone> m_ReloadingZones;
    bool m_GameIsActive = false;
    int m_CurrentFastZone = 0;
};

/// One tap inside the zone speeds the reload up, more inside its perfect part; a tap outside it or letting the
/// bar run past it fails.
class TapReloadingMiniGame : public ZoneReloadingProvider {
public:
    void Prepare() override;
    bool ProcessTap(bool start, bool invokeByAutoplay) override;
    void Update(float progress) override;

private:
    /// A failure after some zones were hit still counts those, as a partial success.
    void EndEarly(bool pressed);

    int m_SuccessfulZones = 0;
};

}  // namespace Kelvo
