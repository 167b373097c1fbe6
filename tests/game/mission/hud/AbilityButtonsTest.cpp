/*
 * Takes one ability button through charging, a stun and unbinding, and checks its tap and its
 * fill. The controller owns the charge, the button follows it after Preset, and the display writes
 * the progress to the fill image. Time is counted in frames, 30 to a second.
 */
#include <gtest/gtest.h>

#include "../../../engine/world/WorldFixture.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "game/mission/abilities/AbilityController.h"
#include "game/mission/hud/abilities/AbilityInfoGui.h"
#include "game/mission/hud/abilities/ProgressDisplayGui.h"
#include "game/mission/player/input/ButtonInGame.h"

namespace HudTests {
namespace {

using Engine::Ref;

/// An ability that charges in 10 s and does nothing.
class IdleAbility : public Kelvo::AbstractAbility {
public:
    static void Describe(Engine::Type<IdleAbility>& type) {
        type.Name("HudTests::IdleAbility").Base<Kelvo::AbstractAbility>();
    }
};
KELVO_REGISTER(IdleAbility);

/// One ability button bound to a controller whose ability has just been used, with its charge display's fill.
class AbilityButtonTest : public Engine::Testing::WorldTest {
protected:
    // The parts are wired by field name before the first frame runs. The ability is started before
    // Preset, so the button is bound to one that is already charging.
    void SetUp() override {
        WorldTest::SetUp();
        controller = Engine::GameObject::Create("Hero")->AddComponent<Kelvo::AbilityController>();
        auto ability = Engine::GameObject::Create("Ability")->AddComponent<IdleAbility>();
        ability->SetChargeTime(10);
        controller->usedAbility = ability;
        auto root = Engine::GameObject::Create("Button");
        button = root->AddComponent<Kelvo::AbilityInfoGui>();
        tap = root->AddComponent<Kelvo::ButtonInGame>();
        display = root->AddComponent<Kelvo::ProgressDisplayGui>();
        fill = Engine::GameObject::Create("Fill", &root->transform())->AddComponent<Engine::Image>();
        Set(*button, "m_StartButton", tap);
        Set(*button, "m_ProgressDisplay", display);
        Set(*display, "m_Progress", fill);
        Frames(1);
        controller->StartAbility();
        button->Preset(controller, {});
    }
    // Writes a registered field by name through the type's reflection data. The address is cast to
    // V without a check, so the value passed must have exactly the field's declared type and the
    // name must exist.
    template <class T, class V>
    static void Set(T& object, const char* field, V value) {
        *static_cast<V*>(Engine::TypeOf<T>().FindField(field)->At(&object)) = std::move(value);
    }

    Ref<Kelvo::AbilityController> controller;
    Ref<Kelvo::AbilityInfoGui> button;
    Ref<Kelvo::ButtonInGame> tap;
    Ref<Kelvo::ProgressDisplayGui> display;
    Ref<Engine::Image> fill;
};

TEST_F(AbilityButtonTest, TheFillFollowsTheChargeAndAStunKeepsTheTapOffUntilItEnds) {
    EXPECT_FALSE(tap->enabled()) << "a used ability takes no tap";
    Frames(150);
    EXPECT_NEAR(fill->fillAmount(), 0.5f, 0.01f) << "half charged after 5 s";
    button->SetStunned(true);
    // 150 + 160 = 310 frames, a little over the 10 s charge, so the ability is ready while the
    // stun still lasts.
    Frames(160);
    ASSERT_TRUE(controller->IsReadyToStartAbility());
    EXPECT_FALSE(tap->enabled()) << "stunned when the charge completed";
    button->SetStunned(false);
    EXPECT_TRUE(tap->enabled());
    controller->StartAbility();
    Frames(1);
    EXPECT_FALSE(tap->enabled());
    button->UnhookEvents();
    Frames(30);
    // One frame of charge had been shown, 1/300 of the bar. Had the button kept following, the 30
    // further frames would have brought it to about 0.1, well outside the tolerance.
    EXPECT_NEAR(fill->fillAmount(), 1.0f / 30 / 10, 0.01f) << "an unbound button no longer follows";
}

}  // namespace
}  // namespace HudTests
