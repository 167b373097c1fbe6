#include <gtest/gtest.h>

#include "../../model/heroes/HeroesFixture.h"
#include "../../model/items/ItemsFixture.h"
#include "engine/scene/GameObject.h"
#include "game/mission/abilities/AbilityController.h"
#include "game/mission/abilities/AbstractAbility.h"
#include "game/model/items/abilities/AbilityDefinition.h"
#include "game/model/items/abilities/AbilityItems.h"
#include "game/model/tables/abilities/AbilityBaseConfig.h"

namespace HeroesTests {
namespace {

/// A kind that needs no setup of its own, as the heal does.
class PlainAbility : public AbstractAbility {
public:
    static void Describe(Engine::Type<PlainAbility>& type) {
        type.Name("HeroesTests::PlainAbility").Base<AbstractAbility>();
    }
};
KELVO_REGISTER(PlainAbility);

/// Gives each hero an ability of the plain kind that charges in 10 s, with the test's first wait, and no setup.
class PlainAbilityItems : public FakeItems {
public:
    HeroItems CreateItems(Hero& /*hero*/) override {
        auto definition = New<AbilityDefinition>();
        definition->abilityType = "HeroesTests::PlainAbility";
        definition->gameSprite = "ability-Plain";
        definition->initialCoolDown = initialCooldown;
        AbilityItemSetup setup;
        setup.id = "Plain";
        setup.definition = definition;
        setup.config = TablesTests::Filled<AbilityBaseConfig>(
            {{"itemLevel", "cardId", "cardCount", "softCost", "power", "rechargeTime"},
             {"1", "", "0", "0", "1", "10"}});
        HeroItems items;
        // The item reads its level from a stand-in of the hero; the roster's heroes need none of their own.
        owners.push_back(New<ItemsTests::TestHero>());
        if (withAbility) items.ability = New<BaseAbilityItem>(*owners.back(), setup);
        return items;
    }
    ~PlainAbilityItems() override {
        for (auto& owner : owners) owner->DropItems();
    }
    std::vector<Ref<ItemsTests::TestHero>> owners;
    float initialCooldown = 3;
    bool withAbility = true;
};

/// Heroes of the roster loaded into a controller injected with the scene's container only.
class AbilityLoadingTest : public HeroesTest {
protected:
    AbilityLoadingTest() { items = abilityItems; }
    Ref<AbilityController> LoadedController(const std::string& heroId) {
        auto controller = Engine::GameObject::Create("Hero")->AddComponent<AbilityController>();
        controller->Construct({}, {}, {}, {}, {}, {}, {}, {}, container, {}, {}, {}, {});
        LoadRoster();
        controller->LoadAbilitiesAsync(HeroOf(heroId), New<AbilityGroup>()).Forget();
        return controller;
    }
    Ref<PlainAbilityItems> abilityItems = New<PlainAbilityItems>();
};

TEST_F(AbilityLoadingTest, TheFirstChargeTakesTheShorterOfItsWaitAndTheChargeAndEveryNewChargeTimeRestartsIt) {
    struct Case {
        float initialCooldown, timer;
    };
    for (Case c : {Case{3, 7}, Case{12, 0}}) {
        SCOPED_TRACE(c.initialCooldown);
        abilityItems->initialCooldown = c.initialCooldown;
        auto controller = LoadedController("Gray");
        ASSERT_TRUE(controller->usedAbility.Is<PlainAbility>()) << "made from the item, with no setup to read";
        EXPECT_EQ(controller->gameSpriteLook(), "ability-Plain");
        EXPECT_FLOAT_EQ(controller->innerTimer(), c.timer) << "ready after the wait of the smaller";
        controller->usedAbility->SetChargeTime(8);
        EXPECT_FLOAT_EQ(controller->innerTimer(), std::max(8 - c.initialCooldown, 0.0f)) << "charging again";
    }
}

TEST_F(AbilityLoadingTest, ALockedAbilityOrAHeroWithoutOneLeavesTheControllerWithout) {
    EXPECT_FALSE(LoadedController("Nolan")->usedAbility) << "its tier is below the ability's";
    EXPECT_EQ(CountLines("has null ability"), 0u) << "a locked one says nothing";
    abilityItems->withAbility = false;
    EXPECT_FALSE(LoadedController("Gray")->usedAbility);
    EXPECT_EQ(CountLines("Hero Gray has null ability!!!"), 1u);
}

}  // namespace
}  // namespace HeroesTests
