#pragma once
#include <map>
#include <string>

#include "engine/core/Math.h"
#include "engine/scene/DataAsset.h"
#include "game/model/records/core/Enums.h"

namespace Kelvo {

/// The arena boss's look in each element: the colours of its body and glow, and the pooled particles of its hits,
/// its beam and its warp.
class ArenaBossSettings : public Engine::DataAsset {
public:
    struct Setup {
        static void Describe(Engine::Type<Setup>& type);

        Engine::Color bodyColor{1, 1, 1, 1};
        Engine::Color glowColor{1, 1, 1, 1};
        std::string hitParticle;
        std::string beamParticle;
        std::string warpParticle;
    };

    static void Describe(Engine::Type<ArenaBossSettings>& type);

    /// The element's look; an element without one is a fault of the content, and gets a plain look.
    const Setup& Get(ElementType element) const;
    bool Has(ElementType element) const { return m_Setups.contains(element); }

private:
    std::map<ElementType, Setup> m_Setups;
};

}  // namespace Kelvo
