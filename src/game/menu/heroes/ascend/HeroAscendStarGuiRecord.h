#pragma once
#include "game/menu/heroes/evolve/HeroEvolveStarGUIRecord.h"

namespace Kelvo {

/// One star of the ascend celebration: an ascended star glows, the one an ascension gains is yellow and blue and
/// turns ascended as its flare shrinks, and the others show the hero's tier.
class HeroAscendStarGuiRecord : public HeroEvolveStarGUIRecord {
public:
    static void Describe(Engine::Type<HeroAscendStarGuiRecord>& type) {
        type.Name("Kelvo::HeroAscendStarGuiRecord").Base<HeroEvolveStarGUIRecord>();
    }

    /// State is the star's index minus the ascension level; an evolved star lies below the hero's tier.
    void Initialize(int state, bool isEvolvedStar, float frameDuration);

private:
    void OnGained() override;
};

}  // namespace Kelvo
