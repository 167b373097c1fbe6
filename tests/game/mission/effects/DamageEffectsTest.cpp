/*
 * Checks which particles appear when a body is hit. A test deals a hit to the body's health, a
 * frame passes so that the damage effects can react, and the effects then take instances from the
 * particle system's pools. The tests read the result back from the active particles under that
 * system, and let the effects play out before the next hit so that old ones are not counted again.
 * The last test builds enemies of its own to check the splash tied to an element.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../enemies/EnemyFixture.h"
#include "engine/core/Quaternions.h"
#include "engine/scene/GameObject.h"
#include "game/mission/effects/ParticlesSystem.h"
#include "game/mission/effects/PooledParticle.h"
#include "game/mission/effects/damage/DamageEffects.h"
#include "game/mission/enemies/DestroyablePart.h"
#include "game/mission/enemies/ZombieEffectReferences.h"
#include "game/mission/enemies/ZombieSkin.h"

namespace MissionTests {

/// A body whose damage effects show a wound, a death and two effects for its head, through the scene's particles.
class DamageEffectsTest : public EnemyTest {
protected:
    void SetUp() override {
        EnemyTest::SetUp();
        particles = Make("Particles")->AddComponent<ParticlesSystem>();
        body = MakeBody("Walker", Vector3(0, 0, 5));
        effects = body.health->gameObject().AddComponent<DamageEffects>();
        effects->Construct(particles, nullptr, nullptr);
        DamageEffects::DamageEffect entry;
        entry.damageParticle = Template("Wound");
        entry.deadParticle = Template("Death");
        effects->effects.push_back(entry);
        // The order matters: HeadA comes first, so it is the one shown while the body lives. The
        // torso gets no entry and therefore falls back to the general wound.
        for (const char* name : {"HeadA", "HeadB"}) {
            DamageEffects::PartDamageEffect part;
            part.part = body.head;
            part.particleSystem = Template(name);
            effects->partEffects.push_back(part);
        }
    }

    Ref<PooledParticle> Template(const char* name) {
        auto object = Make(name);
        auto particle = object->AddComponent<PooledParticle>();
        // Switched off so that the template itself does not play; only the instances made from it
        // should show.
        object->SetActive(false);
        particles->AddPooledParticleToPool(particle);
        return particle;
    }

    /// The templates of the effects showing now, by name, and the effects themselves.
    std::vector<std::string> Shown() {
        std::vector<std::string> names;
        last.clear();
        for (const auto& particle : particles->GetComponentsInChildren<PooledParticle>())
            if (particle->gameObject().activeSelf()) {
                const std::string& name = particle->gameObject().name();
                // An instance's name starts with its template's name, and what follows the first
                // space is cut off. Template names must therefore contain no space.
                names.push_back(name.substr(0, name.find(' ')));
                last.push_back(particle);
            }
        // Only the names are sorted. The particles in last keep the order of the hierarchy, so the
        // two lists match by index only when a single effect is showing.
        std::sort(names.begin(), names.end());
        return names;
    }

    /// Deals the hit and lets its report arrive.
    void Deal(const DamageInfo& hit) {
        body.health->DoDamage(hit);
        Frames(1);
    }

    // Ninety frames are 3 seconds at the fixture's 30 frames a second, enough for the effects here
    // to end and return to their pools.
    void PlayOut() { Frames(90); }

    DamageInfo HitOn(const Ref<DestroyablePart>& part, float amount, int32_t type = DamageInfo::Common) {
        DamageInfo hit = Hit(amount);
        hit.part = part;
        hit.type = type;
        hit.hitPosition = part->transform().position();
        hit.normal = Vector3(0, 0, -1);
        return hit;
    }

    Ref<ParticlesSystem> particles;
    Body body;
    Ref<DamageEffects> effects;
    std::vector<Ref<PooledParticle>> last;
};

TEST_F(DamageEffectsTest, AWoundShowsOneEffectAndTheKillingBlowEveryEffectOfThePartThenTheDeath) {
    using Shows = std::vector<std::string>;
    Deal(HitOn(body.torso, 10));
    EXPECT_EQ(Shown(), Shows{"Wound"});
    EXPECT_EQ(last.front()->transform().position(), body.torso->transform().position());
    PlayOut();
    Deal(HitOn(body.head, 10));
    EXPECT_EQ(Shown(), Shows{"HeadA"}) << "a living body shows the first effect of the part hit, and only that";
    PlayOut();
    // The head has effects of its own, so it is the explosive type that keeps them from showing.
    Deal(HitOn(body.head, 10, DamageInfo::Explosive));
    EXPECT_EQ(Shown(), Shows{}) << "blasts bring their own effects";
    // Type is a set of flags, so an effect chosen by comparing it for equality with Common would
    // miss this hit.
    Deal(HitOn(body.torso, 10, DamageInfo::Common | DamageInfo::Critical));
    EXPECT_EQ(Shown(), Shows{"Wound"}) << "a critical hit is a flag more, still a wound";
    PlayOut();
    // The earlier hits took 40 of the body's 100 health, so this one kills. The general wound does
    // not appear beside the death.
    Deal(HitOn(body.head, 1000));
    EXPECT_EQ(Shown(), (Shows{"Death", "HeadA", "HeadB"})) << "every effect of the part, then the death";
}

TEST_F(DamageEffectsTest, AHitWithoutANormalFacesAlongTheBodyAndAHealShowsNothing) {
    // The body is turned towards +x so that its own direction differs from the default +z and the
    // check below can tell them apart.
    body.health->gameObject().transform().SetRotation(Engine::Quaternions::LookRotation(Vector3(1, 0, 0)));
    DamageInfo hit = HitOn(body.torso, 10);
    hit.normal = Vector3(0);
    Deal(hit);
    ASSERT_EQ(Shown().size(), 1u);
    const Vector3 facing = last.front()->transform().forward();
    EXPECT_NEAR(facing.x, 1, 1e-4f);
    PlayOut();
    // The hit left 90 health, so this refill does change it, yet no effect may follow from a gain.
    body.health->Refill(1);
    EXPECT_TRUE(Shown().empty());
}

TEST_F(DamageEffectsTest, AnEnemyShowsTheSplashOfItsOwnElementAndAPlainHitLooksUpNoElement) {
    auto references = New<ZombieEffectReferences>();
    // Kinetic is the only element given an effect, which makes Toxic the element that the content
    // lacks.
    references->hitElementEffects[ElementType::Kinetic].particle = Template("KineticSplash");
    std::vector<std::string> warnings;
    // The listener holds a reference to the local list and has to be removed before the list goes.
    // Keep the checks in the loop as EXPECT: a failing ASSERT would return before Unlisten.
    const int listener = Engine::Log::Listen([&warnings](Engine::LogLevel level, std::string_view message) {
        if (level == Engine::LogLevel::Warning) warnings.emplace_back(message);
    });
    struct Case {
        ElementType skin, hit;
        std::vector<std::string> shown;
        bool warned;
    };
    // A splash needs a hit of the skin's own element. Kinetic skin against a Toxic hit gives no
    // warning, so Toxic is not even looked up there; Toxic against Toxic is looked up and not
    // found.
    const Case cases[] = {
        {ElementType::Kinetic, ElementType::Kinetic, {"KineticSplash"}, false},
        {ElementType::None, ElementType::None, {}, false},
        {ElementType::Kinetic, ElementType::None, {}, false},
        {ElementType::Kinetic, ElementType::Toxic, {}, false},
        {ElementType::Toxic, ElementType::Toxic, {}, true},
    };
    for (const Case& c : cases) {
        Body enemy = MakeBody("Enemy");
        auto skin = enemy.health->gameObject().AddComponent<ZombieSkin>();
        skin->SetVisual(ZombieSkin::Color::Classic, c.skin);
        // This local hides the fixture's effects. It has no general or part entries, so only an
        // element splash can show.
        auto effects = enemy.health->gameObject().AddComponent<ZombieDamageEffects>();
        effects->Construct(particles, nullptr, nullptr);
        Set(*effects, "m_ZombieEffects", references);
        effects->SetupWith(skin, nullptr);
        // Cleared after the setup so that only warnings caused by the hit are counted.
        warnings.clear();
        DamageInfo hit = HitOn(enemy.torso, 10);
        hit.elementType = c.hit;
        enemy.health->DoDamage(hit);
        Frames(1);
        const std::string which = "skin " + std::to_string(int(c.skin)) + ", hit " + std::to_string(int(c.hit));
        EXPECT_EQ(Shown(), c.shown) << which;
        EXPECT_EQ(!warnings.empty(), c.warned) << which << ": only an element the content lacks is reported";
        PlayOut();
    }
    Engine::Log::Unlisten(listener);
}

}  // namespace MissionTests
