#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/inject/Container.h"
#include "engine/tasks/Completion.h"
#include "framework/core/scenes/GameManager.h"
#include "game/model/heroes/HeroFilter.h"
#include "game/model/items/IItem.h"
#include "game/model/records/core/Enums.h"
#include "game/start/data/IKelvoDataManager.h"

namespace Tarnwick::Core {
class ConfigurationsModule;
class IGetDataServerAction;
class RequestDoneEvent;
}  // namespace Tarnwick::Core

namespace Kelvo {

class Hero;
class HeroesData;
class PlayerManager;
class HeroesConfig;
class HeroesConstantConfig;
class Card;

/// Owns the player's roster: rebuilds every hero each time the player data or the offline data is loaded, keeps them
/// in display order, finds them by id, groups them for the collection screen and fills the selection lists. Heroes
/// of an earlier build stay valid for whoever holds them, but no longer belong to the roster.
class HeroManager : public Tarnwick::Core::GameManager, public IKelvoDataManager {
public:
    static void Describe(Engine::Type<HeroManager>& type) {
        type.Name("Kelvo::HeroManager").Base<Tarnwick::Core::GameManager>().Interface<IKelvoDataManager>();
    }
    void Construct(Engine::Ref<Engine::Container> container,
                   Engine::Ref<Tarnwick::Core::ConfigurationsModule> configurations,
                   Engine::Ref<PlayerManager> playerManager = {});

    Engine::Task<> InitAsync() override;
    void Dispose() override;

    /// Takes the heroes section of a player-data reply; a reply without it keeps the records as they are.
    void ProcessPlayerData(Engine::Ref<GetKelvoDataResult> reply) override;
    /// Builds the roster now.
    void PlayerDataLoaded() { CreateHeroes(); }

    Engine::Event<> GuiHeroSelected;
    Engine::Event<> DebugHeroesPowerChanged;
    Engine::Event<> HeroesCreated;

    const Engine::Ref<HeroesData>& data() const { return m_Data; }
    const std::vector<Engine::Ref<Hero>>& heroes() const { return m_Heroes; }
    std::vector<Engine::Ref<Hero>> visibleHeroes() const;
    std::vector<Engine::Ref<Hero>> GetUnlockedHeroes() const;
    int32_t totalHeroesCount() const { return static_cast<int32_t>(GetUnlockedHeroes().size()); }
    int32_t totalHeroesPower() const;
    bool heroesAreCreated() const { return !m_Heroes.empty(); }
    /// None, with a logged error, for an id that the roster lacks.
    Engine::Ref<Hero> GetHero(const std::string& heroId) const;
    /// None, quietly, for an id that the roster lacks: offline play's short roster lacks most heroes.
    Engine::Ref<Hero> FindHero(const std::string& heroId) const;
    /// The default portrait's hero for an id that the roster lacks.
    Engine::Ref<Hero> GetPortraitHero(const std::string& heroId) const;
    /// A hero over another player's records, outside the roster; none when its row or look is missing.
    Engine::Ref<Hero> CreateHero(const std::string& heroId, Engine::Ref<HeroesData> data);
    bool CanHeroBeUnlockedAfter(const Engine::Ref<Hero>& hero, int32_t amount) const;
    /// Visible, unlocked heroes with an item that needs this card for its next level, in roster order.
    std::vector<Engine::Ref<Hero>> CardRequiredByHeroes(const Engine::Ref<Card>& card) const;
    std::vector<Engine::Ref<Hero>> CatalystRequiredByHeroes(const Engine::Ref<Card>& card) const;
    /// For a hero's own card: whether its hero could then unlock or evolve; for another card: whether some visible,
    /// unlocked hero could then upgrade an item with it.
    bool CardCanUpgradeHero(const Engine::Ref<Card>& card, int32_t amount) const;

    using HeroTest = std::function<bool(const Hero&)>;
    using HeroOrder = std::function<bool(const Engine::Ref<Hero>&, const Engine::Ref<Hero>&)>;
    using HeroList = std::vector<Engine::Ref<Hero>>;
    /// Fills the lists of a selection screen from the visible heroes that pass the filter, refreshing their sort
    /// keys: the unlocked and unlockable heroes, and the others.
    void GetHeroes(const HeroTest& filter, HeroList& unlocked, HeroList& locked, const HeroOrder& order = {});
    /// As `GetHeroes`, leaving out the event's own heroes.
    void GetMissionHeroes(const HeroTest& filter, const HeroList& eventHeroes, HeroList& unlocked, HeroList& locked,
                          const HeroOrder& order = {});
    /// As `GetMissionHeroes`, with the usable heroes split by a low-tier test.
    void GetCampaignHeroes(const HeroTest& filter, const HeroTest& lowTier, const HeroList& eventHeroes,
                           HeroList& active, HeroList& lowTierHeroes, HeroList& locked, const HeroOrder& order = {});
    /// A leader and up to two wingmen for a mission whose enemies have these elements: the strongest heroes against
    /// them among those of the allowed weapon types. The leader is none when no hero may lead.
    HeroList GetAutoFillHeroes(const HeroTest& filter, WeaponType leaderTypes, WeaponType wingmanTypes,
                               const std::vector<std::pair<float, ElementType>>& enemyElements);
    /// A hero's power against enemies of these elements, with its element bonus.
    static int32_t PowerAgainst(Hero& hero, const std::vector<std::pair<float, ElementType>>& enemies);

