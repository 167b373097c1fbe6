#pragma once
#include "engine/core/Ref.h"
#include "game/modes/campaign/heroselect/CampaignHeroSelectOverlayGUI.h"

namespace Kelvo {

class TitanHeroScaredDialog;
namespace Alliances {
class TitansManager;
}  // namespace Alliances

/// The titan screen's hero selection: the three-hero modes' overlay, where a hero also needs titan stamina to fight.
/// Each record shows the hero's stamina pips; a scared hero, out of stamina, opens the scared-hero dialog, where its
/// stamina is bought back, and its record lights up again as soon as it is.
class TitanHeroSelectOverlayGUI : public MissionHeroSelectOverlayGUI {
public:
    static void Describe(Engine::Type<TitanHeroSelectOverlayGUI>& type);
    void Construct(Engine::Ref<Alliances::TitansManager> titansManager,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu = {});

    /// A hero may fight a titan: titan stamina left. One away on a raid explains itself first, as a raid.
    static bool HasStamina(const Hero& hero);

protected:
    bool CanTake(const Hero& hero) const override;
    void OnRefused(const Engine::Ref<Hero>& hero) override;
    Engine::Ref<MissionOverlayHeroGui> RentRecord() override;

private:
    void OnDestroy() override;
    void OnHeroStatusChanged() { Refresh(); }

    Engine::Ref<Alliances::TitansManager> m_TitansManager;
    Engine::Ref<Tarnwick::Core::GUIReference<TitanHeroScaredDialog>> m_ScaredDialog;
};

}  // namespace Kelvo
