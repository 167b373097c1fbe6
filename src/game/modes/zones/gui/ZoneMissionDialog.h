#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/core/sound/SoundsManager.h"
#include "framework/gui/windows/GUIDialog.h"
#include "game/modes/zones/gui/ZoneHeroOffer.h"

namespace Engine {
class Button;
class GameObject;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class GUIMenu;
class GUIPooledGrid;
class GuiPool;
}  // namespace Tarnwick::Core

namespace Kelvo {

class BoostedElementRecordGui;
class CampaignManager;
class DialogCache;
class Hero;
class HeroManager;
class HeroUnlockManager;
class OffersGuiManager;
class RecommendedPowerManager;
class MissionHeroGUI;
class GameReward;
class Wallet;
class ZoneRequirementsGui;
class ZoneLaunchChecks;

/// What the zones' mission dialogs share: the services a team and its launch need, the team being chosen with the
/// auto-filled one beside it, the hero pack that would lead it, and the launch's checks of leader, power and
/// tickets.
class ZoneMissionDialog : public Tarnwick::Core::GUIDialog {
public:
    static void Describe(Engine::Type<ZoneMissionDialog>& type);
    void Construct(Engine::Ref<HeroManager> heroManager, Engine::Optional<Engine::Ref<Wallet>> wallet = {},
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> guiPool = {},
                   Engine::Optional<Engine::Ref<DialogCache>> dialogCache = {},
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu = {},
                   Engine::Optional<Engine::Ref<Offers::OffersManager>> offersManager = {},
                   Engine::Optional<Engine::Ref<OffersGuiManager>> offersGuiManager = {},
                   Engine::Optional<Engine::Ref<CampaignManager>> campaignManager = {},
                   Engine::Optional<Engine::Ref<RecommendedPowerManager>> recommendedPower = {},
                   Engine::Optional<Engine::Ref<HeroUnlockManager>> heroUnlockManager = {},
                   Engine::Optional<Engine::Ref<Tarnwick::Core::SoundsManager>> soundsManager = {});

    /// The running hero pack whose hero would lead the mission, or none.
    const Engine::Ref<Offers::HeroOffer>& heroOffer() const { return m_HeroOffer.offer(); }

protected:
    void FirstInitialize() override;
    /// The dialog opens with its sound, over whatever plays.
    void Show() override;
    void ConnectEvents() override;
    void DisconnectEvents() override;
    /// A newly unlocked hero may make a better team: the auto-filled one takes the slots.
    virtual void OnUnlockedHero() {}
    /// The slots, the rewards and the power's count are put away, and the heroes to upgrade forgotten.
    void OnDisable() override;
    void OnDestroy() override;
    void OnCloseClicked();
    /// `play` hears true at once when the team reaches the power the mission recommends or the player turned
    /// that warning off; otherwise after the warning, with the player's word.
    void PlayWhenRecommended(int32_t teamPower, int32_t requiredPower, std::function<void(bool)> play) const;
    /// Shows `rewards` in the reward grid, a card each, in place of those shown before.
    void ShowRewards(std::vector<Engine::Ref<GameReward>> rewards);
    /// Tells the multiple of a mission's power that it recommends.
    float recommendedMultiplier() const;

    Engine::Ref<Engine::Text> m_Name;
    Engine::Ref<Engine::Text> m_Description;
    Engine::Ref<Engine::GameObject> m_HeroOfferPart;
    Engine::Ref<Engine::Button> m_HeroOfferButton;
    std::vector<Engine::Ref<BoostedElementRecordGui>> m_Boosted;
    Engine::Ref<ZoneRequirementsGui> m_Requirements;
    std::vector<Engine::Ref<MissionHeroGUI>> m_Heroes;
    Engine::Ref<Tarnwick::Core::GUIPooledGrid> m_RewardGrid;
    Engine::Ref<Engine::Button> m_PlayButton;
    Engine::Ref<Engine::Button> m_CloseButton;

    Engine::Ref<HeroManager> m_HeroManager;
    Engine::Ref<Wallet> m_Wallet;
    Engine::Ref<Tarnwick::Core::GuiPool> m_GuiPool;
    Engine::Ref<DialogCache> m_DialogCache;
    Engine::Ref<Tarnwick::Core::GUIMenu> m_Menu;
    Engine::Ref<CampaignManager> m_CampaignManager;
    Engine::Ref<RecommendedPowerManager> m_RecommendedPower;
    Engine::Ref<HeroUnlockManager> m_HeroUnlockManager;
    Engine::Ref<Tarnwick::Core::SoundsManager> m_SoundsManager;
    Tarnwick::Core::SoundsManager::Sound m_DialogOpened;
    Engine::Ref<ZoneLaunchChecks> m_Checks;
    ZoneHeroOffer m_HeroOffer;
    std::vector<Engine::Ref<Hero>> m_Team;
    std::vector<Engine::Ref<Hero>> m_AutofillHeroes;
    std::vector<Engine::Ref<GameReward>> m_Rewards;
    /// The slot whose hero the overlay is choosing, or -1.
    int m_SelectingIndex = -1;
    bool m_Launching = false;

private:
    bool m_CloseConnected = false;
};

}  // namespace Kelvo
