/*
 * Runs the parts of the unlock dialog, each of which stands for one game mode. The base part ties
 * its button to the handler the dialog passes in, and the hero parts also fill a row of hero
 * cards. For that, FirstInitialize asks the virtual unlockDialogHeroes for ids, which a mode's
 * class reads from its constants table, and looks them up in the hero manager. Construct has to
 * come before FirstInitialize, because the cards are filled there from the managers that Construct
 * stores.
 */
#include "game/menu/hub/GameModeUnlockedParts.h"

#include "game/model/zones/DarkZoneRules.h"

#include "framework/config/ConfigurationsModule.h"
#include "game/menu/heroes/cards/SmallCards.h"
#include "game/model/heroes/HeroManager.h"
#include "game/model/tables/alliance/AllianceConstantsConfig.h"
#include "game/model/tables/arena/ArenaStringConstants.h"
#include "game/model/tables/missions/DarkZoneConstants.h"
#include "game/model/tables/versus/PlayerVsPlayerConstants.h"

namespace Kelvo {

namespace {

/// A comma-separated list of hero ids as the configuration keeps it.
std::vector<std::string> HeroIds(const std::string& list) {
    std::vector<std::string> ids;
    size_t start = 0;
    // The bound includes the size itself, so a list ending in a comma yields one last empty piece,
    // dropped below. When no comma is left, min turns npos into the size, and end + 1 then ends
    // the loop.
    while (start <= list.size()) {
        const size_t end = std::min(list.find(',', start), list.size());
        std::string id = list.substr(start, end - start);
        // Dropping quotes and brackets lets a JSON-style array pass as a plain list: ["h1", "h2"]
        // gives h1 and h2. Spaces go wherever they stand, so an id cannot contain one.
        std::erase_if(id, [](char c) { return c == ' ' || c == '"' || c == '[' || c == ']'; });
        // Empty pieces are skipped so that they take no card: h1,,h2 gives two ids, not three.
        if (!id.empty()) ids.push_back(std::move(id));
        start = end + 1;
    }
    return ids;
}

/// The heroes of a mode's unlock-dialog row in its constants table; none without the table or the row.
template <class Table, class Read>
std::vector<std::string> TableHeroes(const Engine::Ref<Tarnwick::Core::ConfigurationsModule>& configurations,
                                     const std::string& name, Read read,
                                     typename Table::Ids id = Table::Ids::unlockDialogHeroes) {
    auto table = configurations ? configurations->GetConfig<Table>(name) : nullptr;
    auto row = table ? table->GetRow(id) : nullptr;
    // The reader is passed in because the tables name their text accessor differently, value() in
    // one and stringValue() in others.
    return row ? HeroIds(read(*row)) : std::vector<std::string>{};
}

}  // namespace

// The daily ops, raids, events and hard campaign parts need no further code here, as the header
// gives them their mode and the base handles the button.
KELVO_REGISTER(GameModeUnlockedPartGui);
KELVO_REGISTER(GameModeUnlockedHeroesPartGui);
KELVO_REGISTER(GameModeUnlockedDailyOpsGui);
KELVO_REGISTER(GameModeUnlockedRaidsGui);
KELVO_REGISTER(GameModeUnlockedEventsGui);
KELVO_REGISTER(GameModeUnlockedCampaignHardGui);
KELVO_REGISTER(GameModeUnlockedDarkZoneGui);
KELVO_REGISTER(GameModeUnlockedArenaGui);
KELVO_REGISTER(GameModeUnlockedAlliancesGui);
KELVO_REGISTER(GameModeUnlockedVersusGui);

void GameModeUnlockedPartGui::FirstInitialize(std::function<void()> callback) {
    m_ButtonClick = std::move(callback);
    if (m_Button) m_Button->onClick.Add(this, &GameModeUnlockedPartGui::OnButton);
}

void GameModeUnlockedPartGui::BeforeDestroy() {
    // Has to name the same object and method as the Add in FirstInitialize to take that handler
    // off again.
    if (m_Button) m_Button->onClick.Remove(this, &GameModeUnlockedPartGui::OnButton);
}

void GameModeUnlockedPartGui::OnButton() {
    // The handler may close the dialog, which may drop this part's callback.
    if (auto click = m_ButtonClick) click();
}

void GameModeUnlockedHeroesPartGui::Construct(
    Engine::Optional<Engine::Ref<HeroManager>> heroManager,
    Engine::Optional<Engine::Ref<Tarnwick::Core::ConfigurationsModule>> configurationsModule) {
    m_HeroManager = std::move(heroManager.value);
    m_ConfigurationsModule = std::move(configurationsModule.value);
}

void GameModeUnlockedHeroesPartGui::FirstInitialize(std::function<void()> callback) {
    GameModeUnlockedPartGui::FirstInitialize(std::move(callback));
    const std::vector<std::string> ids = unlockDialogHeroes();
    for (size_t i = 0; i < m_Heroes.size(); ++i) {
        if (!m_Heroes[i]) continue;
        // Cards and ids are matched by position, and the bound is tested before ids[i] is read.
        // With three cards and the ids h1, x, h3, where no hero has the id x, the first and third
        // cards show and the middle one is hidden; h3 does not move up.
        const Engine::Ref<Hero> hero = i < ids.size() && m_HeroManager ? m_HeroManager->GetHero(ids[i]) : nullptr;
        // A list shorter than the row leaves the spare cards out.
        m_Heroes[i]->gameObject().SetActive(static_cast<bool>(hero));
        if (hero) m_Heroes[i]->Initialize(hero.get());
    }
}

std::vector<std::string> GameModeUnlockedDarkZoneGui::unlockDialogHeroes() const {
    // The dark zone's constants hold the list as a JSON array.
    auto table =
        m_ConfigurationsModule ? m_ConfigurationsModule->GetConfig<DarkZoneConstants>("DarkZoneConstants") : nullptr;
    auto row = table ? table->GetRow(DarkZoneConstants::Ids::unlockedDialogHeroes) : nullptr;
    return row ? DarkZoneRules::TextList(row->value()) : std::vector<std::string>{};
}

std::vector<std::string> GameModeUnlockedArenaGui::unlockDialogHeroes() const {
    return TableHeroes<ArenaStringConstants>(m_ConfigurationsModule, "ArenaStringConstants",
                                             [](const auto& row) { return row.value(); });
}

std::vector<std::string> GameModeUnlockedAlliancesGui::unlockDialogHeroes() const {
    return TableHeroes<AllianceConstantsConfig>(m_ConfigurationsModule, "AllianceConstantsConfig",
                                                [](const auto& row) { return row.stringValue(); });
}

std::vector<std::string> GameModeUnlockedVersusGui::unlockDialogHeroes() const {
    return TableHeroes<PlayerVsPlayerConstants>(m_ConfigurationsModule, "PlayerVsPlayerConstants",
                                                [](const auto& row) { return row.stringValue(); });
}

}  // namespace Kelvo
