#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Type.h"
#include "framework/server/data/DataAccessObject.h"
#include "game/model/records/core/TutorialDataRaw.h"

namespace Kelvo {

/// The data model of the player's record: which tutorials the player has done. A flag is set on the device first
/// and reaches the server on one of the tutorials' own roads; `forceUpdateTutorialCompletion` says that the device
/// knows more than the server confirmed.
class TutorialData : public Tarnwick::Core::DataAccessObject<TutorialData, TutorialDataRaw> {
public:
    static void Describe(Engine::Type<TutorialData>& type) { type.Name("Kelvo::TutorialData"); }

    static constexpr const char* TUT_MISSION_ID = "tutMission";
    static constexpr const char* TUTORIAL_GUI_CAMPAIGN_INTRODUCTION_ID = "campaignIntroduction";
    static constexpr const char* TUTORIAL_GUI_LEVEL_UP_ID = "levelUp";
    static constexpr const char* TUTORIAL_GUI_NAVIGATE_TO_SECOND_MISSION_ID = "navigateToSecondMission";
    static constexpr const char* TUTORIAL_GUI_OPEN_CRATE_ID = "openCrate";
    static constexpr const char* TUTORIAL_GUI_UNLOCK_HERO_ID = "unlockHero";
    static constexpr const char* TUTORIAL_GUI_RECEIVING_ITEM_CARD_ID = "itemCard";
    static constexpr const char* TUTORIAL_GUI_UPGRADING_ITEM_ID = "upgradingItem";
    static constexpr const char* TUTORIAL_GUI_NAVIGATE_TO_FOURTH_MISSION_ID = "navigateToFourthMission";
    static constexpr const char* TUTORIAL_GUI_NAVIGATE_TO_FIFTH_MISSION_ID = "navigateToFifthMission";
    static constexpr const char* TUTORIAL_GUI_CLAIM_DAILY_TASKS_MISSION_ID = "claimDailyTasks";
    static constexpr const char* TUTORIAL_GUI_MAIN_DAILY_TASKS_MISSION_ID = "mainDailyTasks";
    static constexpr const char* TUT_SNIPER_TUTORIAL_ID = "sniper";
    static constexpr const char* TUT_RELOAD_TUTORIAL_ID = "reload";
    static constexpr const char* TUT_BOSS_TUTORIAL_ID = "boss";
    static constexpr const char* TUT_AUTOPLAY_TUTORIAL_ID = "autoplay";
    static constexpr const char* TUT_AUTOPLAY_HINT_TUTORIAL_ID = "autoplayHint";
    static constexpr const char* TUTORIAL_MENU_QUICK_WIN = "quickWin";
    static constexpr const char* TUTORIAL_MENU_QUICK_WIN_HARD = "quickWinHard";
    static constexpr const char* TUTORIAL_MENU_QUICK_WIN_SHORT = "quickWinShort";
    static constexpr const char* TUTORIAL_MENU_CATALYST_LAB_ID = "catalystLab";

    /// The first mission and the chain of menu steps that follows it, in the order they run.
    static constexpr std::array<std::string_view, 12> m_TutorialOrder = {
        TUT_MISSION_ID,
        TUTORIAL_GUI_CAMPAIGN_INTRODUCTION_ID,
        TUTORIAL_GUI_LEVEL_UP_ID,
        TUTORIAL_GUI_NAVIGATE_TO_SECOND_MISSION_ID,
        TUTORIAL_GUI_OPEN_CRATE_ID,
        TUTORIAL_GUI_UNLOCK_HERO_ID,
        TUTORIAL_GUI_RECEIVING_ITEM_CARD_ID,
        TUTORIAL_GUI_UPGRADING_ITEM_ID,
        TUTORIAL_GUI_NAVIGATE_TO_FOURTH_MISSION_ID,
        TUTORIAL_GUI_NAVIGATE_TO_FIFTH_MISSION_ID,
        TUTORIAL_GUI_CLAIM_DAILY_TASKS_MISSION_ID,
        TUTORIAL_GUI_MAIN_DAILY_TASKS_MISSION_ID,
    };
    /// The lessons of later missions and the menu tutorials, which run on conditions of their own.
    static constexpr std::array<std::string_view, 9> m_OtherTutorials = {
        TUT_SNIPER_TUTORIAL_ID,       TUT_RELOAD_TUTORIAL_ID,        TUT_BOSS_TUTORIAL_ID,
        TUT_AUTOPLAY_TUTORIAL_ID,     TUT_AUTOPLAY_HINT_TUTORIAL_ID, TUTORIAL_MENU_QUICK_WIN,
        TUTORIAL_MENU_QUICK_WIN_HARD, TUTORIAL_MENU_QUICK_WIN_SHORT, TUTORIAL_MENU_CATALYST_LAB_ID,
    };

