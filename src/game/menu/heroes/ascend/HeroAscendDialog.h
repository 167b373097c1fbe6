#pragma once
#include "game/menu/heroes/evolve/HeroTierCelebrationDialog.h"

namespace Kelvo {

class CatalystCardSimplified;

/// Celebrates a hero's ascension: the catalysts it spent drain, the hero steps in, its power, damage and health
/// go to the next ascension's, and the ascension level's star turns ascended. Continue also closes the detail
/// dialog when the hero has too few catalysts for the next level.
class HeroAscendDialog : public HeroTierCelebrationDialog {
public:
    static void Describe(Engine::Type<HeroAscendDialog>& type);

private:
    int CardsSpent() const override;
    void InitializeCard() override;
    void InitializeStar(HeroEvolveStarGUIRecord& star, int index) override;
    void InitializeRows() override;
    int GainedStarIndex() const override;
    void DrawGainedStar(HeroEvolveStarGUIRecord& star) override;
    bool ClosesDetails() const override;

    Engine::Ref<CatalystCardSimplified> m_CatalystCardSimplified;
};

}  // namespace Kelvo
