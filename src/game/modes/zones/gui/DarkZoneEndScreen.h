#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "game/modes/campaign/endscreen/ChallengesEndScreen.h"
#include "game/modes/zones/gui/DarkZoneEndScreenHero.h"
// Complete, as the zones' end screens are injected wherever they are registered.
#include "game/start/ads/AdvertisementManager.h"

namespace Tarnwick::Core {
class GUIMenu;
class GUIScreen;
template <class T>
class GUIReference;
}  // namespace Tarnwick::Core

namespace Kelvo {

class DarkZoneDialog;
class DarkZoneManager;
class DarkZoneMission;
class DarkZoneScreen;

class SelectDarkZoneManager;

/// The result of a dark-zone mission: victory or defeat, the stage and mission, a star for each key of the stage
/// won so far and what the server paid, in the end screens' timed presentation; then replay or continue to the
/// zone screen.
class DarkZoneEndScreen : public ChallengesEndScreen {
public:
    static void Describe(Engine::Type<DarkZoneEndScreen>& type) {
        type.Name("Kelvo::DarkZoneEndScreen")
            .Base<ChallengesEndScreen>()
            .Field("m_HeroCards", &DarkZoneEndScreen::m_HeroCards);
    }
    void Construct(Engine::Ref<DarkZoneManager> darkZoneManager, Engine::Ref<SelectDarkZoneManager> selection,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu = {},
                   Engine::Optional<Engine::Ref<AdvertisementManager>> advertisements = {});

protected:
    /// A quick win has no run: it is always a victory.
    virtual bool isQuickPlay() const { return false; }
    /// The zone screen that continue and replay lead back to.
    virtual Engine::Ref<Tarnwick::Core::GUIScreen> ZoneScreen() const;
    /// Makes the played mission current again and shows its mission dialog.
    virtual void ReopenMission(const Engine::Ref<DarkZoneMission>& mission);
    /// A won result's soft currency offers to be multiplied for an ad.
    std::vector<Engine::Ref<EndGameReward>> RewardEntries(
        const std::vector<Engine::Ref<GameReward>>& rewards) const override;
    void WatchAd(const Engine::Ref<EndGameReward>& entry) override;

private:
    void Initialize() override;
    /// Each hero's spent point goes out at the hero's time of the presentation.
    void Present() override;
    void StopPresentation() override;
    void Claim() override;
    void OnContinueClicked() override;
    void OnReplayClicked() override;
    void ShowZone();
    /// The team's cards show the stamina as the play found it, for the presentation to spend.
    void ShowTeam();
    /// A motivated hero's stamina shows at once.
    void OnHeroStatusChanged();
    /// The ad paid: the grid shows the multiplied currency, without the offer.
    void OnGainedRewardFromAd();
    /// An ad came or went: the offer's watch button follows it.
    void OnAdStateUpdated() { OnGainedRewardFromAd(); }
    void ConnectEvents() override;
    void DisconnectEvents() override;

    /// The team that played, leader first.
    std::vector<Engine::Ref<DarkZoneEndScreenHero>> m_HeroCards;

    Engine::Ref<DarkZoneManager> m_DarkZoneManager;
    Engine::Ref<AdvertisementManager> m_Advertisements;
    Engine::Ref<SelectDarkZoneManager> m_Selection;
    Engine::Ref<Tarnwick::Core::GUIReference<DarkZoneScreen>> m_ZoneScreen;
    Engine::Ref<Tarnwick::Core::GUIReference<DarkZoneDialog>> m_Dialog;
    Engine::Ref<DarkZoneMission> m_Mission;
};

/// The result of a dark-zone quick win, on the same presentation.
class DarkZoneQuickPlayEndScreen : public DarkZoneEndScreen {
public:
    static void Describe(Engine::Type<DarkZoneQuickPlayEndScreen>& type) {
        type.Name("Kelvo::DarkZoneQuickPlayEndScreen").Base<DarkZoneEndScreen>();
    }

protected:
    bool isQuickPlay() const override { return true; }
    /// Nothing was loaded: no cover of the end-screen manager stands before it.
    bool waitsForEndScreenManager() const override { return false; }
};

}  // namespace Kelvo
