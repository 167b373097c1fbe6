/*
 * Checks the number handling of event rules, the text their parameters are sent as, the creation
 * of rules by id and the game modes a hero bonus covers. Most checks call static helpers or
 * objects built straight from a raw record. The energy rule is the exception: it is given an event
 * bus through Construct before Initialize reads its parameters.
 */
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>

#include "framework/core/events/EventAggregator.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "game/liveops/events/EventBonus.h"
#include "game/liveops/events/RegularEvent.h"
#include "game/liveops/events/rules/CampaignRules.h"
#include "game/liveops/events/rules/EventRule.h"
#include "game/liveops/events/rules/EventRulesFactory.h"
#include "game/menu/chrome/unlocks/GameModesUnlockManager.h"
#include "game/model/records/competition/EventDefinitionDataRaw.h"
#include "game/modes/campaign/CampaignManager.h"
#include "game/modes/campaign/SelectCampaignManager.h"

namespace EventRulesTests {

using namespace Kelvo::RegularEvents;
using Kelvo::GameModesGui::GameMode;

TEST(EventRulesTest, NumberParametersTakeSignsAndBlanksAndRefuseAnythingElse) {
    EXPECT_EQ(EventRule::ParseNumber(" 12 "), 12);
    EXPECT_EQ(EventRule::ParseNumber("-3"), -3);
    EXPECT_EQ(EventRule::ParseNumber("+7"), 7);
    EXPECT_EQ(EventRule::ParseParameter(std::optional<std::string>()), 0) << "an absent parameter";
    // Blanks around a number are dropped, but one inside it is refused. 99999999999 has only
    // digits and still fails, as it does not fit in 32 bits.
    for (const char* bad : {"seven", "7.5", "1 2", "99999999999", "--1", "", "  "})
        EXPECT_THROW(EventRule::ParseNumber(std::string(bad)), std::invalid_argument) << '"' << bad << '"';
}

TEST(EventRulesTest, AnEmptyNumberParameterIsABadRuleWhileAnAbsentOneIsNought) {
    auto raw = Engine::New<EventRuleRaw>();
    raw->id = "eventRuleEnergyPerAny";
    raw->paramY = "10";
    const auto bus = Engine::New<Tarnwick::Core::EventAggregator>();
    // Makes a new rule for each attempt, so the second Initialize cannot be affected by the first.
    auto rule = [&] {
        auto made = Engine::New<EventRuleEnergyPerAny>();
        // Naming the base class calls its Construct even if the derived class declares one of its
        // own.
        made->EventRule::Construct(bus, {});
        return made;
    };
    EXPECT_NO_THROW(rule()->Initialize(raw, nullptr)) << "no lower bound: from 0";
    // Assigning empty text makes the parameter present but blank, which is a different case from
    // never setting it.
    raw->paramX = "";
    EXPECT_THROW(rule()->Initialize(raw, nullptr), std::invalid_argument) << "an empty bound is no bound of 0";
}

TEST(EventRulesTest, ProductsWrapAtThirtyTwoBitsAndNeverLeaveRoomForUndefinedOverflow) {
    EXPECT_EQ(EventRule::Multiply(2, 37), 74);
    EXPECT_EQ(EventRule::Multiply(1, -250), -250);
    // 2^31 wraps to the most negative value, which the event then drops as no points.
    EXPECT_EQ(EventRule::Multiply(65536, 32768), INT32_MIN);
}

TEST(EventRulesTest, ParametersTravelJoinedByAPlusOrAloneAndRuleIdsMatchExactly) {
    struct Case {
        const char* x;
        const char* y;
        const char* sent;
    };
    for (const Case& c : {Case{"5", "10", "5+10"}, Case{"3", "", "3"}, Case{"", "4", "4"}, Case{"", "", ""}}) {
        auto raw = Engine::New<EventRuleRaw>();
        // The first parameter is left absent when the case gives no text, while the second is
        // always set, so both an absent and an empty value must be left out of the joined text,
        // along with the plus sign.
        if (*c.x) raw->paramX = c.x;
        raw->paramY = c.y;
        auto rule = Engine::New<EventRule>();
        rule->Initialize(raw, nullptr);
        EXPECT_EQ(rule->GetParameters(), c.sent) << c.x << "/" << c.y;
    }
    const EventRulesFactory factory;
    EXPECT_FALSE(factory.Create("ZombieHunt")) << "letter case counts";
    EXPECT_FALSE(factory.Create("noSuchRule"));
}

TEST(EventRulesTest, ABonusOfTheCampaignAndTheArenaAlsoCoversHardModeAndTheHolidayArena) {
    auto raw = Engine::New<EventHeroBonusRaw>();
    raw->gameModes = EventBonus::Campaign | EventBonus::Arena;
    // Two flags widen to four modes. The vectors are compared element by element, so the order of
    // the modes is checked too.
    EXPECT_EQ(EventBonus(raw).GetAffectedModes(), (std::vector<GameMode>{GameMode::NormalMode, GameMode::HardMode,
                                                                         GameMode::Arena, GameMode::HolidayArena}));
    raw->gameModes = EventBonus::All;
    EXPECT_EQ(EventBonus(raw).GetAffectedModes().size(), 7u);
    EXPECT_TRUE(EventBonus(nullptr).GetAffectedModes().empty()) << "an event without a bonus";
}

}  // namespace EventRulesTests
