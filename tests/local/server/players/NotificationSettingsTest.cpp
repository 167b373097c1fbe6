/*
 * Sends the two masks as text in a buffered command and reads them back with a fresh getplayerdata
 * request, so the checks see what the server kept and not merely what the command answered. Each
 * batch in a test has its own id, and the reply files the command's outcome under that id.
 */
#include <gtest/gtest.h>

#include "../LocalServerFixture.h"

namespace PlayerServerTests {
using namespace Kelvo::Local;
using Engine::Json;

/// The notification switches: a new player has every kind off, and the buffered command replaces both masks,
/// which later player data brings back.
class NotificationSettingsTest : public LocalServerFixture {
protected:
    // The section is copied out before the temporary reply that holds it is destroyed.
    Json Settings(const std::string& token) {
        return *Post("getplayerdata", {{"token", token}}).Find("playerData")->Find("notificationSettings");
    }
    Json Change(const std::string& token, const std::string& id, const std::string& enabled,
                const std::string& reminders) {
        // The reply is that of the whole buffer; the command's own code lies deeper, under "bfs"
        // and then the batch id.
        return Post(
            "processbuffer",
            {{"token", token},
             {"buffer0", Batch(id, {{"changenotificationsettings",
                                     Fields({{"notificationsValue", enabled}, {"remindersValue", reminders}})}})}});
    }
};

TEST_F(NotificationSettingsTest, TheMasksStartAtNoneAndComeBackAsTheyWereSent) {
    const std::string token = SignIn("ann");
    EXPECT_EQ(Settings(token).Find("enb")->AsInt(), 0);
    EXPECT_EQ(Settings(token).Find("con")->AsInt(), 0);
    Change(token, "b-1", "1", "2");
    EXPECT_EQ(Settings(token).Find("enb")->AsInt(), 1);
    EXPECT_EQ(Settings(token).Find("con")->AsInt(), 2);
    // Every bit set travels as -1.
    Change(token, "b-2", "-1", "-1");
    EXPECT_EQ(Settings(token).Find("enb")->AsInt(), -1);
    EXPECT_EQ(Settings(token).Find("con")->AsInt(), -1);
}

TEST_F(NotificationSettingsTest, AMaskThatIsNoNumberIsRefusedAndChangesNothing) {
    const std::string token = SignIn("ann");
    // A mask other than zero is stored first, so a refusal that reset it would show.
    Change(token, "b-1", "512", "0");
    const Json reply = Change(token, "b-2", "all", "0");
    EXPECT_EQ(reply.Find("bfs")->Find("b-2")->Find("id")->AsInt(), 4000) << reply.Dump();
    EXPECT_EQ(Settings(token).Find("enb")->AsInt(), 512);
}

}  // namespace PlayerServerTests
