/*
 * Covers the two ways a language changes: the player's choice, which is also queued as an action
 * for the server, and a loaded record, which counts only when it carries a name.
 */
#include <gtest/gtest.h>

#include "framework/server/ServerFixture.h"
#include "framework/server/buffer/ServerActionsBuffer.h"
#include "game/model/data/core/Language.h"
#include "game/start/server/commands/roster/RosterCommands.h"

namespace StartTests {

using Kelvo::ChangeLanguageAction;

class LanguageTest : public ServerTests::ServerTest {
protected:
    static Engine::Ref<Kelvo::LanguageDataRaw> Record(const std::string& language) {
        auto record = Engine::New<Kelvo::LanguageDataRaw>();
        record->language = language;
        return record;
    }
};

TEST_F(LanguageTest, APlayersChoiceIsKeptAndBufferedForTheServer) {
    // The watch starts before the change, so that the command added by it is caught.
    auto added = Watch<Tarnwick::Core::CommandAdded<ChangeLanguageAction>>();
    Kelvo::Language language;
    language.Construct({}, module);
    language.ChangeLanguage("de");

    EXPECT_EQ(language.raw().language, "de");
    ASSERT_EQ(added->size(), 1u);
    EXPECT_EQ(added->front()->command()->postData.at("newLanguage"), "de");
    EXPECT_EQ(CountLines("Language Changing language to \"de\" in menu"), 1u);
}

TEST_F(LanguageTest, OnlyALoadedNameSwitchesTheLanguage) {
    Kelvo::Language language;
    language.Construct({}, module);
    language.Load(Record("de"));
    // Neither this null record nor the empty name below replaces "de". One log line for three
    // loads shows that both were passed over.
    language.Load(Engine::Ref<Kelvo::LanguageDataRaw>());
    EXPECT_EQ(language.raw().language, "de");
    language.Load(Record(""));
    EXPECT_EQ(CountLines("Language Data loaded and changing language to"), 1u);
}

}  // namespace StartTests
