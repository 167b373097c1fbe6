#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "engine/ui/WidgetNames.h"
#include "framework/gui/windows/GUIScreen.h"
#include "game/modes/campaign/heroselect/TeamSlotChoice.h"
#include "game/modes/titans/gui/TitanBossPicture.h"
#include "game/modes/zones/gui/ZoneHeroOffer.h"

namespace Tarnwick::Core {
class GUIMenu;
class GUIPooledGrid;
class GuiPool;
template <class T>
class GUIReference;
}  // namespace Tarnwick::Core

namespace Kelvo {

class GameReward;
class GuiNotification;
class GuiNotificationManager;
class HeroUnlockedEvent;
class RelogEvent;
class Hero;
class HeroManager;
class OffersGuiManager;
namespace Offers {
class OffersManager;
}  // namespace Offers
class ScreenCache;
class DialogCache;
class MissionHeroGUI;
class TitanCamera;
class TitanHeroGui;
class TitanHeroSelectOverlayGUI;
class TitanInfoDialog;
class TitanLeaderboardDialog;
class TitanMission;
class TitansScreen;
namespace Alliances {
class TitanData;
class TitansManager;
}  // namespace Alliances

/// The fight screen of a titan that is out: its kind, rarity, element and mechanic, the hearts it has left, the
/// player's hearts against the best reward, the rewards the player would get now, the time until it escapes, the
/// team of a leader and two wingmen with their titan stamina, and the fight button.
class TitanScreen : public Tarnwick::Core::GUIScreen {
public:
    /// The lit stamina pips of each hero slot.
    std::vector<int32_t> staminaShown() const;
    static constexpr size_t kTeamSize = 3;

    static void Describe(Engine::Type<TitanScreen>& type);
    void Construct(Engine::Optional<Engine::Ref<Alliances::TitansManager>> titansManager,
                   Engine::Optional<Engine::Ref<HeroManager>> heroManager,
                   Engine::Optional<Engine::Ref<ScreenCache>> screenCache,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> guiPool,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu,
                   Engine::Optional<Engine::Ref<DialogCache>> dialogCache = {},
                   Engine::Optional<Engine::Ref<Offers::OffersManager>> offersManager = {},
                   Engine::Optional<Engine::Ref<OffersGuiManager>> offersGuiManager = {},
                   Engine::Optional<Engine::Ref<TitanCamera>> camera = {},
                   Engine::Optional<Engine::Ref<GuiNotificationManager>> notifications = {});
    void Show() override;
    bool bossShown() const { return m_Boss.shown(); }

    const std::vector<Engine::Ref<Hero>>& equippedHeroes() const { return m_Heroes; }
    bool isAllSlotsFilled() const;
    /// Whether the team is the auto-fill's: as many heroes as the auto-fill list has entries (an absent leader
    /// counts), each of them in that list.
    static bool IsBestTeam(const std::vector<Engine::Ref<Hero>>& team, const std::vector<Engine::Ref<Hero>>& autoFill);

private:
    void FirstInitialize() override;
    void Initialize() override;
    void Update() override;
    void OnBack() override;
    void OnDisable() override;
    void OnDestroy() override;
    void ConnectEvents() override;
    void DisconnectEvents() override;

    void ShowTitan();
    void ShowRarity(Engine::Color colour);
    void ShowElement();
    void ShowMechanic(Engine::Color colour);
    void UpdateNotification(Engine::Ref<GuiNotification> changed = {});
    void InitializeProgress();
    void InitializeRewards();
    void InitializeCapProgress();
    void UpdateTime(bool forced);
    std::vector<Engine::Ref<Hero>> AutoFillList() const;
    void FillTeam();
    void UpdateHeroOffer();
    /// Tells the offers which team the auto-fill chose.
    void TellAutoFill();
    std::vector<Engine::Ref<Hero>> AutoFillHeroes();
    /// Draws the slots and the team's power; only the slot of `selectedHero` may play its arrival.
    void InitializeHeroes(const Engine::Ref<Hero>& selectedHero = {});
    void UpdatePlayButton();
    void OpenOverlay(size_t slot);
    void OpenOverlayForSelectingHeroClick(const Engine::Ref<MissionHeroGUI>& slot);
    bool IsHeroOk(const Hero& hero) const;
    void SelectHero(const Engine::Ref<Hero>& hero, bool selected);
    void OnHeroStatusChanged();
    void OnHeroUnlocked(const Engine::Ref<HeroUnlockedEvent>& unlocked);
    void OnRelog(const Engine::Ref<RelogEvent>& relog);
    void OnDataChanged();
    void OnPlayClicked();
    Engine::Task<> Play();
    void OnInfoClicked();
    void OnLeaderboardClicked();
    /// The dialogs of the titan read its rarity from the dialog cache.
    void PutTitanInDialogCache();
    void OnCloseClicked();
    std::string Localize(const char* id) const;

