/*
 * Publishes alliance, titan and chat events and checks what three reporters send through the
 * manager. The fixture keeps two records: the calls in phone, which Sent flattens into lines, and
 * the names of session payloads heard on the bus, in announced. Each test builds one reporter with
 * an empty last argument, so values that depend on the player's alliance come out empty or null.
 * Comparing whole lists also proves that no further event was sent.
 */
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "framework/gui/windows/GuiWindowEvents.h"
#include "framework/server/alliance/AllianceServerActions.h"
#include "framework/server/buffer/ServerActionsBuffer.h"
#include "framework/server/module/ServerModule.h"
#include "game/analytics/AnalyticsReceivers.h"
#include "game/analytics/GeneralEventAnalytics.h"
#include "game/analytics/modes/TitanAnalytics.h"
#include "game/analytics/social/AllianceAnalytics.h"
#include "game/analytics/social/VipChatAnalytics.h"
#include "game/model/records/alliances/KelvoAllianceDataRaw.h"
#include "game/model/records/alliances/KelvoAlliancePlayerDataRaw.h"
#include "game/modes/titans/TitanGameData.h"
#include "game/modes/titans/requests/TitanRequests.h"
#include "game/social/chat/vip/VipChatDialog.h"
#include "game/social/chat/vip/VipChatExplainedDialog.h"
#include "game/start/server/commands/raids/RaidCommands.h"

namespace Kelvo {

namespace {

using CreateAction =
    Tarnwick::Core::CreateAllianceServerAction<Alliances::KelvoAllianceDataRaw, Alliances::KelvoAlliancePlayerDataRaw>;

class AllianceReportersTest : public ::testing::Test {
protected:
    void SetUp() override {
        manager = MakeAnalyticsManager(consent, phone);
        consent->GiveConsent(7);
        // Only the names are kept, which is enough to show that a payload was published and how
        // often.
        subscription = bus->Subscribe<GeneralEventAnalytics::GeneralSessionAnalyticsData>(
            this, [this](const Engine::Ref<GeneralEventAnalytics::GeneralSessionAnalyticsData>& data) {
                announced.push_back(data->name);
            });
    }
    /// Each event as its name and its values, in order.
    std::vector<std::string> Sent() const {
        std::vector<std::string> lines;
        for (const auto& call : phone->calls()) {
            std::string line = call.name;
            for (const auto& item : call.parameters.items()) {
                // Element 2 of a parameter is its value; the key in front of it is dropped, so the
                // lines depend on the order of the parameters.
                const auto& value = item.items()[2];
                // Texts are added without quotes and other kinds as JSON. An empty text adds just
                // its space, which is why expected lines contain double or trailing spaces.
                line += " " + (value.kind() == Engine::JsonKind::String ? value.AsString() : value.Dump());
            }
            lines.push_back(line);
        }
        return lines;
    }

