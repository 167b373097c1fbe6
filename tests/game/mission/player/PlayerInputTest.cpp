/*
 * Drives the touch dispatcher and the aim processor with injected pointer events and a hand-set
 * clock. Frame queues the events, moves both clocks, updates the input system and ticks the
 * dispatcher, which offers each touch to its registered processors. Recorders write what reaches
 * them into one shared journal, so the order of calls can be compared as text. The real time
 * source and the input system are global, so SetUp and TearDown both reset them.
 */
#include <gtest/gtest.h>

#include "engine/input/InputSystem.h"
#include "engine/scene/SceneFixture.h"
#include "game/mission/player/input/AimInputProcessor.h"
#include "game/mission/player/input/PlayerInput.h"

namespace PlayerTests {
namespace {

using Engine::InputEvent;
using Engine::New;
using Engine::Ref;
using Engine::TouchPhase;
using Engine::Vector2;
using Kelvo::AimInputProcessor;
using Kelvo::PlayerInput;

/// A processor that writes what it is offered into a shared journal and takes what it is told to.
class Recorder : public Engine::Object, public Kelvo::IInputIteractable {
public:
    // The journal is held by reference, so several recorders write into one list in call order,
    // and that list must outlive them.
    Recorder(std::string name, int priority, std::vector<std::string>& journal, bool takes = false,
             bool simulated = false)
        : m_Name(std::move(name)), m_Priority(priority), m_Journal(journal), m_Takes(takes), m_Simulated(simulated) {}
    bool enabled() const override { return isEnabled; }
    int tapPriority() const override { return m_Priority; }
    bool isSimulatedInput() const override { return m_Simulated; }
    std::string debugInfo() const override { return m_Name; }
    // An entry reads name, phase number and finger: "B:0/0" is B being offered the beginning of
    // finger 0's touch. The return value tells the dispatcher whether the touch is taken or goes
    // on to the next processor.
    bool ProcessClick(TouchPhase phase, Vector2, int id, bool) override {
        m_Journal.push_back(m_Name + ":" + std::to_string(int(phase)) + "/" + std::to_string(id));
        return m_Takes;
    }
    void AllClickProcessed() override { m_Journal.push_back(m_Name + ":done"); }
    void ProcessorDisabled() override { ++disabledCalls; }

    bool isEnabled = true;
    // Counts how often the dispatcher reports being switched off, to tell real changes from
    // repeated calls.
    int disabledCalls = 0;

private:
    std::string m_Name;
    int m_Priority;
    std::vector<std::string>& m_Journal;
    bool m_Takes, m_Simulated;
};

/// A dispatcher fed by the input system's injected pointer events, on a real clock the test sets.
class PlayerInputTest : public Engine::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        Engine::InputSystem::Reset();
        Engine::Time::SetRealTimeSource([this] { return realTime; });
        input = Engine::GameObject::Create("Input")->AddComponent<PlayerInput>();
    }
    // The time source captures this fixture, so it has to be removed before the fixture is gone.
    void TearDown() override {
        Engine::Time::SetRealTimeSource(nullptr);
        Engine::InputSystem::Reset();
        SceneTest::TearDown();
    }
    /// One frame: the queued pointer events arrive, time moves on, the dispatcher ticks.
    void Frame(std::initializer_list<InputEvent> events = {}, float seconds = 0.02f) {
        // Events are queued and the clocks moved before Update, so the touches handled in Tick
        // carry this frame's time. Real and game time advance by the same amount.
        for (const InputEvent& event : events) Engine::InputSystem::Inject(event);
        realTime += seconds;
        Engine::Time::BeginFrame(seconds);
        Engine::InputSystem::Update();
        input->Tick();
    }
    static InputEvent Down(Vector2 at, int finger = 0) {
        return InputEvent::Pointer(InputEvent::Kind::PointerDown, at, finger);
    }
    static InputEvent Move(Vector2 at, int finger = 0) {
        return InputEvent::Pointer(InputEvent::Kind::PointerMove, at, finger);
    }
    static InputEvent Up(Vector2 at, int finger = 0) {
        return InputEvent::Pointer(InputEvent::Kind::PointerUp, at, finger);
    }

