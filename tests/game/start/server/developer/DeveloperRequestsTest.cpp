/*
 * Checks the developer commands without a server: the endpoint and fields each one posts, the log
 * lines their constructors write, and the event raised when tutorials are skipped. Most of this
 * happens during construction, so the listeners are set up before the objects under test are
 * created.
 */
#include "engine/tasks/FrameDriver.h"
#include "framework/core/events/EventAggregator.h"
#include "framework/server/ServerFixture.h"
#include "game/start/server/developer/DebugActions.h"
#include "game/start/server/developer/DebugCommands.h"

namespace DeveloperRequestsTests {
using namespace ServerTests;
using namespace Kelvo;

TEST(DeveloperRequests, EachPostsItsValueUnderItsKey) {
    struct Case {
        Ref<ServerActionData> request;
        std::string id;
        Fields fields;
    };
    // Turns each differently typed request into the base reference the table holds. The template
    // keyword is needed because the type of request is not known until the lambda is called.
    auto as = [](auto request) { return request.template As<ServerActionData>(); };
    // The key differs from command to command: experience alone is posted as "exp", but as
    // "experience" when it goes with a level. A false isServerError leaves the field out, and true
    // posts "1".
    const std::vector<Case> cases = {
        {as(New<AddEnergyDebugCommand>(30)), "debugaddenergy", {{"amount", "30"}}},
        {as(New<DebugSetHardCurrencyCommand>(-5)), "debugsethard", {{"amount", "-5"}}},
        {as(New<DebugSetTitanStimpacksCommand>(2)), "debugsettitanstimpacks", {{"amount", "2"}}},
        {as(New<DebugSetLevelCommand>(9)), "debugsetlevel", {{"index", "9"}}},
        {as(New<DebugSetExperienceCommand>(900)), "debugsetexperience", {{"exp", "900"}}},
        {as(New<DebugSetVipPointsCommand>(400000)), "debugsetvippoints", {{"points", "400000"}}},
        {as(New<DebugSetAllianceLevelCommand>(3)), "debugsetalliancelevel", {{"level", "3"}}},
        {as(New<DebugSetAllianceXpCommand>(70)), "debugsetalliancexp", {{"xp", "70"}}},
        {as(New<DebugSetLevelOrExperienceCommand>(4, 120)),
         "debugsetlevelorexperience",
         {{"index", "4"}, {"experience", "120"}}},
        {as(New<DebugUnlockAllHeroesCommand>()), "debugunlockallheroes", {}},
        {as(New<DebugSendErrorCommand>(false)), "debugsenderrorcommand", {}},
        {as(New<DebugSendErrorCommand>(true)), "debugsenderrorcommand", {{"isServerError", "1"}}},
        {as(New<AddCurrenciesDebugAction>()), "debugaddcurrencies", {}},
        {as(New<DebugSendErrorAction>(true)), "debugsenderror", {{"isServerError", "1"}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.request->id(), c.id);
        EXPECT_EQ(FieldsOf(*c.request), c.fields) << c.id;
    }
    // Built without a value, the command must post no field at all.
    EXPECT_EQ(DebugSetVipLevelCommand().postData.size(), 0u) << "the shell a stored batch is read into";
}

TEST(DeveloperRequests, LogLinesNameTheValueWhereTheySaySo) {
    Engine::LogCapture errors;
    std::vector<std::string> lines;
    // Registered before the commands are built, because they log from their constructors and
    // nothing is sent here.
    const int listener =
        Engine::Log::Listen([&](Engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    DebugSetAllianceXpCommand xp(70);
    DebugSetSoftCurrencyCommand soft(10);
    DebugSetVipLevelCommand vip(2);
    // The listener writes into a local vector by reference, so it is removed before that vector
    // goes away, and before the checks.
    Engine::Log::Unlisten(listener);
    // Three commands give two lines: the alliance one includes its 70, the soft currency one omits
    // its 10, and the VIP one logs nothing.
    EXPECT_EQ(lines, (std::vector<std::string>{"#Server# setting alliance xp to 70", "#Server# SetSoftCurrency"}));
    EXPECT_TRUE(errors.lines().empty());
}

TEST(DeveloperRequests, SkippingTutorialsAnnouncesItselfAndCarriesTheIds) {
    auto bus = New<EventAggregator>();
    std::vector<Ref<SkipTutorialsAndAddStuffAction>> seen;
    // Subscribing has to come before Create, which publishes the action at once; the check below
    // runs no frames in between.
    auto subscription = bus->Subscribe<SkipTutorialsAndAddStuffAction>(
        [&](const Ref<SkipTutorialsAndAddStuffAction>& action) { seen.push_back(action); });
    auto action = SkipTutorialsAndAddStuffAction::Create({"t1", "t2"}, *bus);
    ASSERT_EQ(seen.size(), 1u);
    // Subscribers get the very object that Create returns, not a copy.
    EXPECT_EQ(seen[0], action);
    EXPECT_EQ(action->id(), "debugskiptutorialsandaddstuff");
    // All ids travel in one field as a JSON array.
    EXPECT_EQ(FieldsOf(*action), (Fields{{"tutorialIds", R"(["t1","t2"])"}}));
    EXPECT_EQ(action->guiText(), "Skip Tutorials and Add Stuff");
    EXPECT_EQ(AddCurrenciesDebugAction().guiText(), "Add currencies");
    EXPECT_EQ(DebugSendErrorAction(false).guiText(), "Test Send Error");
}

}  // namespace DeveloperRequestsTests
