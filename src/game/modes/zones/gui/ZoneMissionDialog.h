#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/gui/windows/GUIDialog.h"
#include "game/modes/zones/gui/ZoneHeroOffer.h"

namespace Tarnwick::Core {
class GUIMenu;
class GuiPool;
}  // namespace Tarnwick::Core

namespace Kelvo {

class CampaignManager;
class DialogCache;
class Hero;
class HeroManager;
class OffersGuiManager;
class RecommendedPowerManager;
class Wallet;
class ZoneLaunchChecks;

/// What the zones' mission dialogs share: the services a team and its launch need, the team being chosen with the
/// auto-filled one beside it, the hero pack that would lead it, and the launch's checks of leader, power and
/// tickets.
class ZoneMissionDialog : public Tarnwick::Core::GUIDialog {
public:
    static void Describe(Engine::Type<ZoneMissionDialog>& type) {
        type.Name("Kelvo::ZoneMissionDialog").Base<Tarnwick::Core::GUIDialog>();
    }
    void Construct(Engine::Ref<HeroManager> heroManager, Engine::Optional<Engine::Ref<Wallet>> wallet = {},
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> guiPool = {},
                   Engine::Optional<Engine::Ref<DialogCache>> dialogCache = {},
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu = {},
                   Engine::Optional<Engine::Ref<Offers::OffersManager>> offersManager = {},
                   Engine::Optional<Engine::Ref<OffersGuiManager>> offersGuiManager = {},
                   Engine::Optional<Engine::Ref<CampaignManager>> campaignManager = {},
                   Engine::Optional<Engine::Ref<RecommendedPowerManager>> recommendedPower = {});

    /// The running hero pack whose hero would lead the mission, or none.
    const Engine::Ref<Offers::HeroOffer>& heroOffer() const { return m_HeroOffer.offer(); }

protected:
    void FirstInitialize() override;
    /// `play` hears true at once when the team reaches the power the mission recommends or the player turned
    /// that warning off; otherwise after the warning, with the player's word.
    void PlayWhenRecommended(int32_t teamPower, int32_t requiredPower, std::function<void(bool)> play) const;
    /// Tells the multiple of a mission's power that it recommends.
    float recommendedMultiplier() const;

    Engine::Ref<HeroManager> m_HeroManager;
    Engine::Ref<Wallet> m_Wallet;
    Engine::Ref<Tarnwick::Core::GuiPool> m_GuiPool;
    Engine::Ref<DialogCache> m_DialogCache;
    Engine::Ref<Tarnwick::Core::GUIMenu> m_Menu;
    Engine::Ref<CampaignManager> m_CampaignManager;
    Engine::Ref<RecommendedPowerManager> m_RecommendedPower;
    Engine::Ref<ZoneLaunchChecks> m_Checks;
    ZoneHeroOffer m_HeroOffer;
    std::vector<Engine::Ref<Hero>> m_Team;
    std::vector<Engine::Ref<Hero>> m_AutofillHeroes;
};

}  // namespace Kelvo
