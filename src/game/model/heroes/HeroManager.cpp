/*
 * Builds the player's roster from the heroes table and answers what the rest of the game asks of
 * it as a whole: lookups, card needs, team picks, sorting and filtering. Player data is loaded
 * into one shared `HeroesData`, and a data event then makes `CreateHeroes` rebuild, sort and
 * filter the roster. The heroes built there share that record object, so reloading it reaches them
 * without a rebuild. Most queries start from `visibleHeroes`, which drops heroes the player has no
 * access to. `InitAsync` has to run before any data arrives, because it creates the records.
 */
#include "game/model/heroes/HeroManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Rounding.h"
#include "engine/data/AsciiCase.h"
#include "framework/config/ConfigurationBase.h"
#include "framework/config/ConfigurationsModule.h"
#include "framework/server/module/ServerRequest.h"
#include "framework/server/requests/GetDataServerResult.h"
#include "game/model/cards/Card.h"
#include "game/model/data/core/ServerTime.h"
#include "game/model/data/progression/HeroesData.h"
#include "game/model/heroes/Hero.h"
#include "game/model/heroes/HeroDefinition.h"
#include "game/model/heroes/HeroSetup.h"
#include "game/model/items/HeroItemsFactory.h"
#include "game/model/power/HeroPower.h"
#include "game/model/records/core/DatabasePlayerData.h"
#include "game/model/tables/alliance/TitanConstantsConfig.h"
#include "game/model/tables/heroes/HeroLevelConfig.h"
#include "game/model/tables/heroes/HeroTierConfig.h"
#include "game/model/tables/heroes/HeroesConfig.h"
#include "game/model/tables/heroes/HeroesConstantConfig.h"
#include "game/model/tables/missions/DarkZoneConstants.h"
#include "game/model/tables/versus/PlayerVsPlayerConstants.h"
#include "game/modes/offline/OfflineEvents.h"
#include "game/start/data/GetKelvoDataResult.h"
#include "game/start/login/PlayerManager.h"

