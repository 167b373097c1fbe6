/*
 * Checks the two protections an enemy can have: a bubble that keeps both its boss and itself from
 * harm until it is broken, and a shield that dissolves once its enemy has died. Objects are built
 * inactive and their fields set by name, so that waking finds them wired. The tests then drive the
 * bubble through Initialize, Activate, BreakBubble and RefreshBubble, or raise the skin's Killed
 * event and let time pass.
 */
#include "HazardFixture.h"
#include "game/mission/enemies/ZombieSkin.h"
#include "game/mission/enemies/shields/ProtectionBubble.h"
#include "game/mission/enemies/shields/ZombieShield.h"

namespace MissionTests {
namespace {

using ShieldTest = HazardTest;

TEST_F(ShieldTest, ABrokenBubbleDiesOnceAndLeavesItsBossMortalAndARefreshMakesBothImmortalAgain) {
    auto boss = Enemy("Boss", {0, 0, 0});
    auto object = Make("Bubble");
    object->SetActive(false);
    auto bubble = object->AddComponent<ProtectionBubble>();
    auto holder = Engine::GameObject::Create("Holder", &object->transform());
    auto sphere = Combatant<SideEntity>("Sphere", Vector3(0));
    Set(*bubble, "m_ProtectiveBubbleHolder", Ref<Engine::Transform>(&holder->transform()));
    Set(*bubble, "destroyableObject", sphere);
    object->SetActive(true);
    // Watching starts before the bubble is used, so a death reported twice during the break would
    // show up in the count below.
    Watch(*sphere);

    bubble->Initialize(boss, 2);
    EXPECT_EQ(holder->transform().parent(), &boss->transform());
    EXPECT_NEAR(holder->transform().localPosition().y, 0.66f, 1e-4);
    bubble->Activate();
    // Both hits are far larger than the health they meet, so survival can only come from
    // immortality.
    boss->DoDamage(Hit(500));
    sphere->DoDamage(Hit(500));
    EXPECT_TRUE(boss->isAlive());
    EXPECT_TRUE(sphere->isAlive());

    bubble->BreakBubble(1);
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "dead"), 1);
    EXPECT_FALSE(sphere->isAlive());
    boss->DoDamage(Hit(30));
    EXPECT_FLOAT_EQ(boss->actualHP(), 70) << "the boss can be hurt now";

    bubble->RefreshBubble(0.5f);
    EXPECT_TRUE(sphere->isAlive());
    EXPECT_FLOAT_EQ(sphere->actualHP(), sphere->maxHP());
    EXPECT_TRUE(sphere->isImmortal());
    EXPECT_TRUE(boss->isImmortal());

    int told = 0;
    // The first call changes the number and is reported. The second sets the same 3 and must stay
    // silent.
    bubble->KillsNeededUpdated.Add(this, [&told](int) { ++told; });
    bubble->killsNeeded(3);
    bubble->killsNeeded(3);
    EXPECT_EQ(told, 1) << "the same count again says nothing";
}

TEST_F(ShieldTest, AnIndestructibleShieldTakesNoDamageAndAnyShieldDissolvesOverItsTimeAfterItsEnemyDies) {
    auto skinObject = Make("Skin");
    auto skin = skinObject->AddComponent<ZombieSkin>();
    auto shieldObject = Make("Shield");
    shieldObject->SetActive(false);
    auto shield = shieldObject->AddComponent<ZombieShield>();
    Set(*shield, "isIndestructible", true);
    Set(*shield, "zombie", skin);
    auto health = shieldObject->AddComponent<DestroyableObject>();
    shieldObject->SetActive(true);
    health->DoDamage(Hit(500));
    EXPECT_TRUE(health->isAlive());

    skin->Killed.Raise();
    // At thirty frames a second this is 2.5 s of a 5 s dissolve, so the amount should be near 0.5.
    // The 90 frames that follow bring it to 5.5 s, past the end.
    Frames(75);
    EXPECT_GT(shield->dissolveAmount(), 0.45f);
    EXPECT_LT(shield->dissolveAmount(), 0.55f) << "halfway after half of the 5 s";
    Frames(90);
    EXPECT_GE(shield->dissolveAmount(), 1.f);

    auto bare = Make("Bare shield");
    bare->SetActive(false);
    bare->AddComponent<ZombieShield>();
    errors.clear();
    std::vector<std::string> warnings;
    // The listener is in place only while the bare shield wakes, so the single warning must come
    // from there. It holds a reference to a local vector and has to be removed before that goes
    // out of scope.
    const int listener = Engine::Log::Listen([&warnings](Engine::LogLevel level, std::string_view line) {
        if (level == Engine::LogLevel::Warning) warnings.emplace_back(line);
    });
    bare->SetActive(true);
    Engine::Log::Unlisten(listener);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("won't dissolve"), std::string::npos);
}

}  // namespace
}  // namespace MissionTests
