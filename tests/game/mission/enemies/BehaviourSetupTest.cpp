/*
 * Checks that a behaviour's fields can be overridden from a JSON text, using a small behaviour
 * whose three fields are registered by name. A text either applies as a whole or leaves the
 * authored values as they were.
 */
#include "EnemyFixture.h"
#include "game/mission/enemies/behaviours/ZombieBehaviour.h"

namespace MissionTests {
namespace {

/// A behaviour with tuning of its own.
class TunedBehaviour : public ZombieBehaviour {
public:
    // The registered names are the keys that a setup text uses, so renaming one here means
    // changing the texts below.
    static void Describe(Engine::Type<TunedBehaviour>& type) {
        type.Name("MissionTests::TunedBehaviour")
            .Base<ZombieBehaviour>()
            .Field("primaryDamage", &TunedBehaviour::primaryDamage)
            .Field("secondaryDamage", &TunedBehaviour::secondaryDamage)
            .Field("label", &TunedBehaviour::label);
    }
    float primaryDamage = 10;
    float secondaryDamage = 20;
    std::string label = "authored";
};
KELVO_REGISTER(TunedBehaviour);

TEST(BehaviourSetupTest, ASetupTextChangesOnlyTheFieldsItNamesAndOneThatCannotBeReadChangesNothing) {
    const struct {
        const char* text;
        float primary, secondary;
        // Members with no matching field are skipped and do not spoil the rest, as "unknown"
        // shows. An array is valid JSON but names no fields, so it counts as unreadable.
        const char* label;
    } cases[] = {
        {R"({"primaryDamage": 35})", 35, 20, "authored"},
        {R"({"secondaryDamage": 5, "label": "tuned", "unknown": 1})", 10, 5, "tuned"},
        {"{not json", 10, 20, "authored"},
        {"[1, 2]", 10, 20, "authored"},
        // The first member is good, the second is of the wrong kind: the first is put back.
        {R"({"primaryDamage": 99, "secondaryDamage": "much"})", 10, 20, "authored"},
    };
    for (const auto& c : cases) {
        // Each case starts from a new behaviour, because an applied text would otherwise carry
        // over into the next one.
        auto behaviour = New<TunedBehaviour>();
        behaviour->OverrideSetup(c.text);
        EXPECT_FLOAT_EQ(behaviour->primaryDamage, c.primary) << c.text;
        EXPECT_FLOAT_EQ(behaviour->secondaryDamage, c.secondary) << c.text;
        EXPECT_EQ(behaviour->label, c.label) << c.text;
    }
}

}  // namespace
}  // namespace MissionTests
