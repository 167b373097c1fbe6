/*
 * Saves models through the persistence module into a temporary store and loads them into fresh
 * ones, checking what survives. A restart is played by a second model object within the same
 * process, reading through the same module. The fixture owns the store and lends it to RecordStore
 * for the length of one test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include <unistd.h>

#include "engine/platform/Preferences.h"
#include "engine/scene/GameObject.h"
#include "framework/core/FrameworkFixture.h"
#include "framework/core/persistence/PersistenceModule.h"
#include "framework/core/persistence/RecordStore.h"
#include "game/model/data/core/Language.h"
#include "game/social/chat/ChatData.h"

namespace RecordTests {

/// Records of the models kept on the device go to a scratch store.
class KeptRecordTest : public FrameworkTests::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        // The process id keeps test processes running at once from sharing a file, and the removal
        // below clears one left by an earlier run.
        file = std::filesystem::temp_directory_path() / ("kelvo-kept-records-" + std::to_string(::getpid()) + ".json");
        std::filesystem::remove(file);
        store = std::make_unique<Engine::Preferences>(file);
        // RecordStore gets a plain pointer while the fixture keeps ownership, so the store must
        // outlive its use there.
        Tarnwick::Core::RecordStore::Use(store.get());
        persistence = Engine::GameObject::Create("Records")->AddComponent<Tarnwick::Core::PersistenceModule>();
    }
    void TearDown() override {
        // Detaching comes first, so that RecordStore is not left pointing at a destroyed store.
        // The file is removed once nothing holds it.
        Tarnwick::Core::RecordStore::Use(nullptr);
        store.reset();
        std::filesystem::remove(file);
        FrameworkTest::TearDown();
    }

    std::filesystem::path file;
    std::unique_ptr<Engine::Preferences> store;
    Engine::Ref<Tarnwick::Core::PersistenceModule> persistence;
};

TEST_F(KeptRecordTest, AKeptModelSavesItsRecordUnderTheRecordsClass) {
    Kelvo::Language language;
    auto choice = Engine::New<Kelvo::LanguageDataRaw>();
    choice->language = "de";
    language.Load(choice);
    language.Save(*persistence);

    // The load names just the record's class, with no key, so that class alone has to find what
    // the model saved.
    EXPECT_EQ(persistence->Load<Kelvo::LanguageDataRaw>()->language, "de");
    Kelvo::Language restarted;
    restarted.Load(persistence->Load<Kelvo::LanguageDataRaw>());
    EXPECT_EQ(restarted.raw().language, "de");
}

TEST_F(KeptRecordTest, TheChatKeepsEachChannelsNewestLinesAndSizeAcrossARestart) {
    Kelvo::ChatData chat;
    chat.InitChannels({"al1", "vip"});
    chat.SetHistorySize("al1", 3);
    for (int64_t ts : {10, 11, 12}) {
        auto line = Engine::New<Kelvo::KelvoChatMessage>();
        line->author = "42";
        // An empty map is assigned first, so that the inserts below have something to write into.
        line->data = Kelvo::KelvoChatMessage::Data();
        line->data->insert_or_assign("text", "line " + std::to_string(ts));
        line->data->insert_or_assign("name", "Ann");
        line->timestamp = ts;
        chat.AddMessage("al1", line);
    }
    chat.Save(*persistence);

    Kelvo::ChatData restarted;
    restarted.Load(persistence->Load<Kelvo::KelvoChatRecord>());
    ASSERT_EQ(restarted.channels().size(), 2u);
    const auto& kept = restarted.channels().at("al1");
    EXPECT_EQ(kept->chatSize, 3);
    ASSERT_TRUE(kept->messages);
    ASSERT_EQ(kept->messages->size(), 2u) << "a channel of size 3 keeps its two newest lines";
    const auto& newest = kept->messages->back();
    EXPECT_EQ(newest->timestamp, 12);
    EXPECT_EQ(newest->author, std::optional<std::string>("42"));
    EXPECT_EQ(newest->text(), "line 12");
    EXPECT_EQ(newest->authorName(), "Ann");
    // A channel without any lines comes back with an empty list, not a null one.
    EXPECT_TRUE(restarted.channels().at("vip")->messages->empty());
}

}  // namespace RecordTests
