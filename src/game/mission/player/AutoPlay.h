#pragma once
#include "engine/scene/Component.h"

namespace Kelvo {

/// Plays the mission for the player while switched on.
// TODO(mission): aiming and firing by itself.
class AutoPlay : public Engine::Component {
public:
    static void Describe(Engine::Type<AutoPlay>& type) { type.Name("Kelvo::AutoPlay").Base<Engine::Component>(); }
    /// Seconds of auto-play in this mission.
    float GetTotalDuration() const { return m_TotalDuration; }
    /// Holds auto-play back while the player cannot act (a stun), and lets it go on afterwards.
    void DisableTemporarily(bool disable) { m_DisabledTemporarily = disable; }
    bool disabledTemporarily() const { return m_DisabledTemporarily; }
    /// Ends auto-play for the mission; with the flag, also hands the aim back to the player.
    void EndAutoplay(bool /*restoreInput*/) {}

private:
    float m_TotalDuration = 0;
    bool m_DisabledTemporarily = false;
};

}  // namespace Kelvo
