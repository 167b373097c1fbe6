/*
 * Checks which characters the manager asks the system font for, with its preloadSystemText
 * callback replaced by one that notes each text, or throws while failing is set.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "framework/core/FrameworkFixture.h"
#include "game/start/profile/PreloadedNameCharactersManager.h"

namespace StartTests {

using Kelvo::PreloadedNameCharactersManager;

class PreloadedNameCharactersTest : public FrameworkTests::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        manager = Engine::GameObject::Create("Names")->AddComponent<PreloadedNameCharactersManager>();
        manager->preloadSystemText = [this](std::string_view text) {
            if (failing) throw std::runtime_error("no system font");
            requested.emplace_back(text);
        };
    }
    Engine::Ref<PreloadedNameCharactersManager> manager;
    std::vector<std::string> requested;
    bool failing = false;
};

TEST_F(PreloadedNameCharactersTest, EachCharacterIsRequestedOnceAndAFailedRequestIsAskedAgain) {
    manager->Preload({"Ab", "Ab"});
    manager->Preload({"bA"});
    // Repeats within one call stay in the text, while bA brings nothing new and is not sent.
    EXPECT_EQ(requested, (std::vector<std::string>{"AbAb"}));

    failing = true;
    manager->Preload({"Ж\U0001F9DF"});
    EXPECT_EQ(CountLines("During preloading name characters from system fonts"), 1u);
    failing = false;
    // The failed pair counts as not yet requested and is sent again, without the known A.
    manager->Preload({"\U0001F9DFЖ", "A"});
    manager->Preload({"Ж"});
    EXPECT_EQ(requested, (std::vector<std::string>{"AbAb", "\U0001F9DFЖ"}));
}

}  // namespace StartTests
