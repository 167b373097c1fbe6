/*
 * Drives ParticleSystem through emission, lifetime, nesting, seeding, motion, batching and XML
 * loading. Most tests take the Quiet definition, switch on just what they study, build a system
 * from it and step it by hand with Simulate, so time passes in known amounts. One test instead
 * lets the frame's animation phase do the stepping. The tests on authored and broken XML listen to
 * the log, since that is where the loader reports trouble.
 */
#include <gtest/gtest.h>

#include "engine/animation/AnimationSystem.h"
#include "engine/core/AllocationCounter.h"
#include "engine/core/Frame.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleBatches.h"
#include "engine/particles/ParticleSystem.h"

#include <filesystem>

namespace Engine::Testing {
namespace {

/// Particles that live long, with no emission unless a test sets it.
ParticleSystemDefinition Quiet(const char* name = "test") {
    ParticleSystemDefinition definition;
    definition.name = name;
    // With a life of 100 s no particle dies during a short test, so the live count equals the
    // number emitted so far.
    definition.main.startLifetime = 100.f;
    definition.main.startSpeed = 1.f;
    definition.main.duration = 10;
    definition.main.playOnAwake = false;
    definition.emission.rateOverTime = 0.f;
    return definition;
}

void RunFor(ParticleSystem& system, float seconds, int fps) {
    // Rounding matters because a product such as 0.7 * 60 may come out just under 42 in floating
    // point, and truncation would then lose a frame.
    int frames = static_cast<int>(std::lround(seconds * static_cast<float>(fps)));
    for (int i = 0; i < frames; ++i) system.Simulate(1.f / static_cast<float>(fps));
}

TEST(ParticleSystemTest, RateOverTimeGivesTheSameCountAtAnyFrameRate) {
    for (int fps : {5, 30, 60, 240}) {
        ParticleSystemDefinition definition = Quiet();
        definition.emission.rateOverTime = 20.f;
        Ref<ParticleSystem> system = New<ParticleSystem>(definition);
        system->Play();
        RunFor(*system, 2, fps);
        // 20 a second for 2 s is 40. The tolerance of 1 allows for a particle that falls due right
        // at the last frame's edge.
        EXPECT_NEAR(system->particleCount(), 40, 1) << fps << " frames a second";
    }
}

TEST(ParticleSystemTest, RateOverDistanceFollowsTheWayTheEmitterMovedAtAnyFrameRate) {
    for (int fps : {5, 60, 240}) {
        ParticleSystemDefinition definition = Quiet();
        definition.emission.rateOverDistance = 10.f;
        Ref<ParticleSystem> system = New<ParticleSystem>(definition);
        // Where it stands at its first step after playing is its start, not a move from where it was before.
        system->SetPlacement({50, 0, 0});
        system->Play();
        // The jump of 50 m happens after Play but before the first step. Counted as movement it
        // would emit 500 particles at 10 a metre.
        system->SetPlacement({0, 0, 0});
        RunFor(*system, 1, fps);
        EXPECT_EQ(system->particleCount(), 0) << fps << " frames a second, standing still";
        // About 1.5 s of frames; at 5 a second the integer division gives 7. The last frame lands
        // on z = 3 whatever the count, so the distance is 3 m and the emission 30 at each rate.
        const int frames = fps * 3 / 2;
        for (int i = 1; i <= frames; ++i) {
            system->SetPlacement({0, 0, 3.f * static_cast<float>(i) / static_cast<float>(frames)});
            system->Simulate(1.f / static_cast<float>(fps));
        }
        EXPECT_NEAR(system->particleCount(), 30, 1) << fps << " frames a second, 3 m moved";
    }
}

TEST(ParticleSystemTest, BurstsFireOnTimeOncePerCycleAndLoopsRestartThem) {
    ParticleSystemDefinition definition = Quiet();
    definition.main.duration = 1;
    definition.main.loop = true;
    // The second entry asks for 3 particles at 0.5 s and, as its second cycle, 3 more 0.2 s later.
    definition.emission.bursts = {{0, 5.f, 1, 0.01f, 1}, {0.5f, 3.f, 2, 0.2f, 1}};
    Ref<ParticleSystem> system = New<ParticleSystem>(definition);
    system->Play();
    struct Step {
        float seconds;
        int count;
    };
    // Bursts at 0 (5), 0.5 (3) and 0.7 (3); then again from 1.0.
    const Step steps[] = {{0.1f, 5}, {0.45f, 8}, {0.2f, 11}, {0.2f, 11}, {0.1f, 16}, {0.5f, 19}};
    for (const Step& step : steps) {
        RunFor(*system, step.seconds, 20);
        EXPECT_EQ(system->particleCount(), step.count) << "at " << system->time();
    }
    // One long frame over a whole cycle still fires each burst once.
    ParticleSystemDefinition once = definition;
    // Looping has to be off here, or the 3 s step would run through further cycles and add their
    // bursts to the 11.
    once.main.loop = false;
    Ref<ParticleSystem> late = New<ParticleSystem>(once);
    late->Play();
    late->Simulate(3);
    EXPECT_EQ(late->particleCount(), 11);
}

TEST(ParticleSystemTest, StopLetsParticlesFinishAndClearRemovesThem) {
    ParticleSystemDefinition definition = Quiet();
    definition.main.startLifetime = 1.f;
    definition.emission.rateOverTime = 50.f;
    Ref<ParticleSystem> system = New<ParticleSystem>(definition);
    system->Play();
    RunFor(*system, 0.5f, 60);
    const int before = system->particleCount();
    // 50 a second for 0.5 s gives about 25, enough for the later checks to tell a partial die-off
    // from a full one.
    ASSERT_GT(before, 20);
    system->Stop();
    EXPECT_FALSE(system->isPlaying());
    EXPECT_FALSE(system->isEmitting());
    // By 1.2 s the particles born in the first 0.2 s have passed their life of 1 s, while the rest
    // are still alive. One more second outlasts them all.
    RunFor(*system, 0.7f, 60);
    EXPECT_LT(system->particleCount(), before);
    EXPECT_GT(system->particleCount(), 0) << "live particles run out their lives";
    EXPECT_TRUE(system->IsAlive());
    RunFor(*system, 1, 60);
    EXPECT_EQ(system->particleCount(), 0);
    EXPECT_FALSE(system->IsAlive());

    system->Play();
    RunFor(*system, 0.5f, 60);
    // With these arguments the live particles go at once, with no step in between, unlike the
    // plain Stop above.
    system->Stop(true, true);
    EXPECT_EQ(system->particleCount(), 0);
}

TEST(ParticleSystemTest, ASystemThatDoesNotLoopEndsWhenItsLastParticleDies) {
    ParticleSystemDefinition definition = Quiet();
    definition.main.duration = 0.2f;
    definition.main.loop = false;
    definition.main.startLifetime = 0.5f;
    definition.emission.bursts = {{0, 4.f, 1, 0.01f, 1}};
    Ref<ParticleSystem> system = New<ParticleSystem>(definition);
    system->Play();
    // Emission ends at 0.2 s but the burst's particles live to 0.5 s. At 0.3 s the system
    // therefore still plays without emitting, and at 0.7 s it has stopped by itself.
    RunFor(*system, 0.3f, 60);
    EXPECT_TRUE(system->isPlaying());
    EXPECT_FALSE(system->isEmitting());
    RunFor(*system, 0.4f, 60);
    EXPECT_FALSE(system->isPlaying());
    EXPECT_TRUE(system->isStopped());
}

TEST(ParticleSystemTest, NestedSystemsPlayWithTheParentAndTakeItsStartColour) {
    ParticleSystemDefinition root = Quiet("root");
    ParticleSystemDefinition child = Quiet("child");
    child.emission.rateOverTime = 10.f;
    child.localPosition = {0, 2, 0};
    // The child's definition is copied into the list here, so its settings must be complete by
    // now.
    root.children = {child};
    Ref<ParticleSystem> system = New<ParticleSystem>(root);
    const Color red{1, 0, 0, 1};
    system->SetStartColor(red);
    system->Play();
    // Just the root is stepped; the nested system advances as part of that step.
    RunFor(*system, 1, 30);
    const ParticleSystem& nested = *system->children().at(0);
    EXPECT_TRUE(nested.isPlaying());
    ASSERT_GT(nested.particleCount(), 5);
    for (const Particle& particle : nested.particles()) EXPECT_EQ(particle.startColor, red);
    // Column 3 of the matrix is the translation. The child's local offset of 2 shows up unchanged
    // because the parent stands at the origin.
    EXPECT_NEAR(nested.worldMatrix()[3].y, 2, 1e-6f);

    system->SetPlacement({5, 0, 0});
    system->Simulate(0.01f);
    EXPECT_NEAR(nested.worldMatrix()[3].x, 5, 1e-6f) << "a nested system follows its parent";
    system->Stop();
    EXPECT_FALSE(nested.isPlaying());
}

TEST(ParticleSystemTest, AStartDelayHoldsTheFirstBurstBackAndCanBeCutWhileItWaits) {
    ParticleSystemDefinition root = Quiet("root");
    root.main.startDelay = 0.5f;
    root.emission.bursts = {ParticleBurst{}};
    root.emission.bursts[0].count = 3.f;
    // The braces copy root while its own child list is still empty, so this nests one level deep.
    // The child brings along the same delay and burst.
    root.children = {root};
    Ref<ParticleSystem> waiting = New<ParticleSystem>(root);
    waiting->Play();
    // 12 frames reach 0.4 s, short of the 0.5 s delay; the 6 frames after that reach 0.6 s and let
    // the burst out.
    RunFor(*waiting, 0.4f, 30);
    EXPECT_EQ(waiting->particleCount(), 0) << "still within its delay";
    RunFor(*waiting, 0.2f, 30);
    EXPECT_EQ(waiting->particleCount(), 3);

    Ref<ParticleSystem> cut = New<ParticleSystem>(root);
    cut->Play();
    cut->Simulate(0.1f);
    // Shortening the delay 0.1 s into the wait has to release both systems on the very next step,
    // not after the 0.5 s they were built with.
    cut->SetStartDelay(0);
    cut->Simulate(1.f / 30);
    EXPECT_EQ(cut->particleCount(), 3) << "the wait ends at once";
    EXPECT_EQ(cut->children().at(0)->particleCount(), 3) << "the nested system's too";
    // Clearing first means that the 3 particles counted below can come only from the second play.
    cut->Stop(true, true);
    cut->Play();
    cut->Simulate(1.f / 30);
    EXPECT_EQ(cut->particleCount(), 3) << "a later play keeps the new delay";
}

TEST(ParticleSystemTest, AFixedSeedRepeatsTheSameParticles) {
    ParticleSystemDefinition definition = Quiet();
    // Random ranges for speed and size, and a random spot on the sphere, give the seed something
    // visible to decide.
    definition.main.startSpeed = MinMaxCurve::Between(1, 5);
    definition.main.startSize = MinMaxCurve::Between(0.1f, 0.5f);
    definition.shape.type = ShapeType::Sphere;
    definition.emission.rateOverTime = 30.f;
    auto run = [&](uint32_t seed) {
        Ref<ParticleSystem> system = New<ParticleSystem>(definition);
        // Automatic seeding is turned off and the seed set before Play, so the run starts from the
        // chosen number.
        system->useAutoRandomSeed = false;
        system->randomSeed = seed;
        system->Play();
        RunFor(*system, 1, 30);
        // The particles are copied out because the system itself goes when the lambda returns.
        return std::vector<Particle>(system->particles().begin(), system->particles().end());
    };
    std::vector<Particle> a = run(7), b = run(7), c = run(8);
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].randomSeed, b[i].randomSeed);
        EXPECT_EQ(a[i].position, b[i].position);
        EXPECT_EQ(a[i].startSize, b[i].startSize);
    }
    EXPECT_NE(a[0].randomSeed, c[0].randomSeed);
}

