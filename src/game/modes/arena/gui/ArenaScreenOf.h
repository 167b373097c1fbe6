#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIReference.h"
#include "framework/gui/windows/GUIScreen.h"
#include "game/menu/tasks/RewardStrip.h"
#include "game/model/parsing/ConfigEnums.h"
#include "game/model/records/core/Enums.h"
#include "game/modes/arena/gui/ArenaLeaderBoardGrid.h"
#include "game/modes/zones/gui/ZoneHeroOffer.h"

namespace Engine {
class Button;
class GameObject;
class RectTransform;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class GUIMenu;
class GUIPooledGrid;
class GuiPool;
}  // namespace Tarnwick::Core

namespace Kelvo {

class ArenaLeaderBoardPlayerRecordGui;
class DialogCache;
class IStoreData;
class StoreDialog;
class GameModesScreen;
class GameModesUnlockManager;
class GameRewardParsing;
class Hero;
class HeroManager;
class HeroUnlockManager;
class MissionHeroGUI;
class MissionHeroSelectOverlayGUI;
class RelogEvent;

/// What the screens of both arena kinds share: the back, rules, ranks, rewards and leaderboard buttons, the team
/// filled in for the run in its three slots, each of which the player may choose by hand, the player's bracket's
/// leaderboard with the player's row pinned under it, the hero pack on offer for the run, and the start of a run,
/// during which the play button takes no second tap. A hero unlocked while the screen is shown joins the pick.
template <class TKind>
class ArenaScreenOf : public Tarnwick::Core::GUIScreen {
public:
    using TManager = typename TKind::Manager;
    using TCache = typename TKind::Cache;

    template <class D>
    static void DescribeFields(Engine::Type<D>& type) {
        type.template Base<Tarnwick::Core::GUIScreen>()
            .Field("m_CloseButton", &ArenaScreenOf::m_CloseButton)
            .Field("m_InfoButton", &ArenaScreenOf::m_InfoButton)
            .Field("m_RanksButton", &ArenaScreenOf::m_RanksButton)
            .Field("m_RewardsButton", &ArenaScreenOf::m_RewardsButton)
            .Field("m_LeaderboardButton", &ArenaScreenOf::m_LeaderboardButton)
            .Field("m_TeamText", &ArenaScreenOf::m_TeamText)
            .Field("m_Heroes", &ArenaScreenOf::m_Heroes)
            .Field("m_HeroSelectOverlay", &ArenaScreenOf::m_HeroSelectOverlay)
            .Field("m_LoadingText", &ArenaScreenOf::m_LoadingText)
            .Field("m_LeaderBoardPooledGrid", &ArenaScreenOf::m_LeaderBoardPooledGrid)
            .Field("m_ScrollRectTransform", &ArenaScreenOf::m_ScrollRectTransform)
            .Field("m_EmptyLeaderBoard", &ArenaScreenOf::m_EmptyLeaderBoard)
            .Field("m_PlayerRecord", &ArenaScreenOf::m_PlayerRecord)
            .Field("m_RewardsTitleText", &ArenaScreenOf::m_RewardsTitleText)
            .Field("m_RewardsPooledGrid", &ArenaScreenOf::m_RewardsPooledGrid)
            .Field("m_RewardCardScale", &ArenaScreenOf::m_RewardCardScale)
            .Field("m_NoRewardsPart", &ArenaScreenOf::m_NoRewardsPart)
            .Field("m_HeroOfferPart", &ArenaScreenOf::m_HeroOfferPart)
            .Field("m_HeroOfferButton", &ArenaScreenOf::m_HeroOfferButton)
            .Injection(&ArenaScreenOf::Construct)
            .Injection(&ArenaScreenOf::ConstructOffers);
    }
    void Construct(Engine::Optional<Engine::Ref<TManager>> manager, Engine::Optional<Engine::Ref<TCache>> leaderboards,
                   Engine::Optional<Engine::Ref<HeroManager>> heroManager,
                   Engine::Optional<Engine::Ref<GameRewardParsing>> rewardParsing,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu,
                   Engine::Optional<Engine::Ref<DialogCache>> dialogCache,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool = {});
    void ConstructOffers(Engine::Optional<Engine::Ref<Offers::OffersManager>> offersManager,
                         Engine::Optional<Engine::Ref<OffersGuiManager>> offersGuiManager,
                         Engine::Optional<Engine::Ref<HeroUnlockManager>> heroUnlocks,
                         Engine::Optional<Engine::Ref<GameModesUnlockManager>> modeUnlocks = {});
    /// The weapon classes the leader slot takes.
    virtual WeaponType leaderType() const { return WeaponType::All; }
    /// The hero pack the screen offers for the run; none while no offer fits.
    const Engine::Ref<Offers::HeroOffer>& heroOffer() const { return m_HeroOffer.offer(); }

protected:
    void FirstInitialize() override;
    void OnDestroy() override;
    void OnDisable() override;
    void OnBack() override;
    void ConnectEvents() override;
    void DisconnectEvents() override;

    /// The mode's play button; none when the layout has none.
    virtual const Engine::Ref<Engine::Button>& PlayButton() const = 0;
    /// Whether a tap on play may start a run now; it may open what the player lacks for it.
    virtual bool MayPlay() = 0;
    /// Shows the play button as the entry and `m_Launching` allow.
    virtual void ShowPlayButton() = 0;
    /// A hero this kind of run lets into its team; locked heroes are listed apart by the selection.
    virtual bool AllowsHero(const Hero& hero) const = 0;
    /// After the player has put a hero into a slot.
    virtual void OnTeamChosen() { ShowPlayButton(); }
    /// Picks the team among the heroes the run lets in and shows it with `FillHeroesFromAutofill`.
    virtual void UpdateAutofillHeroes() = 0;

