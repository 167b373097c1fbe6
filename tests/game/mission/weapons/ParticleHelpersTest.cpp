#include <gtest/gtest.h>

#include <map>

#include "../enemies/EnemyFixture.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/world/rendering/MeshRenderer.h"
#include "engine/world/rendering/SceneLineRenderer.h"
#include "engine/world/rendering/SceneParticles.h"
#include "game/mission/effects/ParticleGravityPoint.h"
#include "game/mission/effects/ParticleTrails.h"
#include "game/mission/effects/WeightedRandomOption.h"
#include "game/mission/weapons/effects/WeaponElementEffect.h"
#include "game/mission/weapons/view/WeaponRenderer.h"

namespace MissionTests {

/// A burst of still particles in world space at the origin, pulled towards a target 10 m along x.
class ParticleGravityPointTest : public EnemyTest {
protected:
    void SetUp() override {
        EnemyTest::SetUp();
        auto object = Make("effect");
        object->SetActive(false);
        particles = object->AddComponent<Engine::SceneParticles>();
        particles->SetEffect("particles/dust_puff");
        gravity = object->AddComponent<ParticleGravityPoint>();
        gravity->target = Engine::Ref<Engine::Transform>(&Make("target", {10, 0, 0})->transform());
        object->SetActive(true);
        ASSERT_TRUE(particles->system());
        particles->system()->settings().main.simulationSpace = Engine::SimulationSpace::World;
        particles->system()->settings().main.gravityModifier = Engine::MinMaxCurve(0);
        particles->system()->Emit(4);
        std::vector<Engine::Particle> all(4);
        const int n = particles->system()->GetParticles(all);
        for (int i = 0; i < n; ++i)
            all[static_cast<size_t>(i)].position = Vector3(0), all[static_cast<size_t>(i)].velocity = Vector3(0);
        particles->system()->SetParticles(std::span<const Engine::Particle>(all.data(), static_cast<size_t>(n)));
    }
    Vector3 Velocity() {
        std::vector<Engine::Particle> all(16);
        return particles->system()->GetParticles(all) > 0 ? all.front().velocity : Vector3(-1);
    }

    Ref<Engine::SceneParticles> particles;
    Ref<ParticleGravityPoint> gravity;
};

TEST_F(ParticleGravityPointTest, ParticlesArePulledTowardsTheTargetButAStillTargetPullsNothingRelativeToDistance) {
    gravity->Force = 3;
    Frames(1);
    const Vector3 pulled = Velocity();
    EXPECT_GT(pulled.x, 0) << "towards the target";
    EXPECT_NEAR(pulled.y, 0, 1e-4);
    gravity->DistanceRelative = true;
    const Vector3 before = Velocity();
    Frames(2);
    EXPECT_NEAR(Velocity().x, before.x, 1e-3) << "the target has not moved";
}

TEST_F(ParticleGravityPointTest, EachParticleGetsALineThatFollowsItAndDimsWithItsColour) {
    auto trail = Make("trail");
    trail->SetActive(false);
    auto line = trail->AddComponent<Engine::SceneLineRenderer>();
    line->SetWidth(0.1f, 0.1f);
    gravity->Force = 0;
    auto& system = *particles->system();
    system.settings().main.simulationSpace = Engine::SimulationSpace::Local;
    system.settings().colorOverLifetime.enabled = false;
    system.settings().emission.enabled = false;
    std::vector<Engine::Particle> all(4);
    const int n = system.GetParticles(all);
    ASSERT_EQ(n, 4);
    for (auto& particle : all) particle.startColor = {0.5f, 0.5f, 0.5f, 1}, particle.startSize = 2;
    system.SetParticles(std::span<const Engine::Particle>(all.data(), all.size()));

    auto trails = particles->gameObject().AddComponent<ParticleTrails>();
    trails->TrailPrefab = trail;
    particles->gameObject().transform().SetPosition({0, 3, 0});
    Frames(1);
    auto made = trails->GetComponentsInChildren<Engine::SceneLineRenderer>(true);
    ASSERT_EQ(made.size(), 4u) << "one line a particle";
    EXPECT_FLOAT_EQ(made.front()->startWidth(), 0.2f) << "widened by the particle's size";
    EXPECT_FLOAT_EQ(made.front()->startColor().r, 1) << "a new line starts in its own colour";
    for (float expected : {0.5f, 0.25f, 0.125f}) {
        Frames(1);
        EXPECT_NEAR(made.front()->startColor().g, expected, 1e-4);
        EXPECT_NEAR(made.front()->endColor().b, expected, 1e-4);
    }
    EXPECT_EQ(trails->GetComponentsInChildren<Engine::SceneLineRenderer>(true).size(), 4u) << "no line made twice";
    EXPECT_NEAR(made.front()->transform().position().y, 3, 0.5f) << "the line sits at its particle, in world space";
    trails->SetEnabled(false);
    Frames(1);
    EXPECT_EQ(trails->GetComponentsInChildren<Engine::SceneLineRenderer>(true).size(), 0u) << "switched off, cleared";
}

TEST_F(ParticleGravityPointTest, AnElementEffectDressesTheViewsMeshesAndItsParticlesRiseFromTheFirst) {
    auto view = Make("view")->AddComponent<WeaponRenderer>();
    auto mesh = New<Engine::Mesh>();
    mesh->vertices.resize(3);
    mesh->vertices[1].position = {1, 0, 0};
    mesh->vertices[2].position = {0, 1, 0};
    mesh->indices = {0, 1, 2};
    const auto plain = New<Engine::Material>("Lit");
    std::vector<Ref<Engine::MeshRenderer>> meshes;
    for (const char* name : {"body", "sight"}) {
        auto part = Make(name, {0, 0, 2});
        part->transform().SetParent(&view->transform(), true);
        meshes.push_back(part->AddComponent<Engine::MeshRenderer>());
        meshes.back()->SetMesh(mesh, {plain});
    }
    auto effect = particles->gameObject().AddComponent<WeaponElementEffect>();
    effect->effectMaterial = New<Engine::Material>("Additive");
    particles->gameObject().transform().SetParent(&view->transform(), false);
    effect->Apply(*view);
    for (const auto& part : meshes) {
        ASSERT_EQ(part->sharedMaterials().size(), 2u);
        EXPECT_EQ(part->sharedMaterials().back(), effect->effectMaterial);
    }
    const auto& shape = particles->system()->shape();
    EXPECT_EQ(shape.type, Engine::ShapeType::Mesh);
    ASSERT_EQ(shape.meshTriangles.size(), 3u);
    EXPECT_NEAR(shape.meshTriangles[1].x, 1, 1e-4);
    EXPECT_NEAR(shape.meshTriangles[1].z, 2, 1e-4) << "the surface in the particles' own space";
    EXPECT_TRUE(particles->gameObject().activeSelf());
}

TEST(WeightedRandomOptionTest, OptionsComeUpByTheirShareOfTheWeights) {
    using Option = WeightedRandomOptionOf<int>;
    const std::vector<Option> options = {{1, 10}, {3, 20}, {0, 30}, {-2, 40}};
    Engine::Random random(7);
    std::map<int, int> seen;
    for (int i = 0; i < 4000; ++i) ++seen[Option::Pick(options, random)];
    EXPECT_NEAR(seen[10], 1000, 120);
    EXPECT_NEAR(seen[20], 3000, 120);
    EXPECT_EQ(seen.count(30) + seen.count(40), 0u) << "no weight, no chance";
    EXPECT_EQ(Option::Pick({}, random), 0);
}

}  // namespace MissionTests