    Engine::Ref<FixedConsent> consent = Engine::New<FixedConsent>();
    Engine::Ref<Receivers> phone = Engine::New<Receivers>();
    Engine::Ref<Tarnwick::Core::EventAggregator> bus = Engine::New<Tarnwick::Core::EventAggregator>();
    Engine::Ref<AnalyticsManager> manager;
    Engine::Disposable subscription;
    std::vector<std::string> announced;
};

}  // namespace

TEST_F(AllianceReportersTest, TheAllianceLifeIsToldWithTheNameOfTheAllianceLeftAndThePriceOfTheFounding) {
    AllianceAnalytics reporter(*manager, *bus, {});
    // Only the id is known here, and the reporter has not yet seen a name for that alliance, so
    // the line has null and then an empty text.
    bus->Publish(Engine::New<Tarnwick::Core::LeaveAllianceServerAction>("a1"));
    bus->Publish(Engine::New<Tarnwick::Core::RequestJoinAllianceServerAction>("a2", "Night Shift"));
    // The first price, 500, is told as Soft. Four empty texts come before it and one after it,
    // which explains the five spaces in a row and the one at the end.
    bus->Publish(Engine::New<CreateAction>(500, 0, "3", true, 0, "DE", "Gallery Guard", "GALG", std::nullopt));
    EXPECT_EQ(Sent(), (std::vector<std::string>{
                          "alliance_left null ",
                          "alliance_join_applied Night Shift",
                          "alliance_created     Soft 500 ",
                      }))
        << "a leave before any join or load names no alliance";
}

TEST_F(AllianceReportersTest, ATitanFightsEndTellsTheHeartsLeftAndTheStimpackItsHero) {
    TitanAnalytics reporter(*manager, *bus, {});
    auto end = Engine::New<Alliances::EndTitanGameAction>();
    end->titanStats = Engine::New<TitanGameData>();
    end->titanStats->titanRarity = Alliances::TitanRarity::Brutal;
    // Not a whole number on purpose: 61.9 has to arrive as 61, where rounding would give 62.
    end->titanStats->time = 61.9;
    // The hearts left are the starting hearts less those lost, 5 - 2 = 3, the last value of the
    // line. The maximum of 20 stands just before it and plays no part in the sum.
    end->titanStats->startHearts = 5;
    end->titanStats->heartsLost = 2;
    end->titanStats->maxHearts = 20;
    bus->Publish(end);
    bus->Publish(Engine::New<Tarnwick::Core::CommandAdded<MotivateTitanHeroCommand>>(
        Engine::New<MotivateTitanHeroCommand>("Vex")));
    EXPECT_EQ(Sent(), (std::vector<std::string>{
                          "titan_mission_end  null null brutal 0 61 0 0 False 20 3",
                          "titan_stimpack_used  Vex",
                      }))
        << "outside an alliance, with no titans known; the length is cut to whole seconds";
    // The end of the fight raises this one payload on the bus; the stimpack adds none.
    EXPECT_EQ(announced, (std::vector<std::string>{"titan_hearts"}));
}

TEST_F(AllianceReportersTest, IntelThatCompletesATitanTellsItUnlockedFromTheReplyBeforeTheTitansListTakesItIn) {
    TitanAnalytics reporter(*manager, *bus, {});
    const auto server = Engine::New<Tarnwick::Core::ServerModule>();
    // Submits 100 intel for titan 1 and makes the server's reply state the total reached
    // afterwards. The requirement of 300 is part of the same reply, so the reporter can compare
    // the two without a titans list.
    const auto submitted = [&](int32_t intelAfter) {
        auto action = Engine::New<Alliances::SubmitIntelServerAction>(1, 100, Alliances::TitanRarity::Tough);
        // The reply has to be read before the action is published, or the reporter would find no
        // totals in it.
        action->OnResponse(R"({"id":1,"alliance":{"titansData":{"titans":{"1":{"actualIntel":)" +
                               std::to_string(intelAfter) + R"(,"definition":{"requiredIntel":300}}}}}})",
                           *server);
        bus->Publish(action);
    };
    // 200 is below the required 300, so only the submission itself is told.
    submitted(200);
    // 300 equals the requirement, and reaching it exactly is enough: titan_unlocked follows the
    // submission.
    submitted(300);
    EXPECT_EQ(Sent(), (std::vector<std::string>{
                          "titan_intel_submited  null null tough 100",
                          "titan_intel_submited  null null tough 100",
                          "titan_unlocked  null null tough",
                      }))
        << "only the submission that reaches the required intel unlocks the titan";
}

TEST_F(AllianceReportersTest, OnlyTheVipChatsDialogsTellThatTheChatOpened) {
    VipChatAnalytics reporter(*manager, *bus, {});
    const auto object = Engine::GameObject::Create("Dialogs");
    // Made inactive before the dialogs are added, so both components join an inactive object.
    object->SetActive(false);
    bus->Publish(Engine::New<Tarnwick::Core::GuiWindowShownEvent>(object->AddComponent<VipChatDialog>()));
    bus->Publish(Engine::New<Tarnwick::Core::GuiWindowShownEvent>(object->AddComponent<VipChatExplainedDialog>()));
    // An event without a window must be passed over quietly; it adds no line to the two above.
    bus->Publish(Engine::New<Tarnwick::Core::GuiWindowShownEvent>(nullptr));
    EXPECT_EQ(Sent(), (std::vector<std::string>{"vip_chat_open 0", "vip_chat_open 0"}));
}

}  // namespace Kelvo