    /// Takes `m_Team` as the automatic pick, draws its slots, and looks for the hero pack the run's team would
    /// take; `none` is the note of an empty team.
    void FillHeroesFromAutofill(const std::string& none);
    void InitializeLeaderBoards();
    /// Closes the hero selection at once, with no animation.
    void HideHeroSelection();
    /// The next checkpoint's rewards, or the boss fight's note in the boss stage.
    void ShowRewards();
    /// On the first showing since the mode opened, marks its screen seen and explains the mode with the info dialog.
    void ExplainOnFirstVisit();
    /// Opens the store dialog on `store`; `canChange` lets the player switch to the other stores.
    void OpenStore(const Engine::Ref<IStoreData>& store, bool canChange);
    /// Shows a menu's dialog, when the menu has it.
    template <class D>
    void Open(const Engine::Ref<Tarnwick::Core::GUIReference<D>>& dialog) {
        if (const auto shown = dialog ? dialog->Value() : nullptr)
            m_GuiModule->ShowDialog(shown.template As<Tarnwick::Core::GUIDialog>());
    }

    Engine::Ref<Engine::Text> m_TeamText;
    Engine::Ref<TManager> m_Manager;
    Engine::Ref<TCache> m_Leaderboards;
    Engine::Ref<HeroManager> m_HeroManager;
    std::vector<Engine::Ref<Hero>> m_Team;
    bool m_Launching = false;

private:
    void OnCloseClicked();
    void OnInfoClicked() { Open(m_InfoDialog); }
    void OnRanksClicked() { Open(m_RanksDialog); }
    void OnRewardsClicked() { Open(m_RewardsDialog); }
    void OnPlayButtonClicked();
    /// Draws the slots; the slot of `selected` (each hero's own without one) is the one just chosen.
    void InitializeHeroes(const Engine::Ref<Hero>& selected = nullptr);
    void OpenSlot(int slot);
    void SelectHero(const Engine::Ref<Hero>& hero, bool selected);
    std::vector<Engine::Ref<Hero>> AutoFillHeroes();
    void OnLeaderboardClicked();
    void OnDataUpdated(const std::string& id);
    bool DrawLeaderBoardRow(ArenaLeaderBoardPlayerRecordGui& record, size_t index);
    /// The list ends higher while the player's own row stands under it.
    void SetScrollBottom(bool ownRowShown);
    void OnDataLoaded();
    void OnHeroUnlocked();
    /// A re-login ends with the button taking taps again, unless a start is still waiting for the server.
    void OnRelog(const Engine::Ref<RelogEvent>& relog);
    void UpdateHeroOffer();
    Engine::Task<> Play();

    Engine::Ref<Engine::Button> m_CloseButton;
    Engine::Ref<Engine::Button> m_InfoButton;
    Engine::Ref<Engine::Button> m_RanksButton;
    Engine::Ref<Engine::Button> m_RewardsButton;
    Engine::Ref<Engine::Button> m_LeaderboardButton;
    Engine::Ref<Engine::Text> m_LoadingText;
    Engine::Ref<Tarnwick::Core::GUIPooledGrid> m_LeaderBoardPooledGrid;
    Engine::Ref<Engine::RectTransform> m_ScrollRectTransform;
    Engine::Ref<Engine::GameObject> m_EmptyLeaderBoard;
    ArenaLeaderBoardGrid m_LeaderBoardRows;
    std::shared_ptr<std::vector<Engine::Ref<typename TKind::Row>>> m_LeaderBoardPlayers;
    Engine::Ref<Tarnwick::Core::GuiPool> m_Pool;
    Engine::Ref<ArenaLeaderBoardPlayerRecordGui> m_PlayerRecord;
    Engine::Ref<Engine::Text> m_RewardsTitleText;
    Engine::Ref<Tarnwick::Core::GUIPooledGrid> m_RewardsPooledGrid;
    /// Fits the pool's cards to the panel.
    float m_RewardCardScale = 1;
    RewardStrip m_Rewards;
    Engine::Ref<Engine::GameObject> m_NoRewardsPart;
    std::vector<Engine::Ref<MissionHeroGUI>> m_Heroes;
    Engine::Ref<MissionHeroSelectOverlayGUI> m_HeroSelectOverlay;
    std::vector<Engine::Ref<Hero>> m_AutofillHeroes;
    std::string m_NoTeamNote;
    int m_SelectingIndex = -1;
    Engine::Ref<GameRewardParsing> m_RewardParsing;
    Engine::Ref<Tarnwick::Core::GUIReference<GameModesScreen>> m_GameModesScreen;
    Engine::Ref<Tarnwick::Core::GUIReference<typename TKind::BoardDialog>> m_BoardDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<typename TKind::InfoDialog>> m_InfoDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<typename TKind::RanksDialog>> m_RanksDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<typename TKind::RewardsDialog>> m_RewardsDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<StoreDialog>> m_StoreDialog;
    Engine::Ref<DialogCache> m_DialogCache;
    Engine::Ref<Engine::GameObject> m_HeroOfferPart;
    Engine::Ref<Engine::Button> m_HeroOfferButton;
    ZoneHeroOffer m_HeroOffer;
    Engine::Ref<HeroUnlockManager> m_HeroUnlocks;
    Engine::Ref<GameModesUnlockManager> m_ModeUnlocks;
    bool m_Connected = false;
};

}  // namespace Kelvo
