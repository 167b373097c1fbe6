/*
 * Registers the boss's looks as a data asset keyed by element and looks them up, with a fallback
 * that lets callers go on when an element is absent.
 */
#include "game/mission/enemies/bosses/arena/ArenaBossSettings.h"

#include "engine/core/Log.h"

namespace Kelvo {

using ArenaBossSetup = ArenaBossSettings::Setup;
KELVO_REGISTER(ArenaBossSetup);
KELVO_REGISTER(ArenaBossSettings);

void ArenaBossSettings::Setup::Describe(Engine::Type<Setup>& type) {
    type.Name("Kelvo::ArenaBossSettings::Setup")
        .Field("bodyColor", &Setup::bodyColor)
        .Field("glowColor", &Setup::glowColor)
        .Field("hitParticle", &Setup::hitParticle)
        .Field("beamParticle", &Setup::beamParticle)
        .Field("warpParticle", &Setup::warpParticle);
}

void ArenaBossSettings::Describe(Engine::Type<ArenaBossSettings>& type) {
    type.Name("Kelvo::ArenaBossSettings").Base<Engine::DataAsset>().Field("setups", &ArenaBossSettings::m_Setups);
}

// Returns a reference into the map, or to a static white setup that outlives the call, so the
// caller gets no copy and must not keep the reference longer than this asset.
const ArenaBossSettings::Setup& ArenaBossSettings::Get(ElementType element) const {
    static const Setup kPlain;
    auto found = m_Setups.find(element);
    if (found != m_Setups.end()) return found->second;
    Engine::Log::Error("#ArenaBoss# No look for element {}", static_cast<int>(element));
    return kPlain;
}

}  // namespace Kelvo
