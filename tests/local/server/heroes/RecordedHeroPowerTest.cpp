#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/assets/ContentIndex.h"
#include "engine/data/Json.h"
#include "engine/data/JsonSerializer.h"
#include "framework/config/ConfigurationsData.h"
#include "game/model/heroes/Hero.h"
#include "game/model/items/HeroItemsFixture.h"
#include "game/model/records/progression/HeroesDataRaw.h"
#include "local/server/config/BuiltInSheets.h"
#include "local/server/heroes/RecordedHeroPower.h"
#include "local/server/store/GameDatabase.h"

namespace HeroesTests {
namespace {

/// The game's heroes with their real items and the server, both over the same tables and the same records: the
/// power the server reckons must be the one the game shows.
class RecordedHeroPowerTest : public HeroItemsFactoryTest {
protected:
    void TearDown() override {
        Kelvo::Local::BuiltInSheets::Use({});
        HeroItemsFactoryTest::TearDown();
    }
    int32_t ServerPower(const std::string& heroesJson, const std::string& heroId) {
        Write(std::string(Tarnwick::Core::ConfigurationsData::kBuiltInPath),
              R"({"version":"0.1.0","variant":"base","timestamp":5,"environment":"test"})");
        Engine::ContentIndex index;
        index.Build({content->root()});
        Kelvo::Local::BuiltInSheets::Use(std::make_shared<const Kelvo::Local::BuiltInSheets>(index));
        Kelvo::Local::GameDatabase database(content->root() / "server.db");
        Kelvo::HeroDataRaw record;
        Engine::JsonSerializer::ReadInto(*Engine::Json::Parse(heroesJson).Find(heroId), record);
        return Kelvo::Local::RecordedHeroPower(database).Of(heroId, record);
    }
};

TEST_F(RecordedHeroPowerTest, TheServerReckonsTheGamesPowerFromTheSameRecord) {
    struct Case {
        const char* heroId;
        const char* why;
    };
    // A veteran's Nolan: level 3, top tier, ascended, every item and the skill upgraded, and a cached power a
    // modified game might have posted. Kara at her start tier and level 1: armor and skill still locked.
    const std::string heroes =
        R"({"Nolan":{"level":2,"tier":3,"power":999999,"slots":{"0":1,"1":1,"2":1,"3":1,"4":1}},)"
        R"("Kara":{"level":0,"tier":2,"power":5,"slots":{"0":1,"1":1}}})";
    LoadRoster(heroes);
    for (const Case& hero : {Case{"Nolan", "every part counts"}, Case{"Kara", "locked parts add nothing"}}) {
        const auto game = HeroOf(hero.heroId);
        ASSERT_TRUE(game) << hero.heroId;
        const int32_t shown = static_cast<int32_t>(game->ascension().owner().power().ComputeTotalPower());
        EXPECT_GT(shown, 0) << hero.heroId;
        EXPECT_EQ(ServerPower(heroes, hero.heroId), shown) << hero.why;
    }
    EXPECT_EQ(ServerPower(R"({"Nobody":{"level":2}})", "Nobody"), 0) << "a hero the roster does not know";
}

}  // namespace
}  // namespace HeroesTests
