/*
 * Checks that the manager compares each watched challenge with what it saw at the last poll and
 * raises an event, with the challenge's index, when success or failure has changed. The events are
 * written down as text in one list, so their order is checked too.
 */
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "game/mission/challenges/Challenge.h"
#include "game/mission/challenges/ChallengesGameGuiManager.h"

namespace ChallengesTests {
namespace {

using namespace Kelvo;

/// A challenge whose outcome a test sets.
class SetChallenge : public Challenge {
public:
    SetChallenge() : Challenge(nullptr, nullptr, 0, false) {}
    void Set(bool success, bool failed) {
        // Both flags are set as given, so a test can also take a success back.
        m_Success = success;
        m_Failed = failed;
    }
};

TEST(ChallengesGameGuiManagerTest, APollTellsEachChangeOfSuccessOrFailureEitherWayByIndex) {
    auto manager = Engine::GameObject::Create("Challenges")->AddComponent<ChallengesGameGuiManager>();
    auto first = Engine::New<SetChallenge>(), second = Engine::New<SetChallenge>();
    manager->Watch({first, second});
    std::vector<std::string> told;
    manager->ChallengeCompleted.Add(manager.get(),
                                    [&told](int index) { told.push_back("done " + std::to_string(index)); });
    manager->ChallengeFailed.Add(manager.get(),
                                 [&told](int index) { told.push_back("failed " + std::to_string(index)); });

    manager->Poll();
    EXPECT_TRUE(told.empty()) << "nothing changed since the watch began";
    first->Set(true, false);
    manager->Poll();
    manager->Poll();
    second->Set(false, true);
    // The first challenge loses its success, and that change raises the completed event again.
    // Hence "done 0" stands twice, while the repeated poll above added nothing.
    first->Set(false, false);
    manager->Poll();
    EXPECT_EQ(told, (std::vector<std::string>{"done 0", "done 0", "failed 1"})) << "in index order within a poll";
    // No fixture cleans up here, and the handlers refer to a local list, so the manager goes
    // before the list does.
    Engine::DestroyImmediate(manager->gameObject());
}

}  // namespace
}  // namespace ChallengesTests
