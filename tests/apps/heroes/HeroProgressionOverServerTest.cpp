/*
 * Drives hero upgrades, rewards and crate tables in the signed-in program and checks that the
 * device and the local server agree. Most tests follow one path: Give edits the player's sections
 * on the server, Restart brings them to the device, the hero and its managers are changed, and
 * another Restart shows whether the server arrived at the same state. Snapshot reduces a hero and
 * the player's holdings to named numbers, so two moments can be compared as a whole. Managers and
 * heroes belong to one run of the program and are looked up again after each restart.
 */
#include <chrono>
#include <map>
#include <optional>
#include <thread>

#include "../OverServerFixture.h"
#include "framework/config/ConfigurationsModule.h"
#include "framework/core/events/EventAggregator.h"
#include "framework/server/buffer/RequestBuffer.h"
#include "framework/server/module/ServerModule.h"
#include "game/model/cards/Card.h"
#include "game/model/cards/CardInventory.h"
#include "game/model/catalysts/CatalystLabManager.h"
#include "game/model/data/core/HeroSkillPointsData.h"
#include "game/model/data/core/NanobotsData.h"
#include "game/model/data/core/PlayerData.h"
#include "game/model/data/core/PlayerDetailData.h"
#include "game/model/data/core/VipData.h"
#include "game/model/data/core/WalletData.h"
#include "game/model/heroes/Hero.h"
#include "game/model/heroes/HeroManager.h"
#include "game/model/items/IItem.h"
#include "game/model/items/ItemStatistic.h"
#include "game/model/items/abilities/IAbilityItem.h"
#include "game/model/items/armor/IArmorItem.h"
#include "game/model/items/ascension/AscensionItem.h"
#include "game/model/items/weapons/IWeaponItem.h"
#include "game/model/nanobots/NanobotManager.h"
#include "game/model/passives/PassiveSkill.h"
#include "game/model/records/store/CrateItemConfigData.h"
#include "game/model/rewards/GameRewardParsing.h"
#include "game/model/rewards/GameRewards.h"
#include "game/model/rewards/RewardSetRolls.h"
#include "game/model/skillpoints/HeroSkillPointsManager.h"
#include "game/model/tables/heroes/HeroesConfig.h"
#include "game/model/tables/store/CrateConfig.h"
#include "game/model/vip/VipManager.h"
#include "game/model/wallet/Wallet.h"
#include "game/modes/versus/PlayerVsPlayerManager.h"
#include "game/start/profile/PlayerDetailManager.h"
#include "local/server/GameServer.h"
#include "local/server/accounts/IdentityToken.h"
#include "local/server/players/PlayerSections.h"