TEST(ParticleSystemTest, LiveParticlesCanBeReadAndWrittenBack) {
    ParticleSystemDefinition definition = Quiet();
    definition.main.startSpeed = 0.f;
    definition.trails.enabled = true;
    // With no minimum distance a particle at rest still lays a trail point on each step, which the
    // count at the end relies on.
    definition.trails.minVertexDistance = 0;
    definition.shape.type = ShapeType::Point;
    Ref<ParticleSystem> system = New<ParticleSystem>(definition);
    system->Emit(3);
    system->Simulate(0.1f);
    // The buffer has room to spare. GetParticles returns how many entries it filled, and only
    // those 3 are handed back to SetParticles.
    std::vector<Particle> buffer(8);
    ASSERT_EQ(system->GetParticles(buffer), 3);
    const uint32_t seed = buffer[1].randomSeed;
    buffer[1].velocity = {0, 10, 0};
    system->SetParticles(std::span<const Particle>(buffer.data(), 3));
    system->Simulate(0.1f);
    // 10 m/s for 0.1 s is 1 m, so the written velocity was used by the next step.
    EXPECT_NEAR(system->particles()[1].position.y, 1, 1e-4f);
    EXPECT_EQ(system->particles()[1].randomSeed, seed) << "the seed stays with the particle";
    // One point comes from the step before the write-back and one from the step after it.
    // Particles treated as new would have just one.
    EXPECT_EQ(system->TrailOf(1).size(), 2u) << "its trail goes on";
}