    void SortHeroesList();
    void FilterHeroes(HeroFilter filter);
    void ResortFilteredHeroes() { FilterHeroes(m_HeroFilter); }
    HeroFilter heroFilter() const { return m_HeroFilter; }
    /// The collection screen's groups; a null entry stands for a heading or a place not yet revealed.
    const std::vector<std::vector<Engine::Ref<Hero>>>& heroesForSelection() const { return m_HeroesForSelection; }
    const std::vector<Engine::Ref<Hero>>& filteredHeroes() const { return m_FilteredHeroes; }
    /// Whether the collection starts with a heading entry that holds no list.
    bool selectionStartsWithHeading() const { return m_HeroFilter != HeroFilter::None; }
    Engine::Ref<Hero> heroToShow() const;
    void SetIndexForGui(const Engine::Ref<Hero>& hero);
    void SetIndexForGui(int32_t index) { m_IndexToFilteredHeroes = index; }
    int32_t indexToFilteredHeroes() const { return m_IndexToFilteredHeroes; }
    void GuiChangedHero() { GuiHeroSelected.Raise(); }

    static bool SortHeroes(const Engine::Ref<Hero>& a, const Engine::Ref<Hero>& b);
    static bool SortHeroesRaidStatus(const Engine::Ref<Hero>& a, const Engine::Ref<Hero>& b);
    static bool SortHeroesMissionStatus(const Engine::Ref<Hero>& a, const Engine::Ref<Hero>& b);
    static bool SortPortraits(const Engine::Ref<Hero>& a, const Engine::Ref<Hero>& b);
    static bool SortPowerLevels(const Engine::Ref<Hero>& a, const Engine::Ref<Hero>& b);

    int32_t secretHeroesCount() const;
    int32_t levelToUnlockPassiveSkill() const;
    int32_t maxHeroPower() const;
    int32_t maxDarkZoneStaminaNumber() const { return m_MaxDarkZoneStamina; }
    int32_t maxDogTagNumber() const { return m_MaxDogTags; }
    int32_t maxTitanStaminaNumber() const { return m_MaxTitanStamina; }

    /// Adds experience to the roster's hero of that id; an id the roster lacks is logged.
    void AddHeroXP(const std::string& heroId, int32_t amount);
    /// Publishes a hero's event on the scene's bus.
    void PublishEvent(Engine::Ref<Engine::Object> event);
    /// The server's time stamp in whole seconds; 0 before the player manager knows it.
    int64_t serverTimeStamp() const;

    std::array<Engine::Ref<Hero>, 3>& selectedHeroes() { return m_SelectedHeroes; }
    /// The item selected in the hero screens; theirs to read and write.
    const Engine::Ref<IItem>& selectedItem() const { return m_SelectedItem; }
    void SetSelectedItem(Engine::Ref<IItem> item) { m_SelectedItem = std::move(item); }
    /// What the running event cycles say of the roster: the faction month's faction and new heroes, and the heroes
    /// configured for events that the cycles unlocked.
    struct EventCycleHeroes {
        Faction monthFaction = Faction::None;
        std::set<std::string> newHeroes;
        std::set<std::string> unlockedHeroes;
    };
    void SetEventCycleHeroes(EventCycleHeroes heroes) { m_EventCycleHeroes = std::move(heroes); }
    const EventCycleHeroes& eventCycleHeroes() const { return m_EventCycleHeroes; }
    /// Completes with true once the roster has been built after the latest player-data request.
    Engine::Task<bool> waitForHeroesCreation() const { return m_WaitForHeroesCreation.task(); }

private:
    EventCycleHeroes m_EventCycleHeroes;
    void CreateHeroes();
    void FillLists(const HeroTest& filter, const HeroList* eventHeroes,
                   const std::function<HeroList&(const Engine::Ref<Hero>&)>& listFor, std::vector<HeroList*> lists,
                   const HeroOrder& order);
    void ReadStaminaMaxima();
    Engine::Ref<Hero> BuildHero(const std::string& heroId, int32_t number, Engine::Ref<HeroesData> data);
    void OnRequestDone(const Engine::Ref<Tarnwick::Core::RequestDoneEvent>& done);
    std::string FilterKey(HeroFilter filter, Hero& hero) const;

    Engine::Ref<Engine::Container> m_Container;
    Engine::Ref<Tarnwick::Core::ConfigurationsModule> m_ConfigurationsModule;
    Engine::Ref<PlayerManager> m_PlayerManager;
    Engine::Ref<HeroesData> m_Data;
    std::vector<Engine::Ref<Hero>> m_Heroes;
    std::vector<std::vector<Engine::Ref<Hero>>> m_HeroesForSelection;
    std::vector<Engine::Ref<Hero>> m_FilteredHeroes;
    HeroFilter m_HeroFilter = HeroFilter::None;
    int32_t m_IndexToFilteredHeroes = 0;
    std::array<Engine::Ref<Hero>, 3> m_SelectedHeroes;
    Engine::Ref<IItem> m_SelectedItem;
    int32_t m_MaxDarkZoneStamina = 0;
    int32_t m_MaxDogTags = 0;
    int32_t m_MaxTitanStamina = 0;
    Engine::Completion<bool> m_WaitForHeroesCreation;
};

}  // namespace Kelvo
