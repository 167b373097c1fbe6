/*
 * Checks how the player's notification masks change and what is sent to the server for each
 * change. The fixture joins the data object to a server module, and the tests read the newest
 * command in the module's buffer. A command carries both masks as decimal text, even when only one
 * of them changed. Load replaces the masks from a raw record, and a null record leaves them as
 * they were.
 */
#include <gtest/gtest.h>

#include <functional>

#include <string>
#include <utility>
#include <vector>

#include "../../../framework/server/ServerFixture.h"
#include "framework/server/buffer/RequestBuffer.h"
#include "game/model/data/core/NotificationsData.h"

namespace NotificationTests {

using Kelvo::NotificationReminderType;
using Kelvo::NotificationsData;
using Kelvo::NotificationType;

/// The player's notification masks beside a server module whose buffer collects the commands they send.
class NotificationsDataTest : public ServerTests::ServerTest {
protected:
    void SetUp() override {
        ServerTest::SetUp();
        data = Engine::New<NotificationsData>();
        // The module must be handed over before a change is made, because the changes send their
        // commands through it.
        data->Construct({module});
    }
    /// The masks the last buffered command carries: notifications, reminders.
    std::pair<std::string, std::string> LastSent() const {
        const auto& actions = buffer->currentBuffer()->serverActions;
        // With nothing buffered, back() would be undefined. The placeholder makes the comparison
        // fail with a readable value instead.
        if (actions.empty()) return {"<none>", "<none>"};
        const auto& fields = actions.back()->postData;
        return {fields.at("notificationsValue"), fields.at("remindersValue")};
    }
    size_t Sent() const { return buffer->currentBuffer()->serverActions.size(); }

    Engine::Ref<NotificationsData> data;
};

TEST_F(NotificationsDataTest, ANewRecordHasEveryKindOffButTheLapsedPlayersCallBack) {
    for (NotificationType kind : {NotificationType::FullEnergy, NotificationType::Events, NotificationType::Titan})
        EXPECT_FALSE(data->IsNotificationEnabled(kind)) << static_cast<int>(kind);
    // No bit was set in this new record, so the lapsed player's kind does not depend on the mask.
    EXPECT_TRUE(data->IsNotificationEnabled(NotificationType::LapsedPlayer));
    EXPECT_FALSE(data->WasReminderConsumed(NotificationReminderType::Energy));
}

TEST_F(NotificationsDataTest, EachChangeSendsBothMasksWhole) {
    struct Case {
        const char* what;
        std::function<void(NotificationsData&)> change;
        std::pair<std::string, std::string> sent;
    };
    // Each kind and each reminder is one bit. Full energy is 1 and its reminder 2, the login
    // reward is 512, the daily tasks reminder is 8. A mask with all bits set is sent as the signed
    // value -1.
    const std::vector<Case> cases{
        {"full energy on uses up its reminder",
         [](auto& d) { d.SetNotificationEnabled(NotificationType::FullEnergy, true); },
         {"1", "2"}},
        {"the login reward has no reminder",
         [](auto& d) { d.SetNotificationEnabled(NotificationType::DailyTaskLoginReward, true); },
         {"512", "0"}},
        {"all on", [](auto& d) { d.SetAllNotificationsEnabled(true); }, {"-1", "-1"}},
        {"all off still uses up every reminder", [](auto& d) { d.SetAllNotificationsEnabled(false); }, {"0", "-1"}},
        {"a reminder alone", [](auto& d) { d.ConsumeReminder(NotificationReminderType::DailyTasks); }, {"0", "8"}},
    };
    for (const Case& c : cases) {
        // A new raw record clears both masks, so one case cannot leak into the next. The buffer is
        // not cleared, which is why the count is compared with the one taken just before the
        // change.
        data->Load(Engine::New<Kelvo::NotificationsDataRaw>());
        const size_t before = Sent();
        c.change(*data);
        EXPECT_EQ(Sent(), before + 1) << c.what;
        EXPECT_EQ(LastSent(), c.sent) << c.what;
    }
}

TEST_F(NotificationsDataTest, SwitchingOffKeepsTheRemindersAndALoadWithoutTheSectionKeepsTheMasks) {
    auto raw = Engine::New<Kelvo::NotificationsDataRaw>();
    // Full energy (1) and raids completed (4) are on, with the energy reminder (2) used up.
    // Switching full energy off must leave 4 and still send 2.
    raw->enabledNotificationsMask = 1 | 4;
    raw->consumedRemindersMask = 2;
    data->Load(raw);
    data->SetNotificationEnabled(NotificationType::FullEnergy, false);
    EXPECT_EQ(LastSent(), (std::pair<std::string, std::string>{"4", "2"}));
    EXPECT_TRUE(data->IsNotificationEnabled(NotificationType::RaidsCompleted));
    // A null record stands for a load without this section.
    data->Load(Engine::Ref<Kelvo::NotificationsDataRaw>());
    EXPECT_TRUE(data->IsNotificationEnabled(NotificationType::RaidsCompleted));
    EXPECT_TRUE(data->WasReminderConsumed(NotificationReminderType::Energy));
}

}  // namespace NotificationTests
