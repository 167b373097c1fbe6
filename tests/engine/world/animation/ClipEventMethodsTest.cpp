/*
 * Checks that events on animation clips reach methods by name on the components beside the
 * animator. Small components describe their methods to the type system and note what they hear,
 * while the zombie controller plays on a virtual clock. A second test writes a prefab into a
 * temporary folder and expects the content checks to name the event that nothing on it handles.
 * Both skip when the art's models are not built.
 */
#include "../WorldFixture.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "engine/drive/ContentChecks.h"
#include "engine/platform/TestFolder.h"
#include "engine/scene/SceneFile.h"
#include "engine/world/animation/SceneAnimator.h"

namespace Engine::Testing {

/// Hears a figure's steps through a described method of its base class, and its swings through its own.
class StepCounter : public Component {
public:
    static void Describe(Type<StepCounter>& type) {
        type.Name("Engine::Testing::StepCounter").Base<Component>().Method("Step", &StepCounter::Step);
    }
    void Step(std::string_view foot) { heard.push_back("Step:" + std::string(foot)); }
    std::vector<std::string> heard;
};

class SwingCounter : public StepCounter {
public:
    static void Describe(Type<SwingCounter>& type) {
        // An event is matched by the described name, not the C++ one: DealDamage calls Hit and
        // AttackEnd calls Rest.
        type.Name("Engine::Testing::SwingCounter")
            .Base<StepCounter>()
            .Method("DealDamage", &SwingCounter::Hit)
            .Method("AttackEnd", &SwingCounter::Rest);
    }
    void Hit() { heard.push_back("DealDamage"); }
    void Rest() { heard.push_back("AttackEnd"); }
};

/// Throws at every step, so that the others on the object must still be called.
class BrokenStep : public Component {
public:
    static void Describe(Type<BrokenStep>& type) {
        type.Name("Engine::Testing::BrokenStep").Base<Component>().Method("Step", &BrokenStep::Step);
    }
    // Takes no argument, while the counter's Step takes the foot, so one event has to call both
    // forms.
    void Step() { throw std::runtime_error("a broken step"); }
};

KELVO_REGISTER(StepCounter);
KELVO_REGISTER(SwingCounter);
KELVO_REGISTER(BrokenStep);

namespace {

class ClipEventMethodsTest : public WorldTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        if (!HasArt()) GTEST_SKIP() << "the art's models are not built";
    }
};

TEST_P(ClipEventMethodsTest, EventsCallNamedMethodsOnEveryComponentOnceEachInOrder) {
    const int fps = GetParam();
    // A frame lasts 0.2 s at 5 frames a second and about 4 ms at 240, so the events must come out
    // alike however coarsely the clip is sampled.
    loop.UseVirtualClock(1.f / static_cast<float>(fps));
    Ref<GameObject> figure = Make("Figure");
    // Kept inactive while it is put together, so that nothing starts before the controller and the
    // hearing components are in place.
    figure->SetActive(false);
    Ref<SceneAnimator> animator = figure->AddComponent<SceneAnimator>();
    animator->SetController("animation/zombie");
    Ref<SwingCounter> counter = figure->AddComponent<SwingCounter>();
    figure->AddComponent<BrokenStep>();
    int warnings = 0;
    int listener = Log::Listen([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Warning && line.find("clip event") != std::string_view::npos) ++warnings;
    });
    figure->SetActive(true);
    ASSERT_TRUE(animator->Bind());
    animator->SetFloat("MoveAnimSpeed", 1.2f);  // all walk: 1.3 s a cycle, a step at each quarter and three
    // In whole numbers 5 * 13 / 2 is 32 frames, or 6.4 s, and 240 * 13 / 2 is 1560 frames, or 6.5
    // s. The tenth step falls at 5.2 + 0.975 = 6.175 s and the eleventh would come at 6.825 s, so
    // both rates hear ten.
    Frames(fps * 13 / 2);
    std::vector<std::string> steps;
    for (int i = 0; i < 5; ++i) steps.insert(steps.end(), {"Step:L", "Step:R"});
    EXPECT_EQ(counter->heard, steps) << fps << " frames a second";
    EXPECT_EQ(errors.size(), steps.size()) << "each broken step is an error line, and the counter still hears it";

    counter->heard.clear();
    animator->SetTrigger("StartAttack");
    Frames(fps * 2);
    // Steps may still sound around the attack, so they are dropped and only the order of the
    // swing's events is compared.
    std::erase_if(counter->heard, [](const std::string& e) { return e.starts_with("Step"); });
    EXPECT_EQ(counter->heard, (std::vector<std::string>{"DealDamage", "AttackEnd"}));
    EXPECT_EQ(warnings, 0);
    Log::Unlisten(listener);
    errors.clear();
}

INSTANTIATE_TEST_SUITE_P(FiveAnd240, ClipEventMethodsTest, ::testing::Values(5, 240));

TEST_F(WorldTest, TheContentCheckNamesAClipEventThatNothingOnTheFigureHandles) {
    if (!HasArt()) GTEST_SKIP() << "the art's models are not built";
    const Testing::TestFolder folder("clip-event-check");
    const std::filesystem::path& extra = folder.path();
    std::filesystem::create_directories(extra / "prefabs");
    std::ofstream(extra / "prefabs/deaf_zombie.xml")
        << "<Prefab><Object name=\"Deaf\"><SceneAnimator controller=\"animation/zombie\"/>"
           "<StepCounter/></Object></Prefab>";
    const auto saved = ResourceIndex::roots();
    auto roots = saved;
    roots.insert(roots.begin(), extra);
    ResourceIndex::SetRoots(roots);
    const auto problems = ContentChecks::RunAll();
    // The roots are shared by the whole program, so they are put back before anything is judged,
    // and later tests do not search the temporary folder.
    ResourceIndex::SetRoots(saved);
    SceneFile::ForgetPrefabs();
    auto reports = [&](const std::string& part) {
        return std::ranges::any_of(problems, [&](const std::string& p) { return p.find(part) != std::string::npos; });
    };
    EXPECT_TRUE(reports("prefabs/deaf_zombie: Deaf: nothing handles clip event 'DealDamage'"))
        << ::testing::PrintToString(problems);
    EXPECT_FALSE(reports("'Step'")) << "the counter hears steps";
    EXPECT_FALSE(reports("prefabs/test/zombie")) << "the street's figures hear all of theirs";
}

}  // namespace
}  // namespace Engine::Testing