    bool GetTutorialValue(std::string_view tutorialId) const;
    /// Stores the flag on the device only; a new key or a changed value marks the list for the next end request.
    void SetTutorialValue(const std::string& tutorialId, bool value);

    bool completedTutorialMission() const { return GetTutorialValue(TUT_MISSION_ID); }
    void completedTutorialMission(bool value) { SetTutorialValue(TUT_MISSION_ID, value); }
    bool completedSniperTutorial() const { return GetTutorialValue(TUT_SNIPER_TUTORIAL_ID); }
    void completedSniperTutorial(bool value) { SetTutorialValue(TUT_SNIPER_TUTORIAL_ID, value); }
    bool completedReloadTutorialMission() const { return GetTutorialValue(TUT_RELOAD_TUTORIAL_ID); }
    void completedReloadTutorialMission(bool value) { SetTutorialValue(TUT_RELOAD_TUTORIAL_ID, value); }
    bool completedBossThrowTutorialMission() const { return GetTutorialValue(TUT_BOSS_TUTORIAL_ID); }
    void completedBossThrowTutorialMission(bool value) { SetTutorialValue(TUT_BOSS_TUTORIAL_ID, value); }
    bool completedAutoPlayTutorial() const { return GetTutorialValue(TUT_AUTOPLAY_TUTORIAL_ID); }
    void completedAutoPlayTutorial(bool value) { SetTutorialValue(TUT_AUTOPLAY_TUTORIAL_ID, value); }
    bool completedAutoPlayHintTutorial() const { return GetTutorialValue(TUT_AUTOPLAY_HINT_TUTORIAL_ID); }
    void completedAutoPlayHintTutorial(bool value) { SetTutorialValue(TUT_AUTOPLAY_HINT_TUTORIAL_ID, value); }
    bool completedMenuQuickWin() const { return GetTutorialValue(TUTORIAL_MENU_QUICK_WIN); }
    bool completedMenuQuickWinHard() const { return GetTutorialValue(TUTORIAL_MENU_QUICK_WIN_HARD); }
    bool completedMenuQuickWinShort() const { return GetTutorialValue(TUTORIAL_MENU_QUICK_WIN_SHORT); }
    bool completedMenuCatalystLab() const { return GetTutorialValue(TUTORIAL_MENU_CATALYST_LAB_ID); }

    /// The first mission, the sniper and reload lessons and the whole menu chain are done.
    bool completedAllTutorials() const;
    /// The tutorial has no flag yet, and the step before it in the chain, if any, has one.
    bool CanRunTutorial(std::string_view tutorialId) const;
    /// The ended step stands at or after the tutorial in the chain; an id outside it counts as before the first.
    static bool IsThisTutorialTheOneOrBeforeTheOne(std::string_view tutorialId, std::string_view endedTutorialId);
    /// The keys of the record that are set, for the campaign's end request: a key held as not done is no finished
    /// lesson.
    std::vector<std::string> listOfFinishedTutorialsForGameEnd() const;

    bool forceUpdateTutorialCompletion() const { return m_ForceUpdateTutorialCompletion; }
    /// The server has confirmed the list.
    void TutorialDataUpdated() { m_ForceUpdateTutorialCompletion = false; }

private:
    static int PositionInOrder(std::string_view tutorialId);
    bool completedGuiTutorials() const { return GetTutorialValue(m_TutorialOrder.back()); }

    bool m_ForceUpdateTutorialCompletion = false;
};

}  // namespace Kelvo