TEST(ParticleSystemTest, GravityAndVelocityOverLifetimeMoveParticles) {
    ParticleSystemDefinition definition = Quiet();
    definition.main.startSpeed = 0.f;
    definition.main.gravityModifier = 1.f;
    definition.main.simulationSpace = SimulationSpace::World;
    definition.velocityOverLifetime.enabled = true;
    definition.velocityOverLifetime.x = 2.f;
    definition.shape.type = ShapeType::Point;
    Ref<ParticleSystem> system = New<ParticleSystem>(definition);
    system->SetPlacement({0, 10, 0});
    system->Emit(1);
    RunFor(*system, 1, 100);
    const Particle& particle = system->particles()[0];
    EXPECT_NEAR(particle.position.x, 2, 1e-3f);
    // Stepping in hundredths of a second drifts from the exact fall of 4.905 m by up to half a
    // step's worth of final speed, about 0.049 m. The tolerance of 0.06 leaves room for that.
    EXPECT_NEAR(particle.position.y, 10 - 9.81f / 2, 0.06f);
    EXPECT_NEAR(particle.velocity.y, -9.81f, 1e-3f);
}

TEST(ParticleSystemTest, QuadsFaceTheCameraAndCarryCurrentColourAndSize) {
    ParticleSystemDefinition definition = Quiet();
    definition.main.startSpeed = 0.f;
    definition.main.startLifetime = 1.f;
    definition.main.startSize = 2.f;
    definition.sizeOverLifetime.enabled = true;
    // The curve falls from 1 at birth to 0 at death. Halfway through the life of 1 s it gives 0.5,
    // which turns the start size of 2 into 1. The gradient below takes alpha from 1 to 0 in the
    // same way.
    definition.sizeOverLifetime.size = MinMaxCurve::Over(AnimationCurve::Linear(0, 1, 1, 0));
    definition.colorOverLifetime.enabled = true;
    definition.colorOverLifetime.color = MinMaxGradient::Over(Gradient({{{1, 1, 1, 1}, 0}}, {{1, 0}, {0, 1}}));
    Ref<ParticleSystem> system = New<ParticleSystem>(definition);
    system->SetPlacement({0, 0, 5});
    system->Emit(1);
    system->Simulate(0.5f);
    ParticleBatches batches;
    batches.Collect(*system, ParticleView{});
    ASSERT_EQ(batches.batches().size(), 1u);
    const std::vector<ParticleVertex>& quad = batches.batches()[0].vertices;
    ASSERT_EQ(quad.size(), 4u);
    // Corners 0 and 2 are opposite, so their difference gives the quad's width in x and its height
    // in y.
    EXPECT_NEAR(quad[2].position.x - quad[0].position.x, 1, 1e-4f) << "half the start size at half its life";
    EXPECT_NEAR(quad[2].position.y - quad[0].position.y, 1, 1e-4f);
    EXPECT_NEAR(quad[0].position.z, 5, 1e-4f);
    EXPECT_NEAR(quad[0].color.a, 0.5f, 1e-3f);
}