    Engine::Ref<Engine::Button> m_CloseButton;
    Engine::Ref<Engine::Button> m_InfoButton;
    Engine::Ref<Engine::Button> m_LeaderboardButton;
    Engine::Ref<Engine::Text> m_TitanName;
    Engine::Ref<Engine::Image> m_TitanIcon;
    Engine::Ref<Engine::RawImage> m_BossImage;
    Engine::Ref<Engine::Image> m_RarityGlow;
    Engine::Ref<Engine::Image> m_RarityImage;
    Engine::Ref<Engine::Text> m_RarityText;
    Engine::Ref<Engine::Image> m_ElementGlow;
    Engine::Ref<Engine::Image> m_ElementImage;
    Engine::Ref<Engine::Text> m_ElementName;
    Engine::Ref<Engine::Image> m_MechanicGlow;
    Engine::Ref<Engine::Image> m_MechanicBorder;
    Engine::Ref<Engine::Image> m_MechanicImage;
    Engine::Ref<Engine::Text> m_MechanicName;
    Engine::Ref<Engine::Text> m_HintText;
    Engine::Ref<Engine::GameObject> m_ResetTimePart;
    Engine::Ref<Engine::Image> m_TimeIcon;
    Engine::Ref<Engine::Text> m_TimeText;
    Engine::Ref<Engine::Image> m_HeartsBar;
    Engine::Ref<Engine::Image> m_HeartsIcon;
    Engine::Ref<Engine::Text> m_HeartsCount;
    Engine::Ref<Engine::Text> m_RewardsTitle;
    Engine::Ref<Tarnwick::Core::GUIPooledGrid> m_RewardGrid;
    Engine::Ref<Engine::GameObject> m_RewardsError;
    Engine::Ref<Engine::Image> m_CapBar;
    Engine::Ref<Engine::Text> m_CapCount;
    Engine::Ref<Engine::Text> m_CapHint;
    /// Leader, then the two wingmen.
    std::vector<Engine::Ref<TitanHeroGui>> m_Slots;
    Engine::Ref<Engine::Text> m_TeamPower;
    Engine::Ref<Engine::Button> m_AutoFillButton;
    Engine::Ref<Engine::GameObject> m_BestTeamPart;
    Engine::Ref<Engine::Button> m_PlayButton;
    Engine::Ref<Engine::GameObject> m_WarningPart;
    Engine::Ref<Engine::GameObject> m_HeroOfferPart;
    Engine::Ref<Engine::Button> m_HeroOfferButton;
    Engine::Ref<TitanHeroSelectOverlayGUI> m_HeroSelectOverlay;
    Engine::Ref<Engine::GameObject> m_MenuNotification;

    Engine::Ref<Alliances::TitansManager> m_TitansManager;
    Engine::Ref<HeroManager> m_HeroManager;
    Engine::Ref<ScreenCache> m_ScreenCache;
    Engine::Ref<Tarnwick::Core::GuiPool> m_GuiPool;
    Engine::Ref<Tarnwick::Core::GUIReference<TitansScreen>> m_TitansScreen;
    Engine::Ref<Tarnwick::Core::GUIReference<TitanInfoDialog>> m_InfoDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<TitanLeaderboardDialog>> m_LeaderboardDialog;
    Engine::Ref<DialogCache> m_DialogCache;
    Engine::Ref<TitanCamera> m_Camera;
    Engine::Ref<GuiNotificationManager> m_Notifications;
    TitanBossPicture m_Boss;

    Engine::Ref<Alliances::TitanData> m_Titan;
    Engine::Ref<TitanMission> m_Mission;
    std::vector<Engine::Ref<Hero>> m_Heroes = std::vector<Engine::Ref<Hero>>(kTeamSize);
    std::vector<Engine::Ref<GameReward>> m_Rewards;
    TeamSlotChoice m_Choice;
    ZoneHeroOffer m_HeroOffer;
    bool m_Ticking = false;
    bool m_Starting = false;
    int32_t m_LastTimeStep = -1;
    bool m_Connected = false;
};

}  // namespace Kelvo
