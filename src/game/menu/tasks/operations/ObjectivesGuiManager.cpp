/*
 * Takes the player from an objective to the place where it can be worked on.
 * ObjectiveShortcutClick looks up the objective's kind in a fixed table, which gives a place and,
 * for some kinds, a game mode that must be unlocked. A locked mode leads to the dialog for locked
 * modes; otherwise Open picks the screen, shop tab or dialog for the place. The helpers differ in
 * what they close first, from nothing to every open dialog. The manager keeps no state of its own
 * besides the services from Construct.
 */
#include "game/menu/tasks/operations/ObjectivesGuiManager.h"

#include <map>

#include "engine/core/Log.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIReference.h"
#include "game/liveops/crates/CratesManager.h"
#include "game/liveops/events/cycles/EventCycleManager.h"
#include "game/liveops/events/cycles/EventCyclesData.h"
#include "game/liveops/events/cycles/PrimaryEventCycle.h"
#include "game/menu/chrome/unlocks/GameModesUnlockManager.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/events/EventsScreen.h"
#include "game/menu/events/cycles/PrimaryEventCycleDialog.h"
#include "game/menu/features/carousel/HeroCrateFeatureWidgetRecord.h"
#include "game/menu/hub/GameModeLockedDialog.h"
#include "game/menu/hub/Menu.h"
#include "game/menu/shop/crates/CrateInfoDialog.h"
#include "game/menu/shop/stores/StoreDialog.h"
#include "game/menu/shortcuts/ShortcutLocationManager.h"
#include "game/menu/tasks/TasksScreen.h"
#include "game/model/objectives/Objective.h"
#include "game/modes/campaign/CampaignManager.h"
#include "game/modes/campaign/SelectCampaignManager.h"
#include "game/social/alliances/manager/AllianceManager.h"