TEST(ParticleSystemTest, RootsAdvanceInTheAnimationPhaseWithNothingDrawn) {
    // Time is shared by the whole test program, so what earlier tests left behind is reset before
    // frames are counted.
    Time::ResetForTests();
    ParticleSystemDefinition definition = Quiet();
    definition.emission.rateOverTime = 10.f;
    definition.main.playOnAwake = true;
    Ref<ParticleSystem> system = New<ParticleSystem>(definition);
    for (int i = 0; i < 20; ++i) {
        // Neither Play nor Simulate is called: playOnAwake starts the system and the animation
        // phase steps it. 20 frames of 0.05 s make 1 s, hence 10 particles.
        Time::BeginFrame(0.05f);
        Frame::Run(FramePhase::Animation);
    }
    EXPECT_EQ(system->particleCount(), 10);
    const int roots = AnimationSystem::count(AnimationStage::Effects);
    // Dropping the last reference must also take the system off the Effects stage, or that stage
    // would be left with an entry for a system that is gone.
    system = {};
    EXPECT_EQ(AnimationSystem::count(AnimationStage::Effects), roots - 1);
}

TEST(ParticleSystemTest, ASteadyFrameAllocatesNothing) {
    if (!AllocationCounter::counting()) GTEST_SKIP() << "the sanitizers own the allocator";
    ParticleSystemDefinition definition = Quiet();
    definition.main.loop = true;
    definition.main.duration = 1;
    definition.main.startLifetime = 0.5f;
    definition.main.maxParticles = 200;
    definition.emission.rateOverTime = 100.f;
    definition.emission.bursts = {{0.5f, 10.f, 1, 0.01f, 1}};
    definition.trails.enabled = true;
    definition.children = {Quiet("child")};
    // The child's particles live 100 s, so its live count can go on rising while allocations are
    // counted; that growth must not allocate either.
    definition.children[0].emission.rateOverTime = 40.f;
    Ref<ParticleSystem> system = New<ParticleSystem>(definition);
    system->Play();
    // One set of batches serves every frame, so its buffers can be used again. A new one inside
    // the lambda would have to allocate.
    ParticleBatches batches;
    auto frame = [&] {
        system->Simulate(1.f / 60);
        batches.Clear();
        batches.Collect(*system, ParticleView{});
        batches.batches();
    };
    AllocationCounter::Start();
    // Proves first that the counter works; a counter that saw nothing would let the zero below
    // pass without meaning.
    std::string* volatile probe = new std::string(100, 'x');  // volatile: the pair may not be left out
    delete probe;
    ASSERT_GE(AllocationCounter::Stop(), 1) << "the count sees allocations";
    for (int i = 0; i < 120; ++i) frame();  // warm up: buffers reach their working size
    AllocationCounter::Start();
    // 240 frames are 4 s, so the counted stretch spans several loops of the 1 s cycle, bursts
    // included, and not merely a quiet moment.
    for (int i = 0; i < 240; ++i) frame();
    EXPECT_EQ(AllocationCounter::Stop(), 0);
    // Guards against a hollow pass: a system that drew nothing would allocate nothing as well.
    EXPECT_GT(batches.quadCount(), 40);
}