    double realTime = 10;
    Ref<PlayerInput> input;
    std::vector<std::string> journal;
};

// Recorders of equal priority are asked latest registration first, so B comes before A and the
// later Button before both. Neither A nor B takes the touch, so it goes on to the aim. A disabled
// processor is offered no touch but still hears the end of the frame.
TEST_F(PlayerInputTest, TouchesGoByPriorityUntilTakenAndEveryProcessorHearsTheFrameEnd) {
    auto a = New<Recorder>("A", 50, journal), b = New<Recorder>("B", 50, journal);
    auto button = New<Recorder>("Button", 50, journal, true);
    auto aim = New<AimInputProcessor>();
    auto disabled = New<Recorder>("Off", 0, journal, true);
    disabled->isEnabled = false;
    input->Register(aim);
    input->Register(a);
    input->Register(b);
    input->Register(disabled);
    Frame({Down({5, 5})});
    EXPECT_EQ(journal, (std::vector<std::string>{"B:0/0", "A:0/0", "Off:done", "B:done", "A:done"}));
    EXPECT_TRUE(aim->pressed);
    // A button that takes the touch's beginning keeps it from the aim, which then ignores its later reports.
    Frame({Up({5, 5})});
    // The aim lets go one frame after the finger lifts. Without this empty frame it would still be
    // pressed from the first touch when the button is tried.
    Frame();
    input->Register(button);
    journal.clear();
    Frame({Down({7, 7})});
    Frame({Move({9, 9})});
    EXPECT_FALSE(aim->pressed);
    EXPECT_EQ(journal.front(), "Button:0/0");
}

// The input is the movement since the last report, not since the touch began: from (100, 100) to
// (130, 90) gives (30, -10), and the lift at (150, 95) after (140, 90) still gives (10, 5).
// Keeping the aim pressed in the frame of the lift lets that last movement be read.
TEST_F(PlayerInputTest, TheAimFollowsItsFingerAndReleasesAFrameAfterItLifts) {
    auto aim = New<AimInputProcessor>();
    input->Register(aim);
    Frame({Down({100, 100})});
    EXPECT_TRUE(aim->pressed);
    EXPECT_TRUE(aim->startTap());
    EXPECT_EQ(aim->input, Vector2(0, 0));
    Frame({Move({130, 90})});
    EXPECT_EQ(aim->input, Vector2(30, -10));
    EXPECT_FALSE(aim->startTap());
    // A second finger is refused and passes on.
    Frame({Down({500, 500}, 1)});
    EXPECT_EQ(aim->touchId(), 0);
    // The second finger lifts while the first goes on moving; its end must not release the aim,
    // which the next checks confirm.
    Frame({Move({140, 90}), Up({500, 500}, 1)});
    Frame({Up({150, 95})});
    EXPECT_TRUE(aim->pressed);
    EXPECT_TRUE(aim->stoppedTap);
    EXPECT_EQ(aim->input, Vector2(10, 5));
    Frame();
    EXPECT_FALSE(aim->pressed);
    EXPECT_FALSE(aim->stoppedTap);
    EXPECT_EQ(aim->input, Vector2(0, 0));
}

