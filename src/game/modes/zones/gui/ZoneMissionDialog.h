#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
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
class CampaignHeroSelectOverlayGUI;
class CampaignManager;
class DialogCache;
class Hero;
class HeroManager;
class HeroUnlockManager;
class IMission;
class OffersGuiManager;
class RecommendedPowerManager;
class MissionHeroGUI;
class GameReward;
class Wallet;
class ZoneRequirementsGui;
class ZoneLaunchChecks;

/// What the zones' mission dialogs share: the services a team and its launch need, the team being chosen with the
/// auto-filled one beside it, the hero pack that would lead it, and the launch's checks of leader, power and
/// tickets. Each zone's dialog says which mission it shows, how its team is filled and shown, and how it starts.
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
    /// The slots and the hero selection hear their taps; the hero pack its button.
    void FirstInitialize() override;
    /// Shows the selected mission; with nothing selected the dialog hides again.
    void Initialize() override;
    /// Takes in the mission the zone's selection holds and returns it; none when nothing is selected.
    virtual Engine::Ref<IMission> SelectMission() = 0;
    /// The mission taken in, or none.
    virtual Engine::Ref<IMission> shownMission() const = 0;
    /// What the zone shows of the mission beside its description, its boosted elements and the hero pack.
    virtual void ShowMission() = 0;
    virtual CampaignHeroSelectOverlayGUI* heroSelectOverlay() const = 0;
    virtual void OpenOverlay(int slotIndex) = 0;
    /// The overlay's pick: a hero into the slot being chosen, or the slot emptied; a close keeps the team.
    virtual void SelectHero(const Engine::Ref<Hero>& hero, bool selected) = 0;
    /// Places the auto-filled team into the slots and returns it.
    virtual std::vector<Engine::Ref<Hero>> AutoFillTeam() = 0;
    /// The slots show the team as it stands, `selectedHero`'s slot flashing when its element is an enemy's (every
    /// slot's without one), with the team's power against the mission's.
    virtual void InitializeHeroes(const Engine::Ref<Hero>& selectedHero) = 0;
    virtual void SetButtons() = 0;
    /// Hands the team to the mission.
    virtual void AssignTeam() = 0;
    /// Starts `mission`; true when it started.
    virtual Engine::Task<bool> Launch(Engine::Ref<IMission> mission) = 0;
    void OnAutoFillClicked();
    /// The back key closes the hero selection first.
    void OnBack() override;
    /// Hides the dialogs and starts the mission with the team; Play can be tapped again when it did not start.
    Engine::Task<> LaunchWithTeam();
    /// The team's hero in slot `index`, or none.
    Engine::Ref<Hero> teamMember(size_t index) const;
    /// The player's quick-win tickets.
    int32_t quickWinTickets() const;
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
    bool m_ButtonsConnected = false;
};

}  // namespace Kelvo
