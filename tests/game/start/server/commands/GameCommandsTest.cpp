/*
 * Pins down what the game's server commands post and keep. WireCases pairs a long list of commands
 * with their endpoint ids and expected fields; one test compares them directly, another sends the
 * same list through the buffer, a quit and a new module, and compares again. Values that commands
 * keep for their subscribers are checked apart, since they are not stored with the posted fields.
 * A further test looks at a batch as the server gets it and at the log, which must not show a
 * device token.
 */
#include <utility>

#include "engine/data/Json.h"
#include "framework/server/ServerFixture.h"
#include "game/model/records/core/DatabaseReward.h"
#include "game/start/server/commands/ads/WatchCurrencyAdRewardCommand.h"
#include "game/start/server/commands/events/EventCommands.h"
#include "game/start/server/commands/inbox/InboxCommands.h"
#include "game/start/server/commands/missions/MissionCommands.h"
#include "game/start/server/commands/objectives/ObjectiveCommands.h"
#include "game/start/server/commands/offers/OfferCommands.h"
#include "game/start/server/commands/raids/RaidCommands.h"
#include "game/start/server/commands/roster/RosterCommands.h"
#include "game/start/server/commands/stores/StoreCommands.h"

namespace GameCommandsTests {
using namespace ServerTests;
using namespace Kelvo;

// minAmount and maxAmount are left as created, and appear as 0 in the posted text.
Ref<DatabaseReward> Reward(RewardType type, int32_t amount, std::string param = "") {
    auto reward = New<DatabaseReward>();
    reward->type = type;
    reward->amount = amount;
    reward->param = std::move(param);
    return reward;
}

// Two soft amounts with a card between them: a sum of soft currency must give 120 + 30 = 150 and
// pass over the 3 cards.
const std::vector<Ref<DatabaseReward>> kRewards{Reward(RewardType::Soft, 120), Reward(RewardType::Card, 3, "nolan"),
                                                Reward(RewardType::Soft, 30)};
// The posted form of kRewards, in the same order. A type travels as its number, 1 for Soft and 4
// for Card. The adjacent literals join into one text, so a space or comma added in one of them
// changes the expected field.
const std::string kRewardsText = R"([{"type":1,"amount":120,"param":"","minAmount":0,"maxAmount":0},)"
                                 R"({"type":4,"amount":3,"param":"nolan","minAmount":0,"maxAmount":0},)"
                                 R"({"type":1,"amount":30,"param":"","minAmount":0,"maxAmount":0}])";

// The command is held by its base type so that different classes fit one list; its real class is
// compared after the restart.
struct WireCase {
    Ref<ServerCommand> command;
    std::string id;
    Fields fields;
};

// Creates a command and returns it as its base type. The word template is needed because the type
// New returns depends on T. A bare braced list cannot be deduced through Args, which is why the
// cases name their argument types, such as std::vector<std::string>{"gray"}.
template <class T, class... Args>
Ref<ServerCommand> Make(Args&&... args) {
    return New<T>(std::forward<Args>(args)...).template As<ServerCommand>();
}

// Builds new commands on each call, so the tests do not share objects. Some constructors take more
// than the command posts: EvolveHeroCommand is given 2 and 1000 around the sale, and neither is
// among its fields. A case added here is checked for its wire form and for its return after a
// restart.
std::vector<WireCase> WireCases() {
    // The two cases of an optional sale: with none, the saleId field is missing from the post, not
    // sent empty.
    const std::optional<std::string> none;
    const std::optional<std::string> sale = "sale-7";
    // Fields are texts, with flags as True or False and lists as JSON. Some places are shifted on
    // the way: DarkZoneStage{2, 5} posts stageNumber 3 but missionNumber 5,
    // ClaimGrowthFundTierCommand turns tier 0 into 1, and the dark zone quick win turns mission 1
    // into missionIndex 0. A campaign quick win posts the whole ticket cost, 3 wins at 2 each
    // giving 6, and adds isFromAd and isTutorial just where they are true.
    return {
        {Make<CacheHeroPowerCommand>("nolan", 1500, -20),
         "cacheheropower",
         {{"power", "1500"}, {"oldPower", "-20"}, {"heroId", "nolan"}}},
        {Make<UnlockHeroCommand>("gray", 10, 500),
         "unlockhero",
         {{"heroId", "gray"}, {"cardsUsed", "10"}, {"currencySpent", "500"}}},
        {Make<EvolveHeroCommand>("gray", 20, 900, 2, none, 1000),
         "evolvehero",
         {{"heroId", "gray"}, {"cardsUsed", "20"}, {"currencySpent", "900"}}},
        {Make<EvolveHeroCommand>("gray", 20, 900, 2, sale, 1000),
         "evolvehero",
         {{"heroId", "gray"}, {"cardsUsed", "20"}, {"currencySpent", "900"}, {"saleId", "sale-7"}}},
        {Make<UpgradeSlotCommand>("rifle", "nolan", "0", 4, 250, 6, "IronRifle", none, 900),
         "upgradeslot",
         {{"heroId", "nolan"}, {"slotId", "0"}, {"boughtIndex", "4"}, {"paidSoft", "250"}}},
        {Make<UpgradeSlotCommand>("rifle", "nolan", "0", 4, 250, 6, "IronRifle", sale, 900),
         "upgradeslot",
         {{"heroId", "nolan"}, {"slotId", "0"}, {"boughtIndex", "4"}, {"paidSoft", "250"}, {"saleId", "sale-7"}}},
        {Make<UpgradePassiveSkillSlotCommand>("nolan", "3", 2, "Rage", 300, 5, sale, 900),
         "upgradepassiveskillslot",
         {{"heroId", "nolan"}, {"slotId", "3"}, {"boughtIndex", "2"}, {"paidSoft", "300"}, {"saleId", "sale-7"}}},
        {Make<PassiveSkillShownCommand>("nolan"), "passiveskillshown", {{"heroId", "nolan"}}},
        {Make<UseNanoBotCommand>("nanobot2", "nolan", false, 700),
         "usenanobot",
         {{"nanoBotId", "nanobot2"}, {"heroId", "nolan"}, {"clientLeveledUp", "False"}}},
        {Make<UseNanoBotCommand>("nanobot4", "nolan", true, 700),
         "usenanobot",
         {{"nanoBotId", "nanobot4"}, {"heroId", "nolan"}, {"clientLeveledUp", "True"}}},
        {Make<FuseCatalystCommand>("CatalystTier1Toxic", 9, "CatalystTier2Toxic", 3),
         "fusecatalyst",
         {{"spendCatalyst", "CatalystTier1Toxic"}, {"newAmount", "3"}}},
        {Make<Server::ExchangeHeroCardsForCatalystCommand>("penelope", 40, 4),
         "exchangeherocardsforcatalyst",
         {{"heroId", "penelope"}, {"heroCards", "40"}, {"catalystsAdded", "4"}}},
        {Make<ChangePortraitCommand>("gray"), "changeportrait", {{"heroId", "gray"}}},
        {Make<ChangeLanguageAction>("German"), "changelanguage", {{"newLanguage", "German"}}},
        {Make<WatchHeroAdRewardCommand>("Nolan", 2), "watchheroadreward", {{"heroName", "Nolan"}, {"amount", "2"}}},
        {Make<WatchCurrencyAdRewardCommand>("Spin_Double_Reward", CurrencyType::Hard, 20),
         "watchcurrencyadreward",
         {{"currency", "Hard"}, {"amount", "20"}, {"source", "Spin_Double_Reward"}}},
        {Make<WatchCurrencyAdRewardCommand>("Campaign_Normal_Bucks", CurrencyType::Soft, 300, 12),
         "watchcurrencyadreward",
         {{"currency", "Soft"}, {"amount", "300"}, {"source", "Campaign_Normal_Bucks"}, {"missionId", "12"}}},
        {Make<WatchCurrencyAdRewardCommand>("Dark_Zone_Bucks", CurrencyType::Soft, 150,
                                            WatchCurrencyAdRewardCommand::DarkZoneStage{2, 5}),
         "watchcurrencyadreward",
         {{"currency", "Soft"},
          {"amount", "150"},
          {"source", "Dark_Zone_Bucks"},
          {"stageNumber", "3"},
          {"missionNumber", "5"}}},
        {Make<MotivateHeroCommand>("gray", 50, 1),
         "motivatehero",
         {{"heroId", "gray"}, {"price", "50"}, {"stimpackPrice", "1"}}},
        {Make<MotivateDarkZoneHeroCommand>("gray"), "motivatedarkzonehero", {{"heroId", "gray"}}},
        {Make<MotivateTitanHeroCommand>("gray"), "motivatetitanhero", {{"heroId", "gray"}}},
        {Make<StartRaidCommand>("raid-3", std::vector<std::string>{"gray", "nolan"}, 7200, 1767000000123),
         "startraid",
         {{"raidId", "raid-3"}, {"heroes", R"(["gray","nolan"])"}, {"startTime", "1767000000123"}}},
        {Make<QuickWinCommand>(QuickWinCommand::MissionTexts{"1-2", "none"}, "12", true, 3, kRewards, "campaign", false,
                               false, 2, 1767000000),
         "quickwin",
         {{"missionId", "12"},
          {"isHard", "True"},
          {"rewards", kRewardsText},
          {"wins", "3"},
          {"time", "1767000000"},
          {"ticketCost", "6"}}},
        {Make<QuickWinCommand>(QuickWinCommand::MissionTexts{}, "1", false, 1, std::vector<Ref<DatabaseReward>>{},
                               "campaign", true, true, 1, 5),
         "quickwin",
         {{"missionId", "1"},
          {"isHard", "False"},
          {"rewards", "[]"},
          {"wins", "1"},
          {"time", "5"},
          {"isFromAd", "True"},
          {"isTutorial", "True"},
          {"ticketCost", "1"}}},
        {Make<QuickWinDailyOpCommand>(31, QuickWinDailyOpCommand::Data{2, 3}, "Toxic-3", 4, kRewards, 2),
         "quickwindailyop",
         {{"dailyOpId", "31"}, {"rewards", kRewardsText}, {"wins", "4"}}},
        {Make<QuickWinDarkZoneCommand>(QuickWinDarkZoneCommand::Mission{0, 1, WeaponType::Shotgun, "1-1"}, kRewards, 2,
                                       std::vector<std::string>{"gray"}),
         "quickwindarkzone",
         {{"stageIndex", "0"}, {"missionIndex", "0"}, {"rewards", kRewardsText}, {"heroIds", R"(["gray"])"}}},
        {Make<ResetDailyOpsWinsCommand>(ElementType::Kinetic, 40, none),
         "resetdailyopswins",
         {{"levelType", "Kinetic"}, {"price", "40"}}},
        {Make<ResetDailyOpsWinsCommand>(ElementType::Nuclear, 40, sale),
         "resetdailyopswins",
         {{"levelType", "Nuclear"}, {"price", "40"}, {"saleId", "sale-7"}}},
        {Make<ResetHardMissionsWinsCommand>(17, 30, sale),
         "resethardmissionswins",
         {{"missionId", "17"}, {"costOnClient", "30"}, {"saleId", "sale-7"}}},
        {Make<BuyDailyOpsTypeUnlockCommand>("Magnetic", 100),
         "buydailyopstypeunlock",
         {{"elementType", "Magnetic"}, {"unlockCost", "100"}}},
        {Make<SetDailyUnlockTimestampCommand>(-1), "setdailyunlocktimestamp", {{"timestamp", "-1"}}},
        {Make<ClaimDarkZoneStageCommand>(2), "claimdarkzonestage", {{"stageId", "2"}}},
        {Make<SetAbyssalZoneShowCommand>(), "setabyssalzoneshown", {}},
        {Make<SetDarkZoneQuickWinShowCommand>(), "setdarkzonequickwinshown", {}},
        {Make<BuyArenaStoreItemCommand>(3, 450, BuyStoreItemCommand::Reward{RewardType::Card, "gray", 5}),
         "buyarenastoreitem",
         {{"itemIndex", "3"}, {"tokenCost", "450"}}},
        {Make<BuyAllianceStoreItemCommand>(0, 1, BuyStoreItemCommand::Reward{}),
         "buyalliancestoreitem",
         {{"itemIndex", "0"}, {"tokenCost", "1"}}},
        {Make<BuyDarkZoneItemCommand>(1, 2, BuyStoreItemCommand::Reward{}),
         "buydarkzoneitem",
         {{"itemIndex", "1"}, {"tokenCost", "2"}}},
        {Make<BuyVersusStoreItemCommand>(2, 3, BuyStoreItemCommand::Reward{}),
         "buyversusstoreitem",
         {{"itemIndex", "2"}, {"tokenCost", "3"}}},
        {Make<StoreShownCommand>(StoreShownCommand::SECONDARY_EVENT_STORE_ID),
         "storeshown",
         {{"storeId", "secondaryeventstore"}}},
        {Make<AddEventPointsCommand>("ev-1", 25, "kills", "{\"enemy\":\"boss\"}"),
         "addeventpoints",
         {{"eventId", "ev-1"}, {"points", "25"}, {"ruleId", "kills"}}},
        {Make<ClaimEventRankCommand>("ev-1", "r2"), "claimeventrank", {{"eventId", "ev-1"}, {"rankId", "r2"}}},
        {Make<ClaimEventTierCommand>("ev-1", "t5", true),
         "claimeventtier",
         {{"eventId", "ev-1"}, {"eventTierId", "t5"}}},
        {Make<AddPointsToPowerFightPoolCommand>(70), "addpowerfightpoints", {{"points", "70"}}},
        {Make<SetMissedSubmissionShown>(), "setsubmissionshown", {}},
        {Make<OfferShownCommand>("o1"), "offershown", {{"offerId", "o1"}}},
        {Make<OfferExpiredCommand>("o2"), "offerexpired", {{"offerId", "o2"}}},
        {Make<TriggerOfferCommand>("o3"), "triggeroffer", {{"offerId", "o3"}}},
        {Make<ClaimGrowthFundTierCommand>(0, "fund-a"), "claimgrowthfund", {{"tier", "1"}, {"fundId", "fund-a"}}},
        {Make<ClaimMessageCommand>("m1"), "claimmessage", {{"messageId", "m1"}}},
        {Make<ReadMessageCommand>("m2"), "readmessage", {{"messageId", "m2"}}},
        {Make<ChangeNotificationSettingsCommand>(-1, -1),
         "changenotificationsettings",
         {{"notificationsValue", "-1"}, {"remindersValue", "-1"}}},
        {Make<SetDeviceTokenCommand>("push-secret"), "setdevicetoken", {{"token", "push-secret"}}},
        {Make<RateUsDialogShownCommand>(), "rateusdialogshown", {}},
        {Make<ClaimObjectiveCommand>(ObjectivePlace{2, "op-4", "pack-1"}),
         "claimobjective",
         {{"objectiveIndex", "2"}, {"operationId", "op-4"}, {"packId", "pack-1"}}},
        {Make<UpdateObjectiveCommand>(
             UpdateObjectiveCommand::Progress{{2, "op-4", "pack-1"}, 17, true, false, "Kill", 20, {}}),
         "updateobjective",
         {{"objectiveIndex", "2"}, {"operationId", "op-4"}, {"packId", "pack-1"}, {"value", "17"}}},
        {Make<ClaimDailyTaskCommand>("KillZombies", -1),
         "claimdailytask",
         {{"taskId", "-1"}, {"taskType", "KillZombies"}}},
        {Make<UpdateDailyTaskCommand>(3, 40, "KillZombies"),
         "updatedailytask",
         {{"taskId", "3"}, {"taskType", "KillZombies"}, {"value", "40"}}},
        {Make<ClaimHeroAssemblyElementRewardCommand>(ElementType::Electric),
         "claimfactionreward",
         {{"element", "Electric"}}},
        {Make<HeroAssemblyShownCommand>(), "heroassemblyshown", {}},
    };
}

TEST(GameCommands, EachPostsItsFieldsInOrderUnderItsEndpoint) {
    for (const WireCase& c : WireCases()) {
        // EXPECT lets the loop go on after a mismatch, and c.id in the message below tells which
        // command failed.
        EXPECT_EQ(c.command->id(), c.id);
        EXPECT_EQ(FieldsOf(*c.command), c.fields) << c.id;
    }
}

// The constructors are called directly here, not through Make, so plain braces can stand for the
// nested structs.
TEST(GameCommands, KeptValuesAreWhatTheirSubscribersRead) {
    QuickWinCommand quickWin({"1-2", "none"}, "12", false, 3, kRewards, "campaign", false, false, 2, 1);
    // 3 wins at 2 tickets each make 6.
    EXPECT_EQ(quickWin.ticketCost, 6);
    EXPECT_EQ(quickWin.receivedRewards.size(), 3u);
    EXPECT_EQ(quickWin.missionIdFormattedString, "1-2");

    // Stage 2 counts from 0 and is kept as 3; mission 4 counts from 1 and stays 4.
    QuickWinDarkZoneCommand darkZone({2, 4, WeaponType::Shotgun, "3-4"}, kRewards, 2, {});
    EXPECT_EQ(darkZone.ticketCost, 2) << "one win's cost, not multiplied";
    // 120 + 30, the two soft rewards; the card adds nothing.
    EXPECT_EQ(darkZone.bucksEarned, 150);
    EXPECT_EQ(darkZone.stage, 3);
    EXPECT_EQ(darkZone.missionNumber, 4);
    // Hard currency does not count as bucks, so the sum stays 0.
    EXPECT_EQ(QuickWinDarkZoneCommand({}, {Reward(RewardType::Hard, 9)}, 1, {}).bucksEarned, 0);

    QuickWinDailyOpCommand dailyOp(31, {2, 3}, "Toxic-3", 4, {}, 2);
    EXPECT_EQ(dailyOp.ticketCost, 8);
    EXPECT_EQ(dailyOp.data.difficulty, 3);

    UpgradePassiveSkillSlotCommand skill("nolan", "3", 2, "Rage", 300, 5, std::nullopt, 900);
    // The bought index 2 counts from 0, so the level reached is 3.
    EXPECT_EQ(skill.skillLevel(), 3);
    EXPECT_EQ(skill.skillPoints, 5);
    EXPECT_EQ(skill.currencySpent, 300);

    FuseCatalystCommand fuse("CatalystTier1Toxic", 9, "CatalystTier2Toxic", 3);
    EXPECT_EQ(fuse.craftedCatalystInfo, "CatalystTier2Toxic");
    EXPECT_EQ(fuse.spendAmountInfo, 9);
    EXPECT_DOUBLE_EQ(StartRaidCommand("r", {"a"}, 7200, 0).expectedLength, 7200.0);

    BuyArenaStoreItemCommand card(3, 450, {RewardType::Card, "gray", 5});
    EXPECT_EQ(card.rewardId, "gray");
    // Here the type goes by name, unlike the number used in the rewards field of a quick win.
    EXPECT_EQ(card.rewardFormattedInfo, R"([{"type":"Card","id":"gray","amount":5}])");
    BuyVersusStoreItemCommand gold(0, 10, {RewardType::Hard, "", 100});
    EXPECT_EQ(gold.rewardId, "Hard") << "a reward without a param is named by its type";
    EXPECT_EQ(gold.rewardAmount, 100);
}

using SentGameCommands = ServerTest;

// The fixture is an alias of ServerTest, which gives the test a suite name of its own.
TEST_F(SentGameCommands, ADeviceTokenInABatchNeverReachesTheLog) {
    // Takes the bufferId out of the first entry of the posted batch and returns it under bfs with
    // a result of its own. For a buffer named b the reply is {"id":1,"bfs":{"b":{"id":1}}}, after
    // which the buffer drops the saved batch.
    Script([](const TestHttpServer::Request& request) {
        const auto batch = Engine::Json::Parse(Field(request, "buffer0"));
        const std::string id = batch[0].Find("Item2")->Find("bufferId")->AsString();
        return TestHttpServer::Reply{200, R"({"id":1,"bfs":{")" + id + R"(":{"id":1}}})"};
    });
    // The buffer is started first, so the token travels in a batch.
    buffer->StartBuffer();
    module->BufferAction(New<SetDeviceTokenCommand>("push-secret"));
    // Waits for both: the list of saved buffers may be empty before anything is sent, and a
    // received request alone does not mean that the reply has been handled.
    ASSERT_TRUE(RunUntil([&] { return !server->received().empty() && buffer->savedBuffers().empty(); }));
    // The request must carry the token and the log must name the command; without these two checks
    // the zero count below would also pass if nothing had been sent or logged.
    EXPECT_NE(Field(server->received()[0], "buffer0").find("push-secret"), std::string::npos);
    EXPECT_GT(CountLines("setdevicetoken"), 0u) << "the batch is logged";
    EXPECT_EQ(CountLines("push-secret"), 0u);
}

using StoredGameCommands = ServerTest;

TEST_F(StoredGameCommands, ComeBackWithTheirClassAndFieldsAfterARestart) {
    const std::vector<WireCase> cases = WireCases();
    for (const WireCase& c : cases) buffer->AddCommand(c.command);
    // Quitting has to store the buffer, and the new module reads it back, so the restored commands
    // are built from their stored form.
    module->OnApplicationQuit();
    StartModule();
    ASSERT_EQ(buffer->savedBuffers().size(), 1u);
    const auto& restored = buffer->savedBuffers()[0]->serverActions;
    // Asserted, since the loop below indexes both lists by the same i.
    ASSERT_EQ(restored.size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        // The addresses of the type objects are compared, so a command restored as its base or a
        // sibling class fails even if its id and fields agree.
        EXPECT_EQ(&restored[i]->GetType(), &cases[i].command->GetType()) << cases[i].id;
        EXPECT_EQ(restored[i]->id(), cases[i].id);
        EXPECT_EQ(FieldsOf(*restored[i]), cases[i].fields) << cases[i].id;
    }
    // Ends up as the first quick win in the list, which was made with kRewards; As gives null for
    // a command of another class. Its receivedRewards held three entries before the restart and is
    // empty now, while the posted rewards field came back whole.
    Ref<QuickWinCommand> quickWin;
    for (const auto& command : restored)
        if (!quickWin) quickWin = command.As<QuickWinCommand>();
    ASSERT_TRUE(quickWin);
    EXPECT_TRUE(quickWin->receivedRewards.empty()) << "kept values are not stored";
}

}  // namespace GameCommandsTests
