/*
 * Drives the support desk through a listener and checks when, on which thread and with what number
 * the unread count arrives. The desk answers from a thread of its own and joins it on destruction,
 * so the tests drop the desk before they read the recorded events. The count is then asked of a
 * second desk on the same data folder.
 */
#include <gtest/gtest.h>

#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/DataFolder.h"
#include "engine/platform/TestFolder.h"
#include "local/phone/support/PhoneSupportDesk.h"

namespace {
using Kelvo::Local::PhoneSupportDesk;

// HandleEvent runs on the desk's thread, so it takes the mutex. The test reads the lists without
// it, which holds only once the desk is gone and its thread joined. The listener must also outlive
// the desk, hence its declaration outside the inner block.
struct HeardEvents : Tarnwick::Core::ISupportDeskListener {
    void HandleEvent(const std::string& name, const std::map<std::string, std::string>& data, bool) override {
        std::lock_guard lock(mutex);
        // An event without a count is recorded with an empty text, so it can't be mistaken for a
        // count of "0".
        events.emplace_back(name, data.count("count") ? data.at("count") : "");
        threads.push_back(std::this_thread::get_id());
    }
    void AuthenticationFailed(const std::string&) override {}
    std::mutex mutex;
    std::vector<std::pair<std::string, std::string>> events;
    std::vector<std::thread::id> threads;
};

/// The desk on an empty data folder of the test's own.
class PhoneSupportDeskTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_PreviousData = Engine::DataFolder::Path();
        Engine::DataFolder::Set(data.path());
    }
    void TearDown() override { Engine::DataFolder::Set(m_PreviousData); }
    Engine::Testing::TestFolder data{"phone-support-desk"};
    std::filesystem::path m_PreviousData;
};

TEST_F(PhoneSupportDeskTest, TheUnreadCountComesFromAThreadOfItsOwnOnceInstalledAndOutlastsTheDesk) {
    HeardEvents heard;
    {
        auto desk = Engine::New<PhoneSupportDesk>();
        desk->SetListener(&heard);
        desk->SetUnreadCount(3);
        // Asked before Install, so it must give no event; of the two requests in this block only
        // the later one is heard.
        desk->RequestUnreadMessageCount(true);
        desk->Install("kelvo_platform_1-a", "desk.example", {});
        desk->RequestUnreadMessageCount(true);
        desk->ShowFAQs({{{"log-id", "ab12"}}, {}});
        ASSERT_TRUE(desk->page());
        EXPECT_NE(PhoneSupportDesk::Describe(*desk->page()).find("log-id: ab12"), std::string::npos);
    }
    // Before the installation nothing answers; the desk joins its thread when it goes.
    ASSERT_EQ(heard.events.size(), 1u);
    EXPECT_EQ(heard.events[0], (std::pair<std::string, std::string>{"receivedUnreadMessageCount", "3"}));
    EXPECT_NE(heard.threads[0], std::this_thread::get_id());
    // The desk's server keeps the count for the next start.
    auto next = Engine::New<PhoneSupportDesk>();
    next->Install("kelvo_platform_1-a", "desk.example", {});
    next->SetListener(&heard);
    next->RequestUnreadMessageCount(true);
    // Drops the last reference, which joins the thread, so a pending answer is recorded before the
    // list is read.
    next = {};
    EXPECT_EQ(heard.events.back().second, "3");
}

}  // namespace
