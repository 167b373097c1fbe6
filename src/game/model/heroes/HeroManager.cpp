#include "game/model/heroes/HeroManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Rounding.h"
#include "framework/config/ConfigurationBase.h"
#include "framework/config/ConfigurationsModule.h"
#include "framework/server/module/ServerRequest.h"
#include "framework/server/requests/GetDataServerResult.h"
#include "game/model/data/progression/HeroesData.h"
#include "game/model/heroes/Hero.h"
#include "game/model/heroes/HeroDefinition.h"
#include "game/model/heroes/HeroSetup.h"
#include "game/model/records/core/DatabasePlayerData.h"
#include "game/model/tables/alliance/TitanConstantsConfig.h"
#include "game/model/tables/heroes/HeroLevelConfig.h"
#include "game/model/tables/heroes/HeroTierConfig.h"
#include "game/model/tables/heroes/HeroesConfig.h"
#include "game/model/tables/heroes/HeroesConstantConfig.h"
#include "game/model/tables/missions/DarkZoneConstants.h"
#include "game/model/tables/versus/PlayerVsPlayerConstants.h"

namespace Kelvo {
namespace {

// The hero whose portrait stands in for one that the roster lacks.
constexpr const char* kDefaultPortraitHero = "Nolan";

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

std::string WeaponTypeName(WeaponType type) {
    return Engine::TypeOf<WeaponType>().EnumName(static_cast<int64_t>(type));
}

}  // namespace

void HeroManager::Construct(Engine::Ref<Engine::Container> container,
                            Engine::Ref<Tarnwick::Core::ConfigurationsModule> configurations) {
    m_Container = std::move(container);
    m_ConfigurationsModule = std::move(configurations);
}

Engine::Task<> HeroManager::InitAsync() {
    m_Data = Engine::New<HeroesData>();
    disposables().Add(eventAggregator().Subscribe<Tarnwick::Core::IGetDataServerAction>(
        this, [this](const Engine::Ref<Tarnwick::Core::IGetDataServerAction>&) { CreateHeroes(); }));
    disposables().Add(eventAggregator().Subscribe<Tarnwick::Core::RequestDoneEvent>(this, &HeroManager::OnRequestDone));
    // TODO(start): register with the player manager's data hub (order 100) once it exists.
    // TODO(offline): build the roster on the offline-data event once offline play publishes one.
    co_return;
}

void HeroManager::Dispose() {
    GameManager::Dispose();
    m_Heroes.clear();
    m_FilteredHeroes.clear();
    m_HeroesForSelection.clear();
    m_SelectedHeroes = {};
}

void HeroManager::ProcessPlayerData(const Engine::Ref<DatabasePlayerData>& playerData) {
    if (playerData) m_Data->Load(playerData->heroes);
}

void HeroManager::OnRequestDone(const Engine::Ref<Tarnwick::Core::RequestDoneEvent>& done) {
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
    m_MaxDogTags = Engine::CheckedCast<int32_t>(
        Engine::RoundHalfEven(RequireRow(*versus, PlayerVsPlayerConstants::Ids::DogTags, "DogTags")->floatValue()));
    m_MaxTitanStamina = Engine::CheckedCast<int32_t>(
        Engine::RoundHalfEven(RequireRow(*titans, TitanConstantsConfig::Ids::HeroStamina, "HeroStamina")->value()));
}

void HeroManager::CreateHeroes() {
    auto heroesConfig = RequireTable<HeroesConfig>(*m_ConfigurationsModule, "HeroesConfig");
    ReadStaminaMaxima();
    m_Heroes.clear();
    int32_t number = 1;
    for (const Engine::Ref<HeroesConfigRow>& row : heroesConfig->rows) {
        // A row without a hero still uses up its number.
        if (Engine::Ref<Hero> hero = BuildHero(row->heroId(), number++, m_Data)) m_Heroes.push_back(hero);
    }
    SortHeroesList();
    FilterHeroes(m_HeroFilter);
    m_WaitForHeroesCreation.TryComplete(true);
    HeroesCreated.Raise();
}

Engine::Ref<Hero> HeroManager::BuildHero(const std::string& heroId, int32_t number, Engine::Ref<HeroesData> data) {
    auto definition = HeroDefinition::Load(heroId);
    if (!definition) {
        Engine::Log::Info("HeroManager There is no definition for hero {}", heroId);
        return {};
    }
    auto setup = Engine::New<HeroSetup>();
    setup->heroId = heroId;
    setup->number = number;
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

Engine::Ref<Hero> HeroManager::CreateHero(const std::string& heroId, Engine::Ref<HeroesData> data) {
    auto heroesConfig = RequireTable<HeroesConfig>(*m_ConfigurationsModule, "HeroesConfig");
    const auto& rows = heroesConfig->rows;
    auto found = std::find_if(rows.begin(), rows.end(), [&](const auto& row) { return row->heroId() == heroId; });
    if (found == rows.end() || !HeroDefinition::Load(heroId)) return {};
    return BuildHero(heroId, static_cast<int32_t>(found - rows.begin()), std::move(data));
}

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

int32_t HeroManager::totalHeroesPower() const {
    int32_t total = 0;
    for (const Engine::Ref<Hero>& hero : GetUnlockedHeroes()) total += hero->totalPower();
    return total;
}

Engine::Ref<Hero> HeroManager::GetHero(const std::string& heroId) const {
    for (const Engine::Ref<Hero>& hero : m_Heroes)
        if (hero->heroId() == heroId) return hero;
    Engine::Log::Error("HeroManager There is no such hero with id \"{}\"", heroId);
    return {};
}

Engine::Ref<Hero> HeroManager::GetPortraitHero(const std::string& heroId) const {
    for (const std::string& id : {heroId, std::string(kDefaultPortraitHero)})
        for (const Engine::Ref<Hero>& hero : m_Heroes)
            if (hero->heroId() == id) return hero;
    return {};
}

bool HeroManager::CanHeroBeUnlockedAfter(const Engine::Ref<Hero>& hero, int32_t amount) const {
    return hero && hero->isLockedHero() && hero->currentCards() + amount >= hero->cardsForUnlock();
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

void HeroManager::SortHeroesList() {
    const int32_t maxPower = maxHeroPower();
    for (const Engine::Ref<Hero>& hero : m_Heroes) hero->UpdateSortingNumbers(maxPower);
    std::sort(m_Heroes.begin(), m_Heroes.end(), SortHeroes);
}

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
            return std::to_string(hero.maxTier() - hero.tier());
        default:
            return "";
    }
}

void HeroManager::FilterHeroes(HeroFilter filter) {
    m_HeroFilter = filter;
    m_HeroesForSelection.clear();
    m_FilteredHeroes.clear();
    std::vector<Engine::Ref<Hero>> visible = visibleHeroes();
    if (filter == HeroFilter::None) {
        m_FilteredHeroes = visible;
        std::vector<Engine::Ref<Hero>> group = visible;
        group.resize(group.size() + static_cast<size_t>(std::max(0, secretHeroesCount())));
        m_HeroesForSelection.push_back(std::move(group));
        return;
    }
    // Groups by key in text order; each keeps the roster order.
    std::map<std::string, std::vector<Engine::Ref<Hero>>> groups;
    for (const Engine::Ref<Hero>& hero : visible) groups[FilterKey(filter, *hero)].push_back(hero);
    m_HeroesForSelection.emplace_back();
    for (auto& [key, group] : groups) {
        m_FilteredHeroes.insert(m_FilteredHeroes.end(), group.begin(), group.end());
        m_HeroesForSelection.push_back(std::move(group));
    }
}

Engine::Ref<Hero> HeroManager::heroToShow() const {
    if (m_IndexToFilteredHeroes < 0 || m_IndexToFilteredHeroes >= static_cast<int32_t>(m_FilteredHeroes.size()))
        return {};
    return m_FilteredHeroes[static_cast<size_t>(m_IndexToFilteredHeroes)];
}

void HeroManager::SetIndexForGui(const Engine::Ref<Hero>& hero) {
    m_IndexToFilteredHeroes = -1;
    for (size_t at = 0; at < m_FilteredHeroes.size(); ++at)
        if (hero && m_FilteredHeroes[at]->heroId() == hero->heroId()) {
            m_IndexToFilteredHeroes = static_cast<int32_t>(at);
            return;
        }
}

}  // namespace Kelvo

KELVO_REGISTER(Kelvo::HeroManager);
