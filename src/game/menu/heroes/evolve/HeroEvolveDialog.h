#pragma once
#include "game/menu/heroes/evolve/HeroTierCelebrationDialog.h"

namespace Kelvo {

class HeroCardSimplified;

/// Celebrates a hero's evolve: its cards drain, the hero steps in, its power, damage and health (or the armor the
/// tier opens) go from the old to the new values, and the new tier's star is gained. Continue also closes the
/// detail dialog when the hero has no cards for another evolve.
class HeroEvolveDialog : public HeroTierCelebrationDialog {
public:
    static void Describe(Engine::Type<HeroEvolveDialog>& type);

private:
    int CardsSpent() const override;
    void InitializeCard() override;
    void InitializeStar(HeroEvolveStarGUIRecord& star, int index) override;
    void InitializeRows() override;
    int GainedStarIndex() const override;
    void DrawGainedStar(HeroEvolveStarGUIRecord& star) override;
    bool ClosesDetails() const override;

    Engine::Ref<HeroCardSimplified> m_HeroCardSimplified;
};

}  // namespace Kelvo