TEST(ParticleSystemTest, EveryAuthoredEffectLoadsPlaysAndEnds) {
    std::vector<std::string> errors;
    int listener = Log::Listen([&](LogLevel level, std::string_view line) {
        if (level >= LogLevel::Warning) errors.emplace_back(line);
    });
    std::error_code error;
    auto exe = std::filesystem::canonical("/proc/self/exe", error);
    ASSERT_FALSE(error);
    std::filesystem::path folder = exe.parent_path().parent_path().parent_path() / "content" / "particles";
    int effects = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".xml") continue;
        ++effects;
        Ref<ParticleSystem> system = ParticleSystem::Load(entry.path().string());
        ASSERT_TRUE(system) << entry.path();
        system->Play();
        // One particle is emitted by hand, so an effect that emits only on request also has
        // something to show.
        system->Emit(1);
        int most = 0;
        ParticleBatches batches;
        for (int i = 0; i < 30; ++i) {
            system->Simulate(1.f / 60);
            batches.Clear();
            batches.Collect(*system, ParticleView{});
            // The peak is kept, not the last value, because a brief effect may be empty again
            // before the half second is over.
            most = std::max(most, batches.quadCount());
        }
        EXPECT_GT(most, 0) << entry.path().filename();
        // A looping effect (the glow on a weapon) burns until it is told to stop, and then dies out.
        const bool looping = system->main().loop;
        if (looping) system->Stop();
        // 120 steps of 0.1 s give every effect 12 s to burn out.
        RunFor(*system, 12, 10);
        EXPECT_FALSE(system->IsAlive()) << entry.path().filename()
                                        << (looping ? " should die out once stopped" : " should end on its own");
    }
    // Without a lower bound, an empty folder would pass the test.
    EXPECT_GE(effects, 9);
    Log::Unlisten(listener);
    // The streamed text is evaluated only when the check fails, and then the list has a first
    // entry.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST(ParticleSystemTest, BadEffectsNameTheirLineAndField) {
    std::vector<std::string> errors;
    int listener = Log::Listen([&](LogLevel level, std::string_view line) {
        if (level >= LogLevel::Error) errors.emplace_back(line);
    });
    struct Case {
        const char* xml;
        const char* message;
    };
    const Case cases[] = {
        {"<ParticleSystem name=\"a\">\n<Main startSize=\"big\"/></ParticleSystem>",
         "fx.xml:2: 'startSize' is not a number"},
        {"<ParticleSystem name=\"a\">\n\n<Shape type=\"torus\"/></ParticleSystem>",
         "fx.xml:3: 'type' cannot be 'torus'"},
        {"<ParticleSystem name=\"a\">\n<Main startColor=\"purple\"/></ParticleSystem>",
         "fx.xml:2: 'startColor' is not a colour"},
        {"<ParticleSystem name=\"a\">\n<Sparkle/></ParticleSystem>", "fx.xml:2: unknown element 'Sparkle'"},
        {"<ParticleSystem>\n</ParticleSystem>", "fx.xml:1: a particle system has no name"},
    };
    for (const Case& c : cases) {
        errors.clear();
        // A bad file gives back a definition that is not valid, plus one logged error; nothing is
        // thrown.
        EXPECT_FALSE(ParticleSystemDefinition::Parse(c.xml, "fx.xml").valid());
        ASSERT_EQ(errors.size(), 1u);
        // Searching within the line leaves the log free to put text of its own around the message.
        EXPECT_NE(errors[0].find(c.message), std::string::npos) << errors[0];
    }
    Log::Unlisten(listener);
}

