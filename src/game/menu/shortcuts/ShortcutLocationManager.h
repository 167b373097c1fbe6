/*
 * Declares the manager that answers two questions: where a card can be got, and which card the
 * player is looking for now. The lookup is const and leaves the search alone, while the search is
 * held as a single reference whose presence means that one is running. Beside it stand the saved
 * selections, each with a flag, written when a search starts and consumed when it ends. Callers
 * start a search with one of three setters, read its state through the accessors and finish with
 * SetSearchingForNothing.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/core/scenes/GameManager.h"
#include "game/modes/campaign/CampaignMissionBase.h"

namespace Tarnwick::Core {
class GUIModule;
}

namespace Kelvo {

// Declared by name only, as this header just holds and passes references to them.
// CampaignMissionBase is included in full because its nested Difficulty type is used below.
class CalendarsManager;
class CampaignManager;
class CampaignMission;
class CratesManager;
class DailyTasks;
class DarkZoneManager;
class DealsManager;
class EventCycleManager;
class OperationPacksManager;
class PlayerDetailManager;
class StoresManager;
namespace Alliances {
class AllianceManager;
class TitansManager;
}  // namespace Alliances
namespace MysteriousCalendar {
class MysteriousCalendarManager;
}
class CardInventory;
class DarkZoneMission;
class Hero;
class HeroManager;
class IItem;
class SearchForItem;
class SelectAbyssalZoneManager;
class DailyOpsManager;
class GameModesUnlockManager;
class RaidManager;
class SelectCampaignManager;
class SelectDarkZoneManager;
namespace Offers {
class OffersManager;
}
namespace RegularEvents {
class EventsManager;
}
class ShortcutLocation;

/// Where a missing card can be got, in order of use, and the card search: which card the player went to look for,
/// for which hero and item. While a search runs, the places the player passes through lead back to the hero, and
/// the campaign, dark-zone and abyssal-zone selections the player had are put back when it ends.
class ShortcutLocationManager : public Tarnwick::Core::GameManager {
public:
    using Difficulty = CampaignMissionBase::Difficulty;

    static void Describe(Engine::Type<ShortcutLocationManager>& type) {
        type.Name("Kelvo::ShortcutLocationManager").Base<Tarnwick::Core::GameManager>();
    }
    // The first five parameters must be given, though guiModule may be given empty; the rest
    // default to empty. A new optional service added at the end keeps existing calls valid, while
    // one put in between shifts the arguments after it.
    void Construct(Engine::Ref<CampaignManager> campaignManager, Engine::Ref<CardInventory> cardInventory,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule,
                   Engine::Ref<HeroManager> heroManager, Engine::Ref<SelectCampaignManager> selectCampaignManager,
                   Engine::Optional<Engine::Ref<SelectDarkZoneManager>> selectDarkZoneManager = {},
                   Engine::Optional<Engine::Ref<SelectAbyssalZoneManager>> selectAbyssalZoneManager = {},
                   Engine::Optional<Engine::Ref<GameModesUnlockManager>> unlocks = {},
                   Engine::Optional<Engine::Ref<RaidManager>> raids = {},
                   Engine::Optional<Engine::Ref<RegularEvents::EventsManager>> events = {},
                   Engine::Optional<Engine::Ref<DailyOpsManager>> dailyOps = {},
                   Engine::Optional<Engine::Ref<Offers::OffersManager>> offers = {},
                   Engine::Optional<Engine::Ref<StoresManager>> stores = {},
                   Engine::Optional<Engine::Ref<Alliances::AllianceManager>> alliance = {},
                   Engine::Optional<Engine::Ref<EventCycleManager>> eventCycles = {},
                   Engine::Optional<Engine::Ref<CalendarsManager>> calendars = {},
                   Engine::Optional<Engine::Ref<MysteriousCalendar::MysteriousCalendarManager>> mysteriousCalendar = {},
                   Engine::Optional<Engine::Ref<DailyTasks>> dailyTasks = {},
                   Engine::Optional<Engine::Ref<DarkZoneManager>> darkZone = {},
                   Engine::Optional<Engine::Ref<DealsManager>> deals = {},
                   Engine::Optional<Engine::Ref<OperationPacksManager>> operationPacks = {},
                   Engine::Optional<Engine::Ref<Alliances::TitansManager>> titans = {},
                   Engine::Optional<Engine::Ref<CratesManager>> crates = {},
                   Engine::Optional<Engine::Ref<PlayerDetailManager>> playerDetail = {});

    /// A new list, ordered by sorting number; empty for an empty id.
    std::vector<Engine::Ref<ShortcutLocation>> FindShortcutLocations(const std::string& cardId) const;

    // Each setter replaces a search that is already running; there is no need to end that one
    // first. Ending it would also put the player's selections back early.
    void SetSearchingForHeroCard(const std::string& id, Engine::Ref<Hero> hero);
    void SetSearchingForItemCard(const std::string& id, Engine::Ref<Hero> hero, Engine::Ref<IItem> item);
    void SetSearchingForCatalystCard(const std::string& id, Engine::Ref<Hero> hero);
    /// Ends a running search; does nothing, silently, without one.
    void SetSearchingForNothing();

    // No separate flag exists: a non-null search reference is the running state.
    bool isSearchingForSomething() const { return static_cast<bool>(m_SearchForItem); }
    // Refers to the member itself, so it turns null when the search ends and changes when another
    // starts. Copy the reference to keep a search beyond that.
    const Engine::Ref<SearchForItem>& searchForItem() const { return m_SearchForItem; }
    // Tells whether the profile was open when the current hero-card search began; false for item
    // and catalyst searches and after a search ends.
    bool isSearchingThroughProfile() const { return m_IsSearchingThroughProfile; }
    /// The class name of the screen that was current when a hero-card search began; empty before.
    const std::string& screenType() const { return m_ScreenType; }

private:
    // The kind is used only for the log line.
    void StartSearch(Engine::Ref<SearchForItem> search, const char* kind);
    // Skips selections whose flag is already up, so it may be called for every new search.
    void RememberSelection();
    void RestoreSelection();
    /// Whether the player's profile is among the open dialogs.
    bool IsProfileShown() const;

    Engine::Ref<CampaignManager> m_CampaignManager;
    Engine::Ref<CardInventory> m_CardInventory;
    // May be null; then the profile counts as closed and no screen name is recorded.
    Engine::Ref<Tarnwick::Core::GUIModule> m_GuiModule;
    Engine::Ref<HeroManager> m_HeroManager;
    Engine::Ref<SelectCampaignManager> m_SelectCampaignManager;
    // The two zone managers may be null, and then their zone is neither saved nor restored.
    Engine::Ref<SelectDarkZoneManager> m_SelectDarkZoneManager;
    Engine::Ref<SelectAbyssalZoneManager> m_SelectAbyssalZoneManager;
    // This and the references after it are optional; a null one takes its source, or the sources
    // that need it, out of the lookup, or is passed on as null.
    Engine::Ref<GameModesUnlockManager> m_Unlocks;
    Engine::Ref<RaidManager> m_RaidManager;
    Engine::Ref<RegularEvents::EventsManager> m_EventsManager;
    Engine::Ref<DailyOpsManager> m_DailyOpsManager;
    Engine::Ref<Offers::OffersManager> m_OffersManager;
    Engine::Ref<StoresManager> m_StoresManager;
    Engine::Ref<Alliances::AllianceManager> m_AllianceManager;
    Engine::Ref<EventCycleManager> m_EventCycleManager;
    Engine::Ref<CalendarsManager> m_CalendarsManager;
    Engine::Ref<MysteriousCalendar::MysteriousCalendarManager> m_MysteriousCalendarManager;
    Engine::Ref<DailyTasks> m_DailyTasks;
    Engine::Ref<DarkZoneManager> m_DarkZoneManager;
    Engine::Ref<DealsManager> m_DealsManager;
    Engine::Ref<OperationPacksManager> m_OperationPacksManager;
    Engine::Ref<Alliances::TitansManager> m_TitansManager;
    Engine::Ref<CratesManager> m_CratesManager;
    Engine::Ref<PlayerDetailManager> m_PlayerDetailManager;

    // True from the first search until the restore. The flags are separate from the saved
    // references because a selection can be null even after it was saved.
    bool m_CampaignSet = false;
    bool m_DarkZoneSet = false;
    bool m_AbyssalZoneSet = false;
    // The saved references are set only while their flag is up and emptied by the restore, so they
    // do not keep a mission alive between searches.
    Engine::Ref<DarkZoneMission> m_CurrentDarkZone;
    Engine::Ref<DarkZoneMission> m_CurrentAbyssalZone;
    Engine::Ref<CampaignMission> m_CurrentMission;
    // Saved and restored with the campaign, under m_CampaignSet; the initial value is not used
    // before a search has saved one.
    Difficulty m_CurrentMissionDifficulty = Difficulty::Normal;
    Engine::Ref<SearchForItem> m_SearchForItem;
    bool m_IsSearchingThroughProfile = false;
    // Written only by hero-card searches and kept after they end, so it is no sign that a search
    // is running.
    std::string m_ScreenType;
};

}  // namespace Kelvo
