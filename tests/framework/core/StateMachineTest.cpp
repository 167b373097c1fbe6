/*
 * Drives a state machine with states that write each call into one shared journal, then compares
 * the journal with the expected sequence. The change event writes to the same list, so its place
 * after Exit and Enter is checked too, not just that it was raised.
 */
#include "FrameworkFixture.h"
#include "framework/core/states/StateMachine.h"
#include "framework/core/states/StateMachineState.h"

namespace FrameworkTests {
using namespace Tarnwick::Core;

class JournalState : public StateMachineState {
public:
    JournalState(std::string name, std::vector<std::string>& journal) : m_Name(std::move(name)), m_Journal(journal) {}
    void Enter() override { m_Journal.push_back(m_Name + ":Enter"); }
    void DoUpdate() override { m_Journal.push_back(m_Name + ":DoUpdate"); }
    void Exit() override { m_Journal.push_back(m_Name + ":Exit"); }
    // Writes nothing, so a Reset call by the machine would not show up in the journal.
    void Reset() override {}
    void FastForward() override { m_Journal.push_back(m_Name + ":FastForward"); }
    void ReTranslate() override { m_Journal.push_back(m_Name + ":ReTranslate"); }

private:
    std::string m_Name;
    // A reference, so that both states and the event handler append to one list; the list must
    // outlive the states.
    std::vector<std::string>& m_Journal;
};

TEST(StateMachineTest, SwitchesExitBeforeEnterAndRaiseAfterwardsEvenToTheSameState) {
    std::vector<std::string> journal;
    StateMachine machine;
    int owner = 0;
    machine.StateChanged.Add(&owner, [&] { journal.push_back("changed"); });
    auto idle = Engine::New<JournalState>("idle", journal);
    auto busy = Engine::New<JournalState>("busy", journal);

    // With no state set yet, these three calls must do nothing.
    machine.DoUpdate();
    machine.FastForwardCurrentState();
    machine.ReTranslate();
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(machine.IsActive(idle));

    machine.Init(idle);
    machine.ChangeState(busy);
    // Asking for the current state is still a full switch: busy exits, enters again and the event
    // is raised, which gives the third "changed".
    machine.ChangeState(busy);
    machine.DoUpdate();
    machine.FastForwardCurrentState();
    machine.ReTranslate();
    EXPECT_EQ(journal, (std::vector<std::string>{"idle:Enter", "changed", "idle:Exit", "busy:Enter", "changed",
                                                 "busy:Exit", "busy:Enter", "changed", "busy:DoUpdate",
                                                 "busy:FastForward", "busy:ReTranslate"}));
    EXPECT_TRUE(machine.IsActive(busy));
    EXPECT_FALSE(machine.IsActive(idle));
}

}  // namespace FrameworkTests