namespace HeroProgressionTests {
using namespace Kelvo;
using Engine::Json;
using Engine::Ref;
using Engine::Testing::TestHttpServer;

/// The shipped program signed in to the local game server, with the hero's progression to check.
class HeroProgressionOverServerTest : public OverServerTests::OverServerTest {
protected:
    /// What the player sees of the hero and its holdings.
    std::map<std::string, int64_t> Snapshot(Hero& hero) {
        // Every value is read through the managers at the moment of the call, so the same function
        // serves before and after a restart. The cards counted are Kara's and those of the Nuclear
        // kind, whichever hero is passed; a test on another hero must check that hero's own cards
        // separately.
        auto cards = Manager<CardInventory>("Economy")->data();
        auto nanobots = Manager<NanobotManager>("Heroes")->data();
        return {{"level", hero.level()},
                {"xp", hero.experience()},
                {"tier", hero.tier()},
                {"weapon", hero.weaponBoughtIndex()},
                {"armor", hero.armorBoughtIndex()},
                {"ability", hero.abilityBoughtIndex()},
                {"skill", hero.passiveSkillBoughtIndex()},
                {"ascension", hero.ascensionBoughtIndex()},
                {"power", hero.totalPower()},
                {"locked", hero.isLockedHero()},
                {"soft", Manager<Wallet>("Economy")->data()->softCurrency()},
                {"heroCards", cards->GetCardAmount("Kara")},
                {"capsules", cards->GetCardAmount("IronCapsuleNuclear")},
                {"plates", cards->GetCardAmount("IronPlatingNuclear")},
                {"chips", cards->GetCardAmount("IronChipNuclear")},
                {"catalysts1", cards->GetCardAmount("CatalystTier1Nuclear")},
                {"catalysts2", cards->GetCardAmount("CatalystTier2Nuclear")},
                {"nanobots", nanobots->GetNanobotCount(Nanobot::Id4)},
                {"skillPoints", Manager<HeroSkillPointsManager>("Heroes")->data()->skillPoints()}};
    }
};

TEST_F(HeroProgressionOverServerTest, EveryUpgradeShowsAtOnceAndTheServerReturnsTheSameAfterARestart) {
    ASSERT_NO_FATAL_FAILURE(StartSignedIn());
    // A level-10 player with the means for every step of Kara's progression.
    Give("player", [](Json& player) { player["level"] = 9; });
    Give("wallet", [](Json& wallet) { wallet["soft"] = 1000000; });
    Give("nanoBots", [](Json& nanobots) { nanobots["nanoBots"]["nanobot4"] = 2; });
    // Three skill points, and two more regenerated since (one every 30 minutes) with half of the next one.
    const int64_t now = local->now();
    Give("skillPoints", [now](Json& points) {
        points["amount"] = 3;
        // The next point was due 2700 seconds ago and another followed 900 seconds ago, which
        // makes two. The third is due in 900 seconds, so none arrives while the test runs.
        points["next"] = now - 1800 - 900;
    });
    Give("cards", [](Json& cards) {
        for (const auto& [id, count] : std::map<std::string, int>{{"Kara", 400},
                                                                  {"IronCapsuleNuclear", 10},
                                                                  {"IronPlatingNuclear", 10},
                                                                  {"IronChipNuclear", 10},
                                                                  {"CatalystTier1Nuclear", 6}})
            cards["cards"][id] = count;
    });
    // Give changes only the server's side; without this restart the device would go on with the
    // old numbers.
    ASSERT_NO_FATAL_FAILURE(Restart());
    Ref<Hero> kara = Manager<HeroManager>("Heroes")->GetHero("Kara");
    ASSERT_TRUE(kara);
    ASSERT_TRUE(kara->isLockedHero());
    auto before = Snapshot(*kara);
    // Requires that each named value differs from the step before, then makes the present state
    // the new baseline. Values not named are left unchecked here; the comparison after the restart
    // covers them all.
    const auto changed = [&](const char* step, std::initializer_list<const char*> keys) {
        const auto now = Snapshot(*kara);
        for (const char* key : keys) EXPECT_NE(now.at(key), before.at(key)) << step << ": " << key;
        before = now;
    };

    // The steps build on one another: a locked hero must be unlocked first, and the level and
    // tiers gained next open the items, the skill and the ascension.
    kara->UnlockHero(false);
    changed("unlock", {"locked", "heroCards"});
    Manager<NanobotManager>("Heroes")->data()->UseNanobot(Nanobot::Id4, *kara, false);
    changed("nanobot", {"level", "nanobots", "power"});
    EXPECT_EQ(kara->level(), 10) << "held back by the player's level";
    for (int evolution = 0; evolution < 4; ++evolution) {
        // The cost is read anew in each round, as it belongs to the tier that comes next.
        kara->Evolve(kara->nextTierSoftCost(), std::nullopt);
        changed("evolve", {"tier", "soft", "heroCards", "power"});
    }
    for (IItem* item : kara->GetItems()) {
        EXPECT_TRUE(kara->UpgradeItem(*item, item->softPrice(), std::nullopt));
        changed("item", {"soft", "power"});
    }
    kara->UpgradePassiveSkill(kara->passiveSkill().softPrice(), std::nullopt);
    changed("skill", {"skill", "soft", "power", "skillPoints"});
    // Three stored, two regenerated and one spent leave 4. Had the regenerated points been lost on
    // spending, 2 would remain.
    EXPECT_EQ(before.at("skillPoints"), 3 + 2 - 1) << "the regenerated points count before the one spent";
    auto lab = Manager<CatalystLabManager>("Economy");
    auto to = lab->GetCatalyst("CatalystTier2Nuclear");
    ASSERT_TRUE(to);
    auto from = lab->GetCatalystForFusion(*to);
    ASSERT_TRUE(from);
    // The conversion spends the lower catalysts and returns the result as a reward, which reaches
    // the inventory only once it is claimed.
    lab->ConvertCatalysts(*from, lab->GetConversionRatio(2), *to, 1)->ClaimRewardLocally();
    changed("fuse", {"catalysts1", "catalysts2"});
    EXPECT_TRUE(kara->Ascend(kara->ascension().softPrice(), std::nullopt));
    changed("ascend", {"ascension", "catalysts1", "soft", "power"});
    // Taken after the last step, as the state the server has to reproduce.
    const auto shown = Snapshot(*kara);
    EXPECT_EQ(shown.at("capsules"), 8);
    // The six catalysts given at the start are used up by the fusion and the ascension together.
    EXPECT_EQ(shown.at("catalysts1"), 0);

    // Quitting at once keeps the unsent commands; the next start sends them, and the server's reply holds the same.
    ASSERT_NO_FATAL_FAILURE(Restart());
    Ref<Hero> reloaded = Manager<HeroManager>("Heroes")->GetHero("Kara");
    ASSERT_TRUE(reloaded);
    // `kara` still holds the old hero, so its address cannot have been reused, and a different
    // pointer proves a new object.
    EXPECT_NE(reloaded.get(), kara.get()) << "the roster was rebuilt from the reply";
    // Compares every value of the snapshot, so a command lost, or applied in another way by the
    // server, shows in at least one of them.
    EXPECT_EQ(Snapshot(*reloaded), shown);
}

TEST_F(HeroProgressionOverServerTest, AnUpgradeBeforeQuittingOutlivesAnOfflineStartAndIsPaidOnce) {
    ASSERT_NO_FATAL_FAILURE(StartSignedIn());
    Give("wallet", [](Json& wallet) { wallet["soft"] = 100000; });
    Give("cards", [](Json& cards) { cards["cards"]["IronCapsuleKinetic"] = 10; });
    Give("player", [](Json& player) { player["level"] = 9; });
    Give("nanoBots", [](Json& nanobots) { nanobots["nanoBots"]["nanobot4"] = 1; });
    ASSERT_NO_FATAL_FAILURE(Restart());
    Ref<Hero> nolan = Manager<HeroManager>("Heroes")->GetHero("Nolan");
    ASSERT_TRUE(nolan && !nolan->isLockedHero());
    // The weapon rises no higher than its hero's level.
    Manager<NanobotManager>("Heroes")->data()->UseNanobot(Nanobot::Id4, *nolan, false);
    IItem* weapon = nolan->GetItems().front();
    const int32_t price = weapon->softPrice();
    // With a price of zero, paying twice would look the same as paying once, and the test would
    // prove nothing.
    ASSERT_GT(price, 0);
    nolan->UpgradeItem(*weapon, price, std::nullopt);
    const auto shown = Snapshot(*nolan);
    // Fixes the state that both later starts must show: one price taken from the balance and the
    // weapon one step up.
    EXPECT_EQ(shown.at("soft"), 100000 - price);
    EXPECT_EQ(shown.at("weapon"), 1);

    // Quit at once, then start where the server cannot be reached, and go on offline.
    const auto online = forward;
    // Every request is answered with 503 and an empty body, so no command can be confirmed.
    forward = [](const TestHttpServer::Request&) { return TestHttpServer::Reply{503, ""}; };
    Start();
    // Cancelling the error lets the program go on offline instead of stopping at it. The bus is
    // resolved after Start, so the handler listens to this run of the program and not to the one
    // before.
    auto offline =
        Engine::Container::project().Resolve<Tarnwick::Core::EventAggregator>()->Subscribe<Tarnwick::Core::ServerError>(
            [](const Ref<Tarnwick::Core::ServerError>& error) { error->Cancel(); });
    auto buffer = Engine::Container::project().Resolve<Tarnwick::Core::ServerModule>()->requestBuffer();
    // Waits until the buffer is trying to send. The saved buffers must still hold the upgrade at
    // that point, because it may be dropped only once the server has confirmed it.
    ASSERT_TRUE(RunUntil([&] { return buffer->isSending(); }));
    EXPECT_FALSE(buffer->savedBuffers().empty()) << "the unconfirmed upgrade waits";

    // The next start reaches the server: the upgrade is there once, and paid for once.
    forward = online;
    ASSERT_NO_FATAL_FAILURE(Restart());
    Ref<Hero> reloaded = Manager<HeroManager>("Heroes")->GetHero("Nolan");
    ASSERT_TRUE(reloaded);
    // A command sent twice would take the price a second time or lift the weapon again, and either
    // would break the equality.
    EXPECT_EQ(Snapshot(*reloaded), shown);
    // The second restart catches a buffer that was sent but not cleared, as it would be applied
    // once more here.
    ASSERT_NO_FATAL_FAILURE(Restart());
    EXPECT_EQ(Snapshot(*Manager<HeroManager>("Heroes")->GetHero("Nolan")), shown) << "and stays so";
    // Replaces the whole list instead of adding to it: the error lines of the offline start are
    // expected, and other ones still fail the test.
    allowed = {"ID_UnableToConnectToServer", "503"};
}

// What a team is paid depends on how it compares with the player's best team, so the growth of a
// hero outside the playing team must lower the pay without a restart.
TEST_F(HeroProgressionOverServerTest, AStrongerBestTeamLowersWhatVersusPaysAWeakerTeamAtOnce) {
    ASSERT_NO_FATAL_FAILURE(StartSignedIn());
    Give("player", [](Json& player) { player["level"] = 9; });
    Give("cards", [](Json& cards) { cards["cards"]["Kara"] = 400; });
    Give("nanoBots", [](Json& nanobots) { nanobots["nanoBots"]["nanobot4"] = 1; });
    ASSERT_NO_FATAL_FAILURE(Restart());
    const auto heroes = Manager<HeroManager>("Heroes");
    Ref<Hero> nolan = heroes->GetHero("Nolan"), kara = heroes->GetHero("Kara"), gray = heroes->GetHero("Gray");
    ASSERT_TRUE(nolan && kara && gray && !gray->isLockedHero());
    // Kara starts locked, and the cards given above pay for unlocking her.
    kara->UnlockHero(false);
    const auto versus = Manager<PVP::PlayerVsPlayerManager>("Missions")->data();
    // Calculates anew for the same two heroes at each call. Their own power does not change
    // between the calls, so a different result can come only from the best team.
    const auto victoryTokens = [&] {
        versus->CalculateWinAndLoseTokensAndTrophies({nolan, kara});
        return versus->victoryTokens()->amount();
    };
    // Nolan and Kara measured on the best team, which Gray leads.
    const int32_t before = victoryTokens();
    const int32_t grayBefore = gray->totalPower();
    Manager<NanobotManager>("Heroes")->data()->UseNanobot(Nanobot::Id4, *gray, false);
    // Makes sure that the nanobot really raised Gray's power; otherwise equal pay would say
    // nothing.
    ASSERT_GT(gray->totalPower(), grayBefore);
    EXPECT_LT(victoryTokens(), before) << "the best team was measured before Gray grew";
}

TEST_F(HeroProgressionOverServerTest, AnUpgradeTheServerWouldRefuseChangesNothingOnTheDevice) {
    ASSERT_NO_FATAL_FAILURE(StartSignedIn());
    // Nolan starts at level 1 and tier 1, which keeps his armor locked; the player owns weapon cards, no ability
    // cards, and a nanobot that lifts Nolan to the player's level.
    Give("wallet", [](Json& wallet) { wallet["soft"] = 100000; });
    Give("cards", [](Json& cards) {
        cards["cards"]["IronCapsuleKinetic"] = 10;
        // Set to zero outright, so the refusal for missing cards does not depend on what a new
        // player starts with.
        cards["cards"]["IronChipKinetic"] = 0;
    });
    Give("player", [](Json& player) { player["level"] = 9; });
    Give("nanoBots", [](Json& nanobots) { nanobots["nanoBots"]["nanobot4"] = 1; });
    ASSERT_NO_FATAL_FAILURE(Restart());
    Ref<Hero> nolan = Manager<HeroManager>("Heroes")->GetHero("Nolan");
    ASSERT_TRUE(nolan && !nolan->isLockedHero());
    auto cards = Manager<CardInventory>("Economy")->data();
    // Checks the question and the deed apart: CanUpgradeItem must say no, and UpgradeItem must
    // refuse by itself without changing anything. The weapon's cards are compared separately
    // because Snapshot counts none of the Kinetic kind.
    const auto refused = [&](const char* why, IItem& item, int32_t price) {
        const auto before = Snapshot(*nolan);
        const int32_t weaponCards = cards->GetCardAmount("IronCapsuleKinetic");
        EXPECT_FALSE(nolan->CanUpgradeItem(item, price)) << why;
        EXPECT_FALSE(nolan->UpgradeItem(item, price, std::nullopt)) << why;
        EXPECT_EQ(Snapshot(*nolan), before) << why;
        EXPECT_EQ(cards->GetCardAmount("IronCapsuleKinetic"), weaponCards) << why;
    };
    IItem& weapon = nolan->weaponItem();
    // Must come before the nanobot below: at level 1 Nolan's level is what holds the weapon back,
    // even at the right price and with cards at hand.
    refused("the weapon has reached Nolan's level", weapon, weapon.softPrice());
    refused("the armor opens at tier 2", nolan->armorItem(), nolan->armorItem().softPrice());
    Manager<NanobotManager>("Heroes")->data()->UseNanobot(Nanobot::Id4, *nolan, false);
    // Shows that the same upgrade is allowed at its proper price, so the next refusal is due to
    // the price alone.
    ASSERT_TRUE(nolan->CanUpgradeItem(weapon, weapon.softPrice()));
    // One more than the 100000 the player owns, the smallest price that must fail.
    refused("a price above the balance", weapon, 100001);
    refused("no ability cards", nolan->abilityItem(), nolan->abilityItem().softPrice());
    // The nanobot's effect is part of this state; the refused upgrades have added nothing to it.
    const auto shown = Snapshot(*nolan);

    // The server, sent whatever the device buffered, holds the same: nothing was charged on either side.
    ASSERT_NO_FATAL_FAILURE(Restart());
    Ref<Hero> reloaded = Manager<HeroManager>("Heroes")->GetHero("Nolan");
    ASSERT_TRUE(reloaded);
    EXPECT_EQ(Snapshot(*reloaded), shown);
    // The Kinetic cards are missing from the snapshot, so their ten are checked on the reloaded
    // side as well.
    EXPECT_EQ(Manager<CardInventory>("Economy")->data()->GetCardAmount("IronCapsuleKinetic"), 10);
}

TEST_F(HeroProgressionOverServerTest, RewardsOfExperienceNanobotsVipSkillPointsAndHeroesApplyThroughTheirManagers) {
    ASSERT_NO_FATAL_FAILURE(StartSignedIn());
    // Signing in does not mean that the roster is ready, and the rewards for heroes need it, so
    // the test waits for the heroes.
    ASSERT_TRUE(RunUntil([this] { return Manager<HeroManager>("Heroes")->heroesAreCreated(); }));
    auto parsing = Manager<GameRewardParsing>("Economy");
    auto nanobots = Manager<NanobotManager>("Heroes")->data();
    auto vip = Manager<VipManager>("Profile")->data();
    auto skillPoints = Manager<HeroSkillPointsManager>("Heroes")->data();
    auto player = Manager<PlayerDetailManager>("Profile")->data();
    auto heroes = Manager<HeroManager>("Heroes");
    // Takes the way of a real reward: a record of type, amount and parameter is parsed into a
    // reward object, which then applies itself. The reward is returned for the checks on its own
    // type.
    const auto claim = [&](RewardType type, int32_t amount, const std::string& param = {}) {
        Ref<GameReward> reward = parsing->ConvertToGameReward(RewardSetRolls::Record(type, amount, param));
        reward->ClaimRewardLocally();
        return reward;
    };
    // The values a new player starts with are noted first, so the checks below measure gains and
    // do not rely on particular starting amounts.
    const int32_t points = skillPoints->skillPoints();
    const int vipPoints = vip->points();
    const int64_t experience = player->experience();
    const int32_t grayExperience = heroes->GetHero("Gray")->experience();

    auto nanobot = claim(RewardType::NanoBot, 3, "nanobot2");
    EXPECT_EQ(nanobots->GetNanobotCount(Nanobot::Id2), 3);
    EXPECT_EQ(nanobot.As<GameRewardNanoBot>()->nanobotXp(), 250);
    claim(RewardType::VipPoint, 10);
    EXPECT_EQ(vip->points(), vipPoints + 10);
    claim(RewardType::SkillPoint, 2);
    EXPECT_EQ(skillPoints->skillPoints(), points + 2);
    claim(RewardType::PlayerExperience, 5);
    EXPECT_EQ(player->experience(), experience + 5);
    claim(RewardType::HeroExperience, 30, "Gray");
    EXPECT_EQ(heroes->GetHero("Gray")->experience(), grayExperience + 30);

    Ref<Hero> kara = heroes->GetHero("Kara");
    ASSERT_TRUE(kara->isLockedHero());
    // For this type the amount is read as the level to reach, not as a number of heroes, and the
    // claim unlocks Kara on the way.
    auto upgraded = claim(RewardType::UpgradedHero, 3, "Kara");
    EXPECT_FALSE(kara->isLockedHero());
    EXPECT_EQ(kara->level(), 3) << "the grant sets the level, whatever the player's";
    // The index counts from zero, so 2 is the weapon's third step, level with the hero.
    EXPECT_EQ(kara->weaponBoughtIndex(), 2);
    // The reward refers to the very hero of the roster and not to a copy, so what it shows is what
    // the player owns.
    EXPECT_EQ(upgraded.As<GameRewardUpgradedHero>()->hero().get(), kara.get());
}

TEST_F(HeroProgressionOverServerTest, TheTutorialCratesFirstRewardUnlocksALockedHero) {
    ASSERT_NO_FATAL_FAILURE(StartSignedIn());
    ASSERT_TRUE(RunUntil([this] { return Manager<HeroManager>("Heroes")->heroesAreCreated(); }));
    auto configurations = Engine::Container::project().Resolve<Tarnwick::Core::ConfigurationsModule>();
    auto table = configurations->GetConfig<CrateConfig>("TutorialCrate");
    ASSERT_TRUE(table && !table->rows.empty());
    // The row keeps its items as JSON text in one cell, so they are parsed here before the first
    // one is read into a record.
    const Json items = Json::Parse(table->rows.front()->items());
    ASSERT_GT(items.size(), 0u);
    auto first = Engine::JsonSerializer::Read<Ref<CrateItemConfigData>>(items.items().front());
    auto rewards = Manager<GameRewardParsing>("Economy")->ParseCrateConfigRow(*first);
    ASSERT_FALSE(rewards.empty());
    // The cast gives an empty Ref for any other kind of reward, and the assertion then stops the
    // test before the card is used.
    auto card = rewards.front().As<GameRewardCard>();
    ASSERT_TRUE(card && card->isHeroCard());
    Ref<Hero> hero = card->card().As<HeroCard>()->hero();
    ASSERT_TRUE(hero);
    EXPECT_TRUE(hero->isLockedHero());
    // Even the smallest amount the crate may give has to pay for the unlocking, so a new player is
    // not left with cards that are too few.
    EXPECT_GE(card->minReceiveAmount(), hero->cardsForUnlock());
}

TEST_F(HeroProgressionOverServerTest, EveryAuthoredHeroBuildsWithFilledInTextsAndStatistics) {
    // The fixture fails the test on any error line of the start-up and the roster's build.
    ASSERT_NO_FATAL_FAILURE(StartSignedIn());
    ASSERT_TRUE(RunUntil([this] { return Manager<HeroManager>("Heroes")->heroesAreCreated(); }));
    auto configurations = Engine::Container::project().Resolve<Tarnwick::Core::ConfigurationsModule>();
    // The table's rows say how many heroes there should be, so a hero skipped during the build
    // shows as a difference in number.
    const auto rows = configurations->GetConfig<HeroesConfig>("HeroesConfig")->rows;
    const auto& heroes = Manager<HeroManager>("Heroes")->heroes();
    EXPECT_EQ(heroes.size(), rows.size()) << "no authored hero is left out";
    // The comparison above would also hold for an empty table with an empty roster; this lower
    // limit rules that out.
    EXPECT_GE(heroes.size(), 26u);
    // A key without a translation is shown as the key itself, so a text beginning with "ID_"
    // counts as not filled in. Searching backwards from position 0 tests the beginning alone, and
    // "ID_" further on in a text does no harm.
    const auto filled = [](const std::string& text) { return !text.empty() && text.rfind("ID_", 0) != 0; };
    for (const Ref<Hero>& hero : heroes) {
        const std::string& id = hero->heroId();
        EXPECT_TRUE(filled(hero->name())) << id;
        EXPECT_TRUE(filled(hero->description())) << id;
        EXPECT_TRUE(filled(hero->quote())) << id;
        EXPECT_TRUE(filled(hero->abilityItem().description())) << id;
        EXPECT_TRUE(filled(hero->passiveSkill().description())) << id;
        EXPECT_GT(hero->totalPower(), 0) << id;
        EXPECT_GT(hero->weaponItem().shotDamage(), 0.0f) << id;
        // Walks all of the hero's items, as each kind builds its statistics in its own way; the
        // hero and the slot in the message tell which one failed.
        for (IItem* item : hero->GetItems()) {
            const auto statistics = item->GetStatistics();
            EXPECT_FALSE(statistics.empty()) << id << " " << item->slotType();
            for (const auto& statistic : statistics) {
                EXPECT_TRUE(filled(statistic->localizedName())) << id << " " << statistic->nameId();
                EXPECT_FALSE(statistic->value().empty()) << id << " " << statistic->nameId();
            }
        }
    }
}

TEST_F(HeroProgressionOverServerTest, EveryCrateTableOffersRewardsOfCardsAndNanobotsThatExist) {
    ASSERT_NO_FATAL_FAILURE(StartSignedIn());
    ASSERT_TRUE(RunUntil([this] { return Manager<HeroManager>("Heroes")->heroesAreCreated(); }));
    auto configurations = Engine::Container::project().Resolve<Tarnwick::Core::ConfigurationsModule>();
    auto parsing = Manager<GameRewardParsing>("Economy");
    // The three tables are read by name, and an empty one fails at once, since the loops below
    // would pass over it without a check.
    for (const char* name : {"HeroCrate", "ItemCrate", "TutorialCrate"}) {
        auto table = configurations->GetConfig<CrateConfig>(name);
        ASSERT_TRUE(table && !table->rows.empty()) << name;
        for (const auto& row : table->rows) {
            const Json items = Json::Parse(row->items());
            // Checked before the loop, so a cell that holds something other than a list is
            // reported by the name of its table.
            ASSERT_EQ(items.kind(), Engine::JsonKind::Array) << name << " lists its crate items";
            for (const Json& item : items.items()) {
                auto data = Engine::JsonSerializer::Read<Ref<CrateItemConfigData>>(item);
                // One crate item may give several rewards, and an item that gives none would leave
                // the player with nothing.
                const auto rewards = parsing->ParseCrateConfigRow(*data);
                ASSERT_FALSE(rewards.empty()) << name << " " << data->rewardId;
                for (const Ref<GameReward>& reward : rewards) {
                    // A reward of weight zero could not be drawn, although the table offers it.
                    EXPECT_GT(reward->weight(), 0) << name << " " << data->rewardId;
                    // The range shown to the player has to begin at one or more and must not run
                    // backwards.
                    EXPECT_GE(reward->minNumberForGui(), 1) << name << " " << data->rewardId;
                    EXPECT_GE(reward->maxNumberForGui(), reward->minNumberForGui());
                    // Other kinds of reward have no card and are passed over; for a card reward,
                    // an empty card means that the table names one that does not exist.
                    if (auto card = reward.As<GameRewardCard>())
                        EXPECT_TRUE(card->card()) << name << ": no card " << data->rewardId;
                }
            }
        }
    }
}

}  // namespace HeroProgressionTests
