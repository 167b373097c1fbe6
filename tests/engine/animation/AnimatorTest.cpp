/*
 * Drives an Animator over the fixture's three-bone arm and checks its states, events, poses and
 * error texts. A test sets parameters or calls Play, and RunFrames then moves the clock and runs
 * the animation phase, where transitions are taken, events fire and the pose is made. Expected
 * numbers come from the keys, lengths and event times of the fixture's clips, so the two have to
 * change together. Bones are addressed by index: 0 Hip, 1 Spine, 2 Arm.
 */
#include "AnimationFixture.h"

#include "engine/animation/Motion.h"

namespace Engine::Testing {
namespace {

using AnimatorTest = AnimationTest;

// Raise leaves only by its exit time, and its way back to Idle may be cut short by Idle's own
// transitions. Up has a cycleOffset of 1, so the raise clip, which does not loop, stands at its
// last key from the start. Swing runs at double speed unless a test sets rate.
const char* kArm = R"(<AnimatorController name="arm">
  <Parameters>
    <Float name="blend"/>
    <Trigger name="raise"/>
    <Bool name="busy"/>
    <Float name="rate" default="2"/>
  </Parameters>
  <Layer name="Base" default="Idle">
    <State name="Idle" clip="idle">
      <Transition to="Raise" duration="0.25"><If parameter="raise"/></Transition>
      <Transition to="Moves" duration="0.1"><If parameter="busy"/></Transition>
    </State>
    <State name="Raise" clip="raise">
      <Transition to="Idle" exitTime="1" duration="0.1" interruption="destination"/>
    </State>
    <StateMachine name="Moves" default="Swing">
      <State name="Swing" clip="swing" speedParameter="rate">
        <Transition to="Idle" duration="0"><IfNot parameter="busy"/></Transition>
      </State>
    </StateMachine>
  </Layer>
  <Layer name="Arms" mask="Arm" weight="0.5" default="Up">
    <State name="Up" clip="raise" cycleOffset="1"/>
  </Layer>
</AnimatorController>)";

TEST_F(AnimatorTest, ATriggerWaitsUntilATransitionUsesIt) {
    Ref<Animator> animator = New<Animator>(Controller(kArm), library);
    animator->Play("Raise");
    animator->SetTrigger("raise");
    // Two frames make 0.04 s, far short of the 0.5 s at which Raise leaves by itself, so no
    // transition is open to the trigger.
    RunFrames(2, 0.02f);
    EXPECT_TRUE(animator->GetBool("raise")) << "Raise has no transition on the trigger, so it stays set";
    animator->Play("Idle");
    RunFrames(1, 0.02f);
    EXPECT_FALSE(animator->GetBool("raise")) << "the transition out of Idle used it";
    EXPECT_EQ(animator->GetNextStateInfo().name, "Raise");

    animator->SetTrigger("raise");
    animator->ResetTrigger("raise");
    animator->Play("Idle");
    RunFrames(1, 0.02f);
    EXPECT_FALSE(animator->IsInTransition());
}

TEST_F(AnimatorTest, TransitionsTakeTheirDurationAndLeaveAtTheExitTime) {
    Ref<Animator> animator = New<Animator>(Controller(kArm), library);
    const float step = 0.0625f;  // exact in binary, so that the ends land on frames
    RunFrames(1, step);
    animator->SetTrigger("raise");
    RunFrames(1, step);
    ASSERT_TRUE(animator->IsInTransition());
    EXPECT_FLOAT_EQ(animator->GetTransitionInfo().duration, 0.25f);
    // The frame that takes the trigger starts the transition at 0, so two more frames of 0.0625 s
    // give 0.125 of 0.25 s, which is 0.5.
    RunFrames(2, step);
    EXPECT_FLOAT_EQ(animator->GetTransitionInfo().normalizedTime, 0.5f);
    EXPECT_EQ(animator->GetCurrentStateInfo().name, "Idle");
    RunFrames(2, step);
    EXPECT_FALSE(animator->IsInTransition());
    EXPECT_EQ(animator->GetCurrentStateInfo().name, "Raise");
    EXPECT_FLOAT_EQ(animator->GetCurrentStateInfo().normalizedTime, 0.5f);
    EXPECT_FLOAT_EQ(animator->GetCurrentStateInfo().length, 0.5f);

    // Raise has been running since the transition began. Three frames bring it to 0.4375 s, or
    // 0.875 of its length; the fourth lands exactly on 1.0.
    RunFrames(3, step);
    EXPECT_FALSE(animator->IsInTransition());
    RunFrames(1, step);
    EXPECT_TRUE(animator->IsInTransition()) << "the exit time came at 1.0";
    EXPECT_EQ(animator->GetNextStateInfo().name, "Idle");
}

TEST_F(AnimatorTest, StateSpeedComesFromItsParameterAndZeroSpeedHolds) {
    Ref<Animator> animator = New<Animator>(Controller(kArm), library);
    animator->SetBool("busy", true);
    animator->Play("Swing");
    RunFrames(1, 0.1f);
    EXPECT_NEAR(animator->GetCurrentStateInfo().normalizedTime, 0.2f, 1e-5f);
    EXPECT_EQ(animator->GetCurrentStateInfo().fullName, "Moves.Swing");

    std::vector<std::string> fired;
    Record(*animator, {"A", "B", "C"}, fired);
    // Swing is held at 0.2, just before event A at 0.25, so an advance during these 2 s would show
    // in the time or in the fired list.
    animator->speed = 0;
    RunFrames(20, 0.1f);
    EXPECT_NEAR(animator->GetCurrentStateInfo().normalizedTime, 0.2f, 1e-5f);
    EXPECT_TRUE(fired.empty());
}

class ClipEventRate : public AnimationTest, public ::testing::WithParamInterface<int> {};

TEST_P(ClipEventRate, EventsFireOnceEachInOrderWithNothingDrawn) {
    const int fps = GetParam();
    Ref<Animator> animator = New<Animator>(Controller(kArm), library);
    std::vector<std::string> fired;
    Record(*animator, {"A", "B", "C", "Start", "Done"}, fired);
    animator->SetBool("busy", true);
    animator->SetFloat("rate", 1);
    // 0.1 s of Idle, then the transition into Swing; three whole cycles after that.
    RunFrames(fps * 31 / 10, 1.f / static_cast<float>(fps));
    std::vector<std::string> expected;
    for (int cycle = 0; cycle < 3; ++cycle) expected.insert(expected.end(), {"A", "B:x", "C"});
    EXPECT_EQ(fired, expected) << fps << " frames a second";
}

// At 5 frames a second one step covers 0.2 of the cycle, and at 240 some 60 frames lie between two
// events, so missed and doubled events both show.
INSTANTIATE_TEST_SUITE_P(FiveAnd240, ClipEventRate, ::testing::Values(5, 240));

TEST_F(AnimatorTest, LayerWeightsAndMasksMixTheLayers) {
    Ref<Animator> animator = New<Animator>(Controller(kArm), library);
    RunFrames(1, 0.01f);
    // The Arms layer holds the raise at its end (90 degrees about y), at weight 0.5, on the arm alone.
    EXPECT_NEAR(glm::degrees(glm::angle(animator->pose().local(2).rotation)), 45, 0.05f);
    EXPECT_NEAR(glm::degrees(glm::angle(animator->pose().local(1).rotation)), 0, 0.05f);
    animator->SetLayerWeight(1, 1);
    RunFrames(1, 0.01f);
    EXPECT_NEAR(glm::degrees(glm::angle(animator->pose().local(2).rotation)), 90, 0.05f);

    animator->SetBool("busy", true);
    animator->Play("Swing");
    animator->SetFloat("rate", 1);
    RunFrames(1, 0.5f);
    EXPECT_NEAR(glm::degrees(glm::angle(animator->pose().local(1).rotation)), 90, 0.05f);
    animator->SetLayerWeight(0, 0.5f);
    // One more second is one full cycle, which returns the looping swing to its 90-degree peak;
    // half of that against the unrotated rest pose gives 45.
    RunFrames(1, 1.0f);
    EXPECT_NEAR(glm::degrees(glm::angle(animator->pose().local(1).rotation)), 45, 0.05f)
        << "the base layer's weight mixes it with the rest pose";
}

// At 0.5 s the swing is at its peak, with the hip at 2 instead of its rest height of 1. The raise
// clip has a track for the arm alone, so its difference from rest is zero on the other bones.
TEST_F(AnimatorTest, AdditiveLayerAddsItsDifferenceFromRest) {
    Ref<Animator> animator = New<Animator>(Controller(R"(<AnimatorController name="add">
      <Layer name="Base" default="Swing"><State name="Swing" clip="swing"/></Layer>
      <Layer name="Flinch" blending="additive" weight="0.5" default="Up"><State name="Up" clip="raise" cycleOffset="1"/></Layer>
    </AnimatorController>)"),
                                           library);
    RunFrames(1, 0.5f);
    const Pose& pose = animator->pose();
    EXPECT_NEAR(glm::degrees(glm::angle(pose.local(1).rotation)), 90, 0.05f) << "the base swing stands";
    EXPECT_NEAR(glm::degrees(glm::angle(pose.local(2).rotation)), 45, 0.05f) << "half the raise is added";
    EXPECT_NEAR(pose.local(0).position.y, 2, 1e-4f) << "a bone the additive clip leaves alone is not moved";
}

TEST_F(AnimatorTest, EnterAndExitPairUpThroughInterruptionsAndSubMachines) {
    Ref<Animator> animator = New<Animator>(Controller(kArm), library);
    std::vector<std::string> log;
    animator->StateEntered.Add(&log, [&](const AnimatorStateChange& c) {
        if (c.layer == 0) log.push_back("+" + std::string(c.fullName));
    });
    animator->StateExited.Add(&log, [&](const AnimatorStateChange& c) {
        if (c.layer == 0) log.push_back("-" + std::string(c.fullName));
    });
    RunFrames(1, 0.01f);
    animator->SetTrigger("raise");
    RunFrames(1, 0.01f);
    RunFrames(30, 0.02f);  // through Raise; its exit transition back to Idle starts and ends
    animator->SetBool("busy", true);
    RunFrames(1, 0.02f);
    animator->SetBool("busy", false);
    RunFrames(10, 0.02f);  // Idle -> Moves.Swing is interrupted by nothing, then Swing leaves at once
    // The destination is entered when a transition starts and the source is exited when it ends,
    // hence +Raise before -Idle. The zero-length way out of Swing exits first and enters
    // afterwards. A machine is entered before its state and exited after it.
    std::vector<std::string> expected{"+Idle",        "+Raise", "-Idle",        "+Idle",  "-Raise", "+Moves",
                                      "+Moves.Swing", "-Idle",  "-Moves.Swing", "-Moves", "+Idle"};
    EXPECT_EQ(log, expected);

    log.clear();
    animator->Play("Raise");
    RunFrames(1, 0.01f);
    // 0.01 s plus 25 frames of 0.02 s is 0.51 s, just past Raise's exit time at 0.5 s and well
    // inside its 0.1 s transition.
    RunFrames(25, 0.02f);  // Raise -> Idle under way
    ASSERT_TRUE(animator->IsInTransition());
    animator->SetTrigger("raise");  // Idle's own transition cuts it short
    RunFrames(1, 0.02f);
    // Play exits the old state before it enters the new one. The interruption exits Raise and
    // makes Idle current, then enters Raise again as the destination, so its first visit is closed
    // before the second opens.
    EXPECT_EQ(log, (std::vector<std::string>{"-Idle", "+Raise", "+Idle", "-Raise", "+Raise"}));
    EXPECT_TRUE(animator->IsInTransition());
    EXPECT_EQ(animator->GetCurrentStateInfo().name, "Idle");
}

TEST_F(AnimatorTest, BlendTreeWeightsFollowTheParameter) {
    Motion tree;
    tree.kind = BlendTreeKind::Simple1D;
    // The thresholds are not sorted, and weights come back in child order: value 1 lies halfway
    // between child 1 (at 0) and child 0 (at 2), giving 0.5, 0.5, 0. Beyond the ends, as with -1
    // and 9, the nearest child gets everything.
    for (float threshold : {2.f, 0.f, 4.f}) tree.children.emplace_back().threshold = threshold;
    struct Case {
        float value;
        std::vector<float> weights;
    };
    const Case cases[] = {{-1, {0, 1, 0}}, {0, {0, 1, 0}}, {1, {0.5f, 0.5f, 0}}, {3, {0.5f, 0, 0.5f}}, {9, {0, 0, 1}}};
    std::vector<float> weights;
    for (const Case& c : cases) {
        BlendWeights1D(tree, c.value, weights);
        for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(weights[i], c.weights[i], 1e-6f) << c.value << " child " << i;
    }
    Motion plane;
    plane.kind = BlendTreeKind::Freeform2D;
    for (Vector2 p : {Vector2(0, 0), Vector2(1, 0), Vector2(0, 1)}) plane.children.emplace_back().position = p;
    BlendWeights2D(plane, {1, 0}, weights);
    EXPECT_EQ(weights, (std::vector<float>{0, 1, 0}));
    BlendWeights2D(plane, {0.5f, 0.5f}, weights);
    EXPECT_NEAR(weights[1], weights[2], 1e-6f);
    EXPECT_NEAR(weights[0] + weights[1] + weights[2], 1, 1e-6f);
}

TEST_F(AnimatorTest, RebindAndControllerSwapStartFromTheDefaults) {
    Ref<Animator> animator = New<Animator>(Controller(kArm), library);
    animator->SetFloat("rate", 5);
    animator->SetBool("busy", true);
    animator->Play("Swing");
    RunFrames(1, 0.1f);
    animator->Rebind();
    EXPECT_EQ(animator->GetCurrentStateInfo().name, "Idle");
    EXPECT_FLOAT_EQ(animator->GetFloat("rate"), 2);

    std::vector<std::string> exits;
    // Added after Rebind, so the list holds the exits of the controller swap alone, one for each
    // layer in layer order.
    animator->StateExited.Add(&exits, [&](const AnimatorStateChange& c) { exits.emplace_back(c.fullName); });
    animator->SetController(Controller(R"(<AnimatorController name="other">
      <Layer name="Base" default="Raise"><State name="Raise" clip="raise"/></Layer></AnimatorController>)"));
    EXPECT_EQ(exits, (std::vector<std::string>{"Idle", "Up"})) << "the old states are left";
    EXPECT_EQ(animator->GetCurrentStateInfo().name, "Raise");
    EXPECT_EQ(animator->layerCount(), 1);
    EXPECT_FLOAT_EQ(animator->ClipLength("swing"), 1);
}

TEST_F(AnimatorTest, BoneOverridesApplyAfterTheAnimationStep) {
    Ref<Animator> animator = New<Animator>(Controller(kArm), library);
    animator->SetBool("busy", true);
    animator->SetFloat("rate", 1);
    animator->Play("Swing");
    float spineAtPose = -1;
    animator->Posed.Add(&spineAtPose,
                        [&] { spineAtPose = glm::degrees(glm::angle(animator->pose().local(1).rotation)); });
    RunFrames(1, 0.25f);
    EXPECT_NEAR(spineAtPose, 45, 0.05f) << "the owner sees the new pose within the step";
    Quaternion look = glm::angleAxis(glm::radians(30.f), Vector3(0, 0, 1));
    animator->SetBoneLocalRotation(1, look);
    // A quarter second in, the hip is at 1.5 and the spine 0.5 above it, at 2. The arm's 0.3
    // offset turns by look alone, so the override replaces the animated 45 degrees, and the
    // matrices follow without another frame.
    ExpectNear(Vector3(animator->modelMatrices()[2][3]), Vector3(0, 2, 0) + look * Vector3(0.3f, 0, 0));
    RunFrames(1, 0.25f);
    EXPECT_NEAR(glm::degrees(glm::angle(animator->pose().local(1).rotation)), 90, 0.05f) << "the next step animates";
}

TEST_F(AnimatorTest, TheContentCheckNamesMissingClipsAndBones) {
    Ref<AnimatorController> controller = Controller(R"(<AnimatorController name="c">
      <Layer name="Base" default="A"><State name="A" clip="swing"/><State name="B" clip="dance"/></Layer>
      <Layer name="Top" mask="Arm,Tail" default="C"><State name="C"/></Layer></AnimatorController>)");
    ASSERT_TRUE(controller);
    // Parsing succeeds without a library; clips and bones are compared only here. Arm exists and
    // state C names no clip, so neither is reported.
    EXPECT_EQ(
        controller->ProblemsWith(*library),
        (std::vector<std::string>{"test-arm has no clip 'dance'", "test-arm has no bone 'Tail' for layer 'Top'"}));
}

TEST_F(AnimatorTest, BadControllersNameTheirLineAndField) {
    struct Case {
        const char* xml;
        const char* message;
    };
    const Case cases[] = {
        {"<AnimatorController>\n<Layer name=\"B\">\n<State name=\"S\" speed=\"fast\"/></Layer></AnimatorController>",
         "test.xml:3: 'speed' is not a number"},
        {"<AnimatorController>\n<Layer name=\"B\"><State name=\"S\">\n<Transition to=\"Nowhere\" exitTime=\"1\"/>"
         "</State></Layer></AnimatorController>",
         "test.xml:3: no state or machine 'Nowhere'"},
        {"<AnimatorController><Parameters><Float name=\"f\"/></Parameters>\n<Layer name=\"B\"><State name=\"S\">"
         "<Transition to=\"S\">\n<If parameter=\"f\"/></Transition></State></Layer></AnimatorController>",
         "test.xml:3: the condition does not suit the parameter's kind"},
        {"<AnimatorController>\n<Layer name=\"B\"></AnimatorController>", "test.xml:2:"},
    };
    for (const Case& c : cases) {
        // The fixture gathers errors over the whole test, so the list is emptied for each case to
        // prove that one bad controller logs exactly one line.
        errors.clear();
        EXPECT_FALSE(Controller(c.xml));
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(c.message), std::string::npos) << errors[0];
    }
}

}  // namespace
}  // namespace Engine::Testing