namespace Kelvo {

KELVO_REGISTER(ObjectivesGuiManager);

void ObjectivesGuiManager::Describe(Engine::Type<ObjectivesGuiManager>& type) {
    type.Name("Kelvo::ObjectivesGuiManager").Base<Tarnwick::Core::GameManager>();
}

void ObjectivesGuiManager::Construct(Engine::Ref<Tarnwick::Core::GUIModule> guiModule,
                                     Engine::Optional<Engine::Ref<Menu>> menu,
                                     Engine::Optional<Engine::Ref<CampaignManager>> campaignManager,
                                     Engine::Optional<Engine::Ref<SelectCampaignManager>> selectCampaignManager,
                                     Engine::Optional<Engine::Ref<DialogCache>> dialogCache,
                                     Engine::Optional<Engine::Ref<CratesManager>> cratesManager,
                                     Engine::Optional<Engine::Ref<GameModesUnlockManager>> gameModesUnlockManager,
                                     Engine::Optional<Engine::Ref<ShortcutLocationManager>> shortcutLocationManager,
                                     Engine::Optional<Engine::Ref<EventCycleManager>> eventCycleManager,
                                     Engine::Optional<Engine::Ref<Alliances::AllianceManager>> allianceManager) {
    // The GUI module is required and used unchecked below. The other services may be null, and
    // each helper skips the steps it can't do without them.
    m_GuiModule = std::move(guiModule);
    m_Menu = std::move(menu.value);
    m_CampaignManager = std::move(campaignManager.value);
    m_SelectCampaignManager = std::move(selectCampaignManager.value);
    m_DialogCache = std::move(dialogCache.value);
    m_CratesManager = std::move(cratesManager.value);
    m_GameModesUnlockManager = std::move(gameModesUnlockManager.value);
    m_ShortcutLocationManager = std::move(shortcutLocationManager.value);
    m_EventCycleManager = std::move(eventCycleManager.value);
    m_AllianceManager = std::move(allianceManager.value);
}

// Maps a kind to its place and lock. For example, "killZombiesArena" gives the arena and
// Mode::Arena, so the arena's lock is checked before its screen opens, while "killZombies" gives
// the normal campaign and names no mode.
ObjectivesGuiManager::Route ObjectivesGuiManager::RouteOf(const std::string& kind) {
    using Mode = GameModesGui::GameMode;
    // One route with all the kinds that share it. A new kind needs just its id in the right group;
    // a new place also needs a case in Open.
    struct Group {
        Route route;
        std::vector<const char*> kinds;
    };
    // Every kind by its factory id, which is also the name it is reported by.
    static const std::vector<Group> kGroups = {
        {{Place::Heroes},
         {"evolveHeroes", "heroLevel", "upgradeSkills", "upgradeItems", "upgradeItemsLevel", "unlockHeroesExactGrade",
          "reachTotalHeroPower", "reachSomeHeroPower", "objectiveAddHeroPower", "objectiveAddTotalHeroPower",
          "upgradeHeroSkill", "upgradeItem", "addClassHeroPower", "addElementHeroPower", "collectClassHeroCards",
          "collectElementHeroCards"}},
        {{Place::Campaign},
         {"consumeEnergy", "finishCampaign", "winCampaign", "consumeQWTs", "killZombiesCampaign", "killZombies",
          "destroyBarrels"}},
        {{Place::HardCampaign, Mode::HardMode}, {"finishHardCampaign", "winHardCampaign"}},
        {{Place::DailyOps, Mode::DailyOp}, {"dailyOps", "reachDailyOps", "dailyOpExact"}},
        {{Place::DarkZone, Mode::DarkZone},
         {"darkZoneStages", "reachDarkZone", "darkZones", "darkZoneEarnBucks", "darkZoneExactClass",
          "killZombiesDarkZone"}},
        {{Place::Arena, Mode::Arena},
         {"arenaAttempts", "arenaWaves", "arenaDefeatBoss", "arenaProgressExactTeamSize", "arenaExactWave",
          "killZombiesArena"}},
        {{Place::Raids, Mode::Raid},
         {"finishRaid", "finishRaids", "rushRaids", "finishRaidExactTeamSize", "finishRaidExactTeamElement",
          "finishRaidExactTeamFaction", "finishRaidExactTeamWeapon"}},
        {{Place::Crates}, {"openCrates", "openEventCrates"}},
        {{Place::Wheel}, {"spinWheel"}},
        {{Place::HeroCrate},
         {"unlockHeroes", "unlockHeroesExactElement", "unlockHeroesEachElement", "unlockHeroesEachClass",
          "unlockHeroesSomeFactions", "unlockHeroesFromFactions"}},
        {{Place::Operations}, {"completeOperation"}},
        {{Place::Events, Mode::Event}, {"collectEventPoints", "claimEventTier", "collectEventTokens"}},
        {{Place::PrimaryCycle, Mode::Event}, {"objectiveAddFactionHeroPower", "objectiveAddTotalFactionHeroPower"}},
        {{Place::CycleStore, Mode::Event}, {"collectFactionHeroCards"}},
        {{Place::Versus, Mode::Multiplayer}, {"playVersus", "killZombiesVersus"}},
        {{Place::Titans, Mode::Alliance}, {"submitIntel", "submitIntelRarity", "breakHearts", "breakHeartsRarity"}},
    };
    // The table is searched in order and the first exact match wins, so an id listed in two groups
    // would always take the earlier one. Upper and lower case count.
    for (const Group& group : kGroups)
        for (const char* each : group.kinds)
            if (kind == each) return group.route;
    // An unknown kind gets a default Route, which the caller recognizes by Place::None.
    return {};
}

void ObjectivesGuiManager::ObjectiveShortcutClick(const Engine::Ref<Objective>& objective) {
    if (!objective) return;
    // The lookup uses the analytic name, so renaming an objective's kind there without changing
    // the table loses its shortcut.
    const Route route = RouteOf(objective->objectiveAnalyticName());
    if (route.place == Place::None) {
        // The log gives the objective's type, not the id that was looked up.
        Engine::Log::Error("Missing shortcut functionality for {}", objective->GetType().name);
        return;
    }
    // A locked mode says why, and changes nothing else.
    if (route.lock != GameModesGui::GameMode::Undefined && IsLocked(route.lock)) return ShowModeLocked(route.lock);
    Open(route.place);
}

// Asks the unlock manager about one mode. Events, the primary cycle and the cycle store all share
// Mode::Event and so lock and unlock together.
bool ObjectivesGuiManager::IsLocked(GameModesGui::GameMode mode) const {
    using Mode = GameModesGui::GameMode;
    const GameModesUnlockManager* unlocks = m_GameModesUnlockManager.get();
    // With no unlock manager a mode counts as locked. ShowModeLocked then returns as well, so the
    // tap opens nothing.
    if (!unlocks) return true;
    switch (mode) {
        case Mode::HardMode:
            return unlocks->isHardModeLocked();
        case Mode::DailyOp:
            return unlocks->isDailyOpsLocked();
        case Mode::DarkZone:
            return unlocks->isDarkZoneLocked();
        case Mode::Arena:
            return unlocks->isArenaModeLocked();
        case Mode::Raid:
            return unlocks->isRaidsLocked();
        case Mode::Event:
            return unlocks->isEventsLocked();
        case Mode::Multiplayer:
            return unlocks->isMultiplayerLocked();
        case Mode::Alliance:
            return unlocks->isAllianceLocked();
        // A mode without a case counts as open, so a new lockable mode has to be added above to
        // have any effect.
        default:
            return false;
    }
}

void ObjectivesGuiManager::ShowModeLocked(GameModesGui::GameMode mode) {
    const auto reference = m_Menu ? m_Menu->Reference<GameModeLockedDialog>() : nullptr;
    // The dialog is taken as it is now, without waiting for it; if there is none, the tap has no
    // visible result.
    const auto dialog = reference ? reference->Value() : nullptr;
    if (!m_GameModesUnlockManager || !dialog) return;
    // The mode is handed over through the unlock manager's fields, not as an argument, so both are
    // set before the dialog is shown.
    m_GameModesUnlockManager->requestedGameMode = mode;
    m_GameModesUnlockManager->overrideLocalizations = false;
    m_GuiModule->ShowDialog(dialog.As<Tarnwick::Core::GUIDialog>());
}

// The common first step of most routes: it ends the card search and hides the dialogs that the
// cache counts as unimportant, so that they don't cover the destination.
void ObjectivesGuiManager::LeaveDialogs() {
    if (m_ShortcutLocationManager) m_ShortcutLocationManager->SetSearchingForNothing();
    if (m_DialogCache) m_DialogCache->HideAllUnImportantDialogues();
}

// The name must match a screen known to the menu, as the screen is found by this string alone.
void ObjectivesGuiManager::Leave(std::string_view screen) {
    LeaveDialogs();
    if (m_Menu) m_Menu->ShowScreenNamed(screen);
}

void ObjectivesGuiManager::ShowCampaign(MissionManagerData::Difficulty difficulty) {
    // Difficulty and campaign are set before the screen is shown, so it opens on the right
    // selection. Normal and hard share the one screen and differ just in this value.
    if (m_CampaignManager) m_CampaignManager->SetDifficulty(difficulty);
    if (m_SelectCampaignManager) m_SelectCampaignManager->SetActualCampaign();
    Leave("Kelvo::CampaignScreen");
}

// The tab is an id such as "crates" or "freespin", passed to the menu as it stands.
void ObjectivesGuiManager::ShowShop(const std::string& tab) {
    LeaveDialogs();
    if (m_Menu) m_Menu->ShowShopFor(tab);
}

void ObjectivesGuiManager::ShowHeroCrate() {
    // The crate's information opens above the screen shown, which stays.
    LeaveDialogs();
    const auto reference = m_Menu ? m_Menu->Reference<CrateInfoDialog>() : nullptr;
    // The services go over as plain pointers, some of them possibly null. Ownership stays here,
    // and the local reference lives until the call returns.
    HeroCrateFeatureWidgetRecord::ShowCrate("HeroCrate", m_CratesManager.get(), m_DialogCache.get(), m_GuiModule.get(),
                                            reference.get());
}

void ObjectivesGuiManager::ShowOperations() {
    LeaveDialogs();
    // The screen is looked up rather than shown by name, because the tasks screen has to open on
    // its operations part, which its own method does. If it isn't found, the dialogs have been
    // left all the same.
    const auto tasks = m_Menu ? m_Menu->FindScreen("Kelvo::TasksScreen").As<TasksScreen>() : nullptr;
    if (tasks) tasks->ShowOperations();
}

void ObjectivesGuiManager::ShowEvents() {
    // The events' screen opens alone: every dialog goes, the card search runs on.
    m_GuiModule->HideAllDialogs();
    const auto events = m_Menu ? m_Menu->FindScreen("Kelvo::EventsScreen").As<EventsScreen>() : nullptr;
    if (events) events->ShowActiveTab();
}

// Closes nothing beforehand: the dialog is shown on top of what is open, and the card search is
// left as it was.
void ObjectivesGuiManager::ShowPrimaryCycle() {
    const auto reference = m_Menu ? m_Menu->Reference<PrimaryEventCycleDialog>() : nullptr;
    if (const auto dialog = reference ? reference->Value() : nullptr)
        m_GuiModule->ShowDialog(dialog.As<Tarnwick::Core::GUIDialog>());
}

void ObjectivesGuiManager::ShowCycleStore() {
    const auto& cycles = m_EventCycleManager ? m_EventCycleManager->data() : nullptr;
    // The store needs a running primary cycle, because the cycle itself is the store's data.
    const auto cycle = cycles ? cycles->primaryCycle() : nullptr;
    const auto reference = m_Menu ? m_Menu->Reference<StoreDialog>() : nullptr;
    const auto dialog = reference ? reference->Value() : nullptr;
    // Everything is checked before the cache is touched, so a missing cycle or dialog leaves the
    // previous store data in place.
    if (!cycle || !dialog || !m_DialogCache) return;
    // The store dialog is given its content through the cache, so both values have to be set
    // before it is shown.
    m_DialogCache->SetStoreData(cycle.As<IStoreData>());
    // Holds the player to this cycle's store.
    m_DialogCache->SetCanChangeStore(false);
    m_GuiModule->ShowDialog(dialog.As<Tarnwick::Core::GUIDialog>());
}

// Carries out the route once the lock check has passed; it makes no check of its own, so callers
// must do that first.
void ObjectivesGuiManager::Open(Place place) {
    using Difficulty = MissionManagerData::Difficulty;
    switch (place) {
        case Place::Heroes:
            return Leave("Kelvo::HeroSelectScreen");
        case Place::Campaign:
            return ShowCampaign(Difficulty::Normal);
        case Place::HardCampaign:
            return ShowCampaign(Difficulty::Hard);
        case Place::DailyOps:
            return Leave("Kelvo::DailyOpsScreen");
        case Place::DarkZone:
            return Leave("Kelvo::DarkZoneScreen");
        case Place::Arena:
            return Leave("Kelvo::ArenaScreen");
        case Place::Raids:
            return Leave("Kelvo::RaidScreen");
        case Place::Crates:
            return ShowShop("crates");
        case Place::Wheel:
            return ShowShop("freespin");
        case Place::HeroCrate:
            return ShowHeroCrate();
        case Place::Operations:
            return ShowOperations();
        case Place::Events:
            return ShowEvents();
        case Place::PrimaryCycle:
            return ShowPrimaryCycle();
        case Place::CycleStore:
            return ShowCycleStore();
        case Place::Versus:
            return Leave("Kelvo::MultiplayerScreen");
        case Place::Titans:
            // A player without an alliance, or a missing alliance manager, leads to the alliance
            // search instead of the titans.
            return Leave(m_AllianceManager && m_AllianceManager->isInAlliance() ? "Kelvo::TitansScreen"
                                                                                : "Kelvo::AllianceSearchScreen");
        // ObjectiveShortcutClick has already turned this value away; the case keeps the switch
        // complete.
        case Place::None:
            return;
    }
}

}  // namespace Kelvo