// Two clocks matter: the gap between touches is measured in real time, and the length of the
// double tap in game time.
TEST_F(PlayerInputTest, ADoubleTapIsATouchSoonAfterTheLastAndLastsAFifthOfAGameSecond) {
    auto aim = New<AimInputProcessor>();
    input->Register(aim);
    struct Case {
        float gap;  // real seconds between the two touches' beginnings
        bool doubleTap;
    };
    for (const Case& c : {Case{0.25f, true}, Case{0.31f, false}}) {
        // Clears what the previous case left, so that its touches cannot count as the first half
        // of a double tap.
        aim->ResetTouch();
        Frame({Down({1, 1})}, 1);
        Frame({Up({1, 1})}, 0.1f);
        Frame({}, 0.01f);
        // The frames before this one used 0.1 and 0.01 seconds, so subtracting 0.11 puts the two
        // beginnings exactly c.gap apart. A gap of 0.25 counts as a double tap and 0.31 does not.
        Frame({Down({1, 1})}, c.gap - 0.11f);
        EXPECT_EQ(aim->doubleTap, c.doubleTap) << c.gap;
        Frame({Up({1, 1})});
        Frame();
    }
    // Here the gap is 0.05 three times, or 0.15 seconds. The double tap still holds after 0.1 more
    // and is over after 0.25, which lies beyond its fifth of a second.
    Frame({Down({1, 1})}, 1);
    Frame({Up({1, 1})}, 0.05f);
    Frame({}, 0.05f);
    Frame({Down({1, 1})}, 0.05f);
    ASSERT_TRUE(aim->doubleTap);
    Frame({Move({2, 1})}, 0.1f);
    EXPECT_TRUE(aim->doubleTap);
    Frame({Move({3, 1})}, 0.15f);
    EXPECT_FALSE(aim->doubleTap);
}

// Calls the processor directly, without the dispatcher. A cancelled touch is released at once and
// its movement of (40, 0) dropped, whereas a lifted one stays pressed for one more frame.
TEST_F(PlayerInputTest, ACancelledTouchLeavesNoMovementBehind) {
    AimInputProcessor aim;
    aim.ProcessClick(TouchPhase::Began, {0, 0}, 3, false);
    aim.ProcessClick(TouchPhase::Moved, {40, 0}, 3, false);
    ASSERT_EQ(aim.input, Vector2(40, 0));
    EXPECT_TRUE(aim.ProcessClick(TouchPhase::Canceled, {40, 0}, 3, false));
    EXPECT_FALSE(aim.pressed);
    EXPECT_EQ(aim.input, Vector2(0, 0));
}

// Two calls to Disable need two calls to Enable, so the first Enable leaves the input off. The
// processor is told once, at the change from on to off, and not at the second Disable.
TEST_F(PlayerInputTest, SwitchingOffIsCountedAndRegistrationsLeaveOnce) {
    auto a = New<Recorder>("A", 10, journal, false, true);
    auto registration = input->Register(a);
    EXPECT_TRUE(input->isBeingSimulated());
    input->Disable();
    input->Disable();
    input->Enable();
    EXPECT_FALSE(input->enabled());
    Frame({Down({1, 1})});
    // While the input is off, recorders get neither the touch nor the end of the frame.
    EXPECT_TRUE(journal.empty());
    input->Enable();
    EXPECT_TRUE(input->enabled());
    EXPECT_EQ(a->disabledCalls, 1);
    // An Enable too many lets a later single Disable leave the input on.
    input->Enable();
    input->Disable();
    EXPECT_TRUE(input->enabled());
    EXPECT_EQ(a->disabledCalls, 1);

    input->UnRegister(registration);
    EXPECT_FALSE(input->isBeingSimulated());
    // Removing the same registration again logs an error, while removing null is silent, so
    // exactly one error is expected.
    input->UnRegister(registration);
    input->UnRegister(nullptr);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("already removed"), std::string::npos);
}

// The catcher starts switched off and lets the first touch through to the aim. Once enabled it
// takes touches by itself, unless its clickProcessor answers otherwise.
TEST_F(PlayerInputTest, AnEnabledVirtualButtonSwallowsEveryTouch) {
    auto aim = New<AimInputProcessor>();
    input->Register(aim);
    auto catcher = Kelvo::VirtualButtonInGame::Create(*input);
    Frame({Down({1, 1})});
    EXPECT_TRUE(aim->pressed);
    Frame({Up({1, 1})});
    Frame();
    catcher->isEnabled = true;
    Frame({Down({1, 1})});
    EXPECT_FALSE(aim->pressed);
    int asked = 0;
    // The comma expression counts the call and then returns false, which refuses the touch and
    // lets it pass on to the aim.
    catcher->clickProcessor = [&asked] { return ++asked, false; };
    Frame({Up({1, 1})});
    Frame({Down({1, 1})});
    EXPECT_GE(asked, 1);
    EXPECT_TRUE(aim->pressed);
}

}  // namespace
}  // namespace PlayerTests