TEST(ParticleSystemTest, CurvesAndGradientsReadFromText) {
    ParticleSystemDefinition definition = ParticleSystemDefinition::Parse(R"(<ParticleSystem name="a">
      <Main startLifetime="1..3" startColor="FF0000..0000FF"><startSize curve="0:0 1:4" multiplier="0.5"/></Main>
      <ColorOverLifetime><color gradient="0:FFFFFFFF 1:00000000"/></ColorOverLifetime>
    </ParticleSystem>)",
                                                                          "fx.xml");
    ASSERT_TRUE(definition.valid());
    // The second argument picks the place within a range: halfway between 1 and 3 is 2.
    EXPECT_FLOAT_EQ(definition.main.startLifetime.Evaluate(0, 0.5f), 2);
    // The curve rises from 0 to 4, so it gives 2 at half time, and the multiplier of 0.5 makes
    // that 1. Here the setting is a child element, while its neighbours are attributes.
    EXPECT_FLOAT_EQ(definition.main.startSize.Evaluate(0.5f), 1);
    Color mid = definition.main.startColor.Evaluate(0, 0.5f);
    EXPECT_FLOAT_EQ(mid.r, 0.5f);
    EXPECT_FLOAT_EQ(mid.b, 0.5f);
    EXPECT_NEAR(definition.colorOverLifetime.color.Evaluate(0.25f).a, 0.75f, 1e-5f);
    // The text sets no enabled flag: writing the module's element is what switches it on.
    EXPECT_TRUE(definition.colorOverLifetime.enabled);

    MinMaxCurve rate = MinMaxCurve::Between(2, 4);
    rate.multiplier = 0.5f;
    EXPECT_FLOAT_EQ(rate.Evaluate(0, 1), 2) << "the multiplier scales a setting whatever its form";
}

}  // namespace
}  // namespace Engine::Testing