namespace Kelvo {
namespace {

// The hero whose portrait stands in for one that the roster lacks.
constexpr const char* kDefaultPortraitHero = "Nolan";

// Turns an absent table into an exception that names it, so callers can use the result without a
// null test.
template <class Table>
Engine::Ref<Table> RequireTable(Tarnwick::Core::ConfigurationsModule& configurations, const char* name) {
    Engine::Ref<Table> table = configurations.GetConfig<Table>(name);
    if (!table) throw std::runtime_error(std::string("the table ") + name + " is missing");
    return table;
}

template <class Table, class Id>
auto RequireRow(const Table& table, Id id, const char* what) {
    auto row = table.GetRow(id);
    if (!row) throw std::runtime_error(std::string("the constant ") + what + " is missing");
    return row;
}

// The types are bit masks: every bit of `type` must also be set in `allowed`. With `allowed` 6, a
// type of 2 passes (2 & 6 is 2) and a type of 1 fails (1 & 6 is 0). A type with no bits set passes
// any mask.
bool TypesWithin(WeaponType type, WeaponType allowed) {
    return (static_cast<int32_t>(type) & static_cast<int32_t>(allowed)) == static_cast<int32_t>(type);
}

bool Contains(const std::vector<Engine::Ref<Hero>>& heroes, const Engine::Ref<Hero>& hero) {
    return std::find(heroes.begin(), heroes.end(), hero) != heroes.end();
}

std::string WeaponTypeName(WeaponType type) {
    return Engine::TypeOf<WeaponType>().EnumName(static_cast<int64_t>(type));
}

}  // namespace

void HeroManager::Construct(Engine::Ref<Engine::Container> container,
                            Engine::Ref<Tarnwick::Core::ConfigurationsModule> configurations,
                            Engine::Ref<PlayerManager> playerManager) {
    m_Container = std::move(container);
    m_ConfigurationsModule = std::move(configurations);
    m_PlayerManager = std::move(playerManager);
}

Engine::Task<> HeroManager::InitAsync() {
    // Created before anything is registered below, since `ProcessPlayerData` loads into this
    // object without testing it.
    m_Data = Engine::New<HeroesData>();
    // A roster built by hand, without the data hub, is fed through `ProcessPlayerData` by its owner.
    if (m_PlayerManager)
        m_PlayerManager->AddDataObject(Engine::Ref<IKelvoDataManager>(this), PlayerManager::kDefaultOrder);
    disposables().Add(eventAggregator().Subscribe<Tarnwick::Core::IGetDataServerAction>(
        this, [this](const Engine::Ref<Tarnwick::Core::IGetDataServerAction>&) { CreateHeroes(); }));
    disposables().Add(eventAggregator().Subscribe<Tarnwick::Core::RequestDoneEvent>(this, &HeroManager::OnRequestDone));
    disposables().Add(eventAggregator().Subscribe<OfflineDataLoadedEvent>(
        this, [this](const Engine::Ref<OfflineDataLoadedEvent>&) { CreateHeroes(); }));
    co_return;
}

void HeroManager::Dispose() {
    GameManager::Dispose();
    m_Heroes.clear();
    m_FilteredHeroes.clear();
    m_HeroesForSelection.clear();
    m_SelectedHeroes = {};
    m_SelectedItem = {};
    // The data hub holds this manager among its data objects, so holding the hub would keep both alive.
    m_PlayerManager = {};
}

// Refills the existing record object instead of replacing it, because the roster's heroes hold a
// reference to it; a new object would leave them reading the old one. A reply without player data
// keeps the records as they are.
void HeroManager::ProcessPlayerData(Engine::Ref<GetKelvoDataResult> reply) {
    if (reply && reply->playerData) m_Data->Load(reply->playerData->heroes);
}

void HeroManager::OnRequestDone(const Engine::Ref<Tarnwick::Core::RequestDoneEvent>& done) {
    // Requests other than the one that fetches player data don't touch the roster, so they must
    // not restart the wait for it.
    if (!done->request || !done->request->serverAction().Is<Tarnwick::Core::IGetDataServerAction>()) return;
    // Whoever awaits a pending build must still see it end, so only a finished build starts a new wait.
    if (m_WaitForHeroesCreation.IsDone()) m_WaitForHeroesCreation = Engine::Completion<bool>();
}

void HeroManager::ReadStaminaMaxima() {
    auto& configurations = *m_ConfigurationsModule;
    auto darkZone = RequireTable<DarkZoneConstants>(configurations, "DarkZoneConstants");
    auto versus = RequireTable<PlayerVsPlayerConstants>(configurations, "PlayerVsPlayerConstants");
    auto titans = RequireTable<TitanConstantsConfig>(configurations, "TitanConstantsConfig");
    const auto& cells = Tarnwick::Core::ConfigurationBase::serializationCulture();
    m_MaxDarkZoneStamina =
        cells.ParseInt32(RequireRow(*darkZone, DarkZoneConstants::Ids::HeroStamina, "HeroStamina")->value());
    // Half-even rounding sends a tie to the even neighbour: 2.5 gives 2 and 3.5 gives 4. The
    // checked cast follows because the cell is a floating-point number while the maximum is a
    // 32-bit integer.
    m_MaxDogTags = Engine::CheckedCast<int32_t>(
        Engine::RoundHalfEven(RequireRow(*versus, PlayerVsPlayerConstants::Ids::DogTags, "DogTags")->floatValue()));
    m_MaxTitanStamina = Engine::CheckedCast<int32_t>(
        Engine::RoundHalfEven(RequireRow(*titans, TitanConstantsConfig::Ids::HeroStamina, "HeroStamina")->value()));
}

// Rebuilds the whole roster, so `Hero` references taken earlier no longer belong to it; look
// heroes up again by id afterwards. The completion and `HeroesCreated` come last, so whoever they
// wake finds the list sorted and the current filter applied.
void HeroManager::CreateHeroes() {
    auto heroesConfig = RequireTable<HeroesConfig>(*m_ConfigurationsModule, "HeroesConfig");
    // Runs before the roster is cleared: a missing table or constant throws here and leaves the
    // previous heroes in place.
    ReadStaminaMaxima();
    m_Heroes.clear();
    // Numbers count rows from 1. If the second of three rows yields no hero, the other two still
    // get 1 and 3.
    int32_t number = 1;
    for (const Engine::Ref<HeroesConfigRow>& row : heroesConfig->rows) {
        // A row without a hero still uses up its number.
        if (Engine::Ref<Hero> hero = BuildHero(row->heroId(), number++, m_Data)) m_Heroes.push_back(hero);
    }
    SortHeroesList();
    // Reapplies the filter chosen last, because the filtered lists still hold the heroes of the
    // previous roster.
    FilterHeroes(m_HeroFilter);
    m_WaitForHeroesCreation.TryComplete(true);
    HeroesCreated.Raise();
}

// Returns an empty reference when the hero has no definition or its construction throws, so one
// bad row costs one hero and not the roster. `data` decides whose records the hero reads; the
// roster passes its own.
Engine::Ref<Hero> HeroManager::BuildHero(const std::string& heroId, int32_t number, Engine::Ref<HeroesData> data) {
    auto definition = HeroDefinition::Load(heroId);
    if (!definition) {
        Engine::Log::Info("HeroManager There is no definition for hero {}", heroId);
        return {};
    }
    auto setup = Engine::New<HeroSetup>();
    setup->heroId = heroId;
    setup->number = number;
    // Outside the try block on purpose of scope: a missing heroes table concerns every hero, so
    // its exception goes on to the caller instead of skipping this one.
    setup->row = RequireTable<HeroesConfig>(*m_ConfigurationsModule, "HeroesConfig")->GetRow(heroId);
    setup->tierConfig = m_ConfigurationsModule->GetConfig<HeroTierConfig>("HeroTierConfig");
    setup->levelConfig = m_ConfigurationsModule->GetConfig<HeroLevelConfig>("HeroLevelConfig");
    setup->definition = definition;
    setup->data = std::move(data);
    try {
        return m_Container->Create<Hero>(setup);
    } catch (const std::exception& error) {
        Engine::Log::Error("During creating hero {} exception happened - he will be skipped and missed in game for now",
                           heroId);
        Engine::Log::Exception(error, "building a hero");
        return {};
    }
}

// Builds a hero on records the caller supplies and doesn't add it to the roster, so lookups such
// as `FindHero` won't return it. An id without a row or a definition gives an empty reference.
Engine::Ref<Hero> HeroManager::CreateHero(const std::string& heroId, Engine::Ref<HeroesData> data) {
    auto heroesConfig = RequireTable<HeroesConfig>(*m_ConfigurationsModule, "HeroesConfig");
    const auto& rows = heroesConfig->rows;
    auto found = std::find_if(rows.begin(), rows.end(), [&](const auto& row) { return row->heroId() == heroId; });
    if (found == rows.end() || !HeroDefinition::Load(heroId)) return {};
    return BuildHero(heroId, static_cast<int32_t>(found - rows.begin()), std::move(data));
}

// Tests access anew on each call and returns a fresh list in roster order, so callers may erase
// from it or reorder it freely.
std::vector<Engine::Ref<Hero>> HeroManager::visibleHeroes() const {
    std::vector<Engine::Ref<Hero>> visible;
    for (const Engine::Ref<Hero>& hero : m_Heroes)
        if (hero->isAccessible()) visible.push_back(hero);
    return visible;
}

std::vector<Engine::Ref<Hero>> HeroManager::GetUnlockedHeroes() const {
    std::vector<Engine::Ref<Hero>> unlocked = visibleHeroes();
    std::erase_if(unlocked, [](const Engine::Ref<Hero>& hero) { return hero->isLockedHero(); });
    return unlocked;
}

// Counts accessible, unlocked heroes only. `totalPower` isn't const, which is why the loop goes
// through the references and not through const heroes.
int32_t HeroManager::totalHeroesPower() const {
    int32_t total = 0;
    for (const Engine::Ref<Hero>& hero : GetUnlockedHeroes()) total += hero->totalPower();
    return total;
}

Engine::Ref<Hero> HeroManager::FindHero(const std::string& heroId) const {
    for (const Engine::Ref<Hero>& hero : m_Heroes)
        if (hero->heroId() == heroId) return hero;
    return {};
}

// For ids that are expected to exist, since a miss is logged as an error; use `FindHero` where a
// miss is normal.
Engine::Ref<Hero> HeroManager::GetHero(const std::string& heroId) const {
    if (auto hero = FindHero(heroId)) return hero;
    Engine::Log::Error("HeroManager There is no such hero with id \"{}\"", heroId);
    return {};
}

Engine::Ref<Hero> HeroManager::GetPortraitHero(const std::string& heroId) const {
    // The ids form the outer loop, so the whole roster is searched for the requested hero before
    // the default is tried. With the loops swapped, the default could win merely by standing
    // earlier in the roster.
    for (const std::string& id : {heroId, std::string(kDefaultPortraitHero)})
        for (const Engine::Ref<Hero>& hero : m_Heroes)
            if (hero->heroId() == id) return hero;
    return {};
}

bool HeroManager::CanHeroBeUnlockedAfter(const Engine::Ref<Hero>& hero, int32_t amount) const {
    // With 25 cards held and 30 needed, an `amount` of 5 is enough and 4 is not. An empty
    // reference or a hero already unlocked gives false.
    return hero && hero->isLockedHero() && hero->currentCards() + amount >= hero->cardsForUnlock();
}

std::vector<Engine::Ref<Hero>> HeroManager::CardRequiredByHeroes(const Engine::Ref<Card>& card) const {
    std::vector<Engine::Ref<Hero>> heroes;
    if (!card) return heroes;
    for (const Engine::Ref<Hero>& hero : GetUnlockedHeroes())
        if (hero->IsCardRequiredByHeroItems(card->id())) heroes.push_back(hero);
    return heroes;
}

std::vector<Engine::Ref<Hero>> HeroManager::CatalystRequiredByHeroes(const Engine::Ref<Card>& card) const {
    std::vector<Engine::Ref<Hero>> heroes;
    if (!card) return heroes;
    for (const Engine::Ref<Hero>& hero : GetUnlockedHeroes())
        if (hero->IsCatalystRequiredByHero(card->id())) heroes.push_back(hero);
    return heroes;
}

bool HeroManager::CardCanUpgradeHero(const Engine::Ref<Card>& card, int32_t amount) const {
    if (!card) return false;
    // A hero card carries its hero's id, so it concerns that hero alone, and a locked one counts
    // too: its threshold is the unlock price instead of the next tier's. With 8 cards held and 10
    // needed, an `amount` of 2 suffices.
    if (card.Is<HeroCard>()) {
        Engine::Ref<Hero> hero = GetHero(card->id());
        if (!hero) return false;
        const int32_t needed = hero->isLockedHero() ? hero->cardsForUnlock() : hero->cardsForNextTier();
        return hero->currentCards() + amount >= needed;
    }
    // Other cards go into items, so one unlocked hero with an item that could use the card is
    // enough.
    for (const Engine::Ref<Hero>& hero : GetUnlockedHeroes())
        if (hero->CanCardUpgradeItem(card, amount)) return true;
    return false;
}

// Common path of the list queries: it empties the output lists, lets `listFor` choose one for each
// hero that passes, then sorts them. `eventHeroes` must not be one of `lists`, as it would be
// emptied before it is read. An empty `filter` accepts everyone; a null `eventHeroes` leaves
// nobody out.
void HeroManager::FillLists(const HeroTest& filter, const HeroList* eventHeroes,
                            const std::function<HeroList&(const Engine::Ref<Hero>&)>& listFor,
                            std::vector<HeroList*> lists, const HeroOrder& order) {
    for (HeroList* list : lists) list->clear();
    const int32_t maxPower = maxHeroPower();
    for (const Engine::Ref<Hero>& hero : visibleHeroes()) {
        if (filter && !filter(*hero)) continue;
        if (eventHeroes && Contains(*eventHeroes, hero)) continue;
        listFor(hero).push_back(hero);
        // The orders compare cached sort keys, so each listed hero's keys are refreshed before the
        // sort below. `filter` has already run by then and must not rely on fresh keys.
        hero->UpdateSortingNumber(maxPower);
    }
    // Without an order the lists keep the roster's order.
    if (!order) return;
    for (HeroList* list : lists) std::sort(list->begin(), list->end(), order);
}

void HeroManager::GetHeroes(const HeroTest& filter, HeroList& unlocked, HeroList& locked, const HeroOrder& order) {
    // The empty event list excludes nobody, which makes this the mission query without its
    // exclusion.
    GetMissionHeroes(filter, {}, unlocked, locked, order);
}

void HeroManager::GetMissionHeroes(const HeroTest& filter, const HeroList& eventHeroes, HeroList& unlocked,
                                   HeroList& locked, const HeroOrder& order) {
    // The reference return type must stay spelled out: a deduced one would return a copy of the
    // list, and the heroes would never reach the caller's. Heroes with enough cards to be unlocked
    // are listed among the unlocked ones.
    auto listFor = [&](const Engine::Ref<Hero>& hero) -> HeroList& {
        return !hero->isLockedHero() || hero->canBeUnlocked() ? unlocked : locked;
    };
    FillLists(filter, &eventHeroes, listFor, {&unlocked, &locked}, order);
}

void HeroManager::GetCampaignHeroes(const HeroTest& filter, const HeroTest& lowTier, const HeroList& eventHeroes,
                                    HeroList& active, HeroList& lowTierHeroes, HeroList& locked,
                                    const HeroOrder& order) {
    auto listFor = [&](const Engine::Ref<Hero>& hero) -> HeroList& {
        // The lock is tested before the tier, so a locked hero lands in `locked` whatever its
        // tier. One that could be unlocked now goes on to the tier test, and without such a test
        // it counts as active.
        if (hero->isLockedHero() && !hero->canBeUnlocked()) return locked;
        return lowTier && lowTier(*hero) ? lowTierHeroes : active;
    };
    FillLists(filter, &eventHeroes, listFor, {&active, &lowTierHeroes, &locked}, order);
}

int32_t HeroManager::PowerAgainst(Hero& hero, const std::vector<std::pair<float, ElementType>>& enemies) {
    // The element bonus needs the hero's items; a hero without them has only its plain power.
    return hero.items().ascension ? HeroItemsFactory::PowerOf(hero).GetHeroPower(&enemies) : hero.totalPower();
}

// Picks the strongest fitting leader, then up to two wingmen, by power against the given enemies.
// Lock state isn't looked at, so a caller who wants only owned heroes must say so in `filter`.
HeroManager::HeroList HeroManager::GetAutoFillHeroes(const HeroTest& filter, WeaponType leaderTypes,
                                                     WeaponType wingmanTypes,
                                                     const std::vector<std::pair<float, ElementType>>& enemyElements) {
    const HeroList visible = visibleHeroes();
    auto accepts = [&](const Hero& hero) { return !filter || filter(hero); };
    Engine::Ref<Hero> leader;
    int32_t leaderPower = 0;
    for (const Engine::Ref<Hero>& hero : visible) {
        if (!TypesWithin(hero->classType(), leaderTypes) || !accepts(*hero)) continue;
        const int32_t power = PowerAgainst(*hero, enemyElements);
        // The strict comparison keeps the earlier hero on equal power, so the same roster gives
        // the same leader each time.
        if (!leader || power > leaderPower) {
            leader = hero;
            leaderPower = power;
        }
    }
    // The first slot is the leader's even if nobody fits; it then holds an empty reference, so
    // callers have to test it before use.
    HeroList team{leader};
    if (wingmanTypes == WeaponType::None) return team;
    // The two strongest wingmen, the stronger first; a later hero must be strictly stronger to replace one.
    std::vector<std::pair<Engine::Ref<Hero>, int32_t>> wingmen;
    for (const Engine::Ref<Hero>& hero : visible) {
        // Leader and wingman masks may overlap, so without this test the leader could join its own
        // team a second time.
        if (leader && hero->heroId() == leader->heroId()) continue;
        if (!TypesWithin(hero->classType(), wingmanTypes) || !accepts(*hero)) continue;
        const int32_t power = PowerAgainst(*hero, enemyElements);
        // Powers 300, 500, 400 run like this: 300 fills the first place, 500 the second and the
        // swap puts it in front, then 400 replaces 300, leaving 500 and 400. Keeping the weaker
        // one at index 1 means a newcomer is compared with that one only.
        if (wingmen.size() < 2) {
            wingmen.emplace_back(hero, power);
        } else if (power > wingmen[1].second) {
            wingmen[1] = {hero, power};
        } else {
            // Nothing was placed, so the swap test below has nothing to reorder.
            continue;
        }
        if (wingmen.size() == 2 && wingmen[1].second > wingmen[0].second) std::swap(wingmen[0], wingmen[1]);
    }
    for (const auto& [hero, power] : wingmen) team.push_back(hero);
    return team;
}

int32_t HeroManager::secretHeroesCount() const {
    auto constants = RequireTable<HeroesConstantConfig>(*m_ConfigurationsModule, "HeroesConstantConfig");
    return RequireRow(*constants, HeroesConstantConfig::Ids::SecretHeroes, "SecretHeroes")->Value();
}

int32_t HeroManager::levelToUnlockPassiveSkill() const {
    auto constants = RequireTable<HeroesConstantConfig>(*m_ConfigurationsModule, "HeroesConstantConfig");
    return RequireRow(*constants, HeroesConstantConfig::Ids::PassiveSkillUnlockLevel, "PassiveSkillUnlockLevel")
        ->Value();
}

int32_t HeroManager::maxHeroPower() const {
    auto constants = RequireTable<HeroesConstantConfig>(*m_ConfigurationsModule, "HeroesConstantConfig");
    return RequireRow(*constants, HeroesConstantConfig::Ids::MaxPower, "MaxPower")->Value();
}

// Ascending, unlike the orders below, which put the largest key first. It reads a cached key, so
// `UpdateSortingNumber` must have run on both heroes. The comparison has to stay strict, as
// `std::sort` requires, and heroes with equal keys may end up in any order.
bool HeroManager::SortHeroes(const Engine::Ref<Hero>& a, const Engine::Ref<Hero>& b) {
    return a->sortingNumber() < b->sortingNumber();
}

bool HeroManager::SortHeroesRaidStatus(const Engine::Ref<Hero>& a, const Engine::Ref<Hero>& b) {
    return a->sortingNumberRaidStatus() > b->sortingNumberRaidStatus();
}

bool HeroManager::SortHeroesMissionStatus(const Engine::Ref<Hero>& a, const Engine::Ref<Hero>& b) {
    return a->sortingNumberMissionStatus() > b->sortingNumberMissionStatus();
}

bool HeroManager::SortPortraits(const Engine::Ref<Hero>& a, const Engine::Ref<Hero>& b) {
    return a->configRowId() > b->configRowId();
}

// Asks for the power at each comparison instead of reading a cached key, so nothing that changes a
// hero's power may happen during the sort.
bool HeroManager::SortPowerLevels(const Engine::Ref<Hero>& a, const Engine::Ref<Hero>& b) {
    return a->totalPower() > b->totalPower();
}

void HeroManager::SortHeroesList() {
    const int32_t maxPower = maxHeroPower();
    // Refreshes every key against the same ceiling before sorting; doing it during the sort would
    // change the order under `std::sort`.
    for (const Engine::Ref<Hero>& hero : m_Heroes) hero->UpdateSortingNumber(maxPower);
    std::sort(m_Heroes.begin(), m_Heroes.end(), SortHeroes);
}

// Heroes with equal keys share a group, and the keys' text order is the order of the groups.
std::string HeroManager::FilterKey(HeroFilter filter, Hero& hero) const {
    switch (filter) {
        case HeroFilter::Class:
            return WeaponTypeName(hero.classType());
        case HeroFilter::Element:
            return Engine::TypeOf<ElementType>().EnumName(static_cast<int64_t>(hero.damageType()));
        case HeroFilter::Faction:
            // The faction month's hero heads the faction view.
            return hero.isCurrentFactionMonthHero()
                       ? ""
                       : Engine::TypeOf<Faction>().EnumName(static_cast<int64_t>(hero.faction()));
        case HeroFilter::Tier:
            // Counts the tiers still to climb, so the most advanced heroes come first: with a
            // maximum of 6, tier 6 gives "0" and tier 4 gives "2".
            return std::to_string(hero.maxTier() - hero.tier());
        default:
            return "";
    }
}

// Fills two views of the same heroes: `m_FilteredHeroes`, a flat list for stepping through them,
// and `m_HeroesForSelection`, the same heroes in groups. Both follow the same order.
void HeroManager::FilterHeroes(HeroFilter filter) {
    m_HeroFilter = filter;
    m_HeroesForSelection.clear();
    m_FilteredHeroes.clear();
    std::vector<Engine::Ref<Hero>> visible = visibleHeroes();
    if (filter == HeroFilter::None) {
        m_FilteredHeroes = visible;
        std::vector<Engine::Ref<Hero>> group = visible;
        // The resize appends empty references, one for each secret hero, so whoever walks this
        // group must expect entries without a hero. They stay out of `m_FilteredHeroes`. `max`
        // keeps a negative constant from shrinking the group or wrapping around in the cast.
        group.resize(group.size() + static_cast<size_t>(std::max(0, secretHeroesCount())));
        m_HeroesForSelection.push_back(std::move(group));
        return;
    }
    // Groups by key in the order people read names in ("Resistance" before "RPack"); each keeps the roster order.
    std::map<std::string, std::vector<Engine::Ref<Hero>>, Engine::TextOrder> groups;
    for (const Engine::Ref<Hero>& hero : visible) groups[FilterKey(filter, *hero)].push_back(hero);
    // Grouped views start with an empty group, so the first real one is at index 1.
    m_HeroesForSelection.emplace_back();
    for (auto& [key, group] : groups) {
        // Copies the group into the flat list before the next line moves it away; in the opposite
        // order the flat list would get nothing.
        m_FilteredHeroes.insert(m_FilteredHeroes.end(), group.begin(), group.end());
        m_HeroesForSelection.push_back(std::move(group));
    }
}

Engine::Ref<Hero> HeroManager::heroToShow() const {
    // The index is a position in the current filtered list and isn't tied to a hero. A new filter
    // or roster can put another hero there, so call `SetIndexForGui` again after either.
    if (m_IndexToFilteredHeroes < 0 || m_IndexToFilteredHeroes >= static_cast<int32_t>(m_FilteredHeroes.size()))
        return {};
    return m_FilteredHeroes[static_cast<size_t>(m_IndexToFilteredHeroes)];
}

void HeroManager::SetIndexForGui(const Engine::Ref<Hero>& hero) {
    // Reset first, so an empty reference or a hero the filter left out makes `heroToShow` return
    // nothing instead of the previous choice.
    m_IndexToFilteredHeroes = -1;
    for (size_t at = 0; at < m_FilteredHeroes.size(); ++at)
        if (hero && m_FilteredHeroes[at]->heroId() == hero->heroId()) {
            m_IndexToFilteredHeroes = static_cast<int32_t>(at);
            return;
        }
}

void HeroManager::AddHeroXP(const std::string& heroId, int32_t amount) {
    if (Engine::Ref<Hero> hero = GetHero(heroId)) hero->AddXp(amount);
}

void HeroManager::PublishEvent(Engine::Ref<Engine::Object> event) { eventAggregator().Publish(event); }

int64_t HeroManager::serverTimeStamp() const {
    // Gives 0 as long as there is no data hub or it has no server time, so callers must not take 0
    // for a real moment.
    if (!m_PlayerManager || !m_PlayerManager->serverTime()) return 0;
    // Drops the fraction downwards: 12.9 gives 12, so the result never runs ahead of the server's
    // clock.
    return static_cast<int64_t>(std::floor(m_PlayerManager->serverTime()->currentTimeStamp()));
}

}  // namespace Kelvo

KELVO_REGISTER(Kelvo::HeroManager);
