/*
 * Checks how dark-zone stamina and locks look on a team slot, an end-screen card and a selection
 * record. Each helper builds one of these on a bare object and fills its private fields by
 * reflection, with the shared pool passed in through Construct. The tests load a roster,
 * initialize the view with a hero and read back marks, tier height or tired part. A view that
 * rented marks gives them back in BeforeHide or when it is shown empty.
 */
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/pools/GuiPool.h"
#include "framework/core/scenes/Scene.h"
#include "framework/core/scenes/SceneInstaller.h"
#include "framework/gui/module/GUIModule.h"
#include "game/model/heroes/HeroesFixture.h"
#include "game/modes/zones/gui/DarkZoneEndScreenHero.h"
#include "game/modes/zones/gui/DarkZoneHeroGui.h"
#include "game/modes/zones/gui/DarkZoneOverlayHeroGui.h"

namespace HeroesTests {

using Kelvo::DarkZoneEndScreenHero;
using Kelvo::DarkZoneHeroGui;
using Kelvo::DarkZoneStaminaGui;

/// The zones' team slot and end-screen hero card over a roster whose heroes hold five points of dark-zone stamina,
/// their marks rented from a pool of a mark with its two pictures.
class DarkZoneHeroCardsTest : public HeroesTest {
protected:
    void SetUp() override {
        HeroesTest::SetUp();
        markTemplate = Ref<Engine::GameObject>(new Engine::GameObject("Mark"));
        markTemplate->AddComponent<Engine::RectTransform>();
        auto mark = markTemplate->AddComponent<DarkZoneStaminaGui>();
        // Both pictures are set on the mark before the pool receives it below as its one entry.
        Set(*mark, "m_Stamina", Part<Engine::Image>(*markTemplate, "Stamina"));
        Set(*mark, "m_AnimationStamina", Part<Engine::Image>(*markTemplate, "Spent"));
        Ref<Engine::Scene> engineScene = Engine::SceneManager::Create("Dark Zone Cards Test");
        Engine::SceneManager::SetActive(*engineScene);
        engineScene->container()->Bind(New<Tarnwick::Core::GUIModule>());
        poolRoot = Engine::GameObject::Create("Scene Root");
        poolRoot->SetActive(false);
        auto poolScene = poolRoot->AddComponent<Tarnwick::Core::Scene>();
        poolRoot->AddComponent<Tarnwick::Core::SceneInstaller>()->InstallBindings(*engineScene,
                                                                                  *engineScene->container());
        pool = poolRoot->AddComponent<Tarnwick::Core::GuiPool>();
        pool->pools = {New<Tarnwick::Core::BasicGuiPool>(mark.As<Engine::Component>())};
        pool->Construct(poolScene);
    }
    // Makes a named child and returns its component. The name matters where a test looks the child
    // up again: TiredShown finds "Tired" and the tier test finds "Tier".
    template <class T>
    static Ref<T> Part(Engine::GameObject& parent, const char* name) {
        auto object = Engine::GameObject::Create(name, &parent.transform());
        object->AddComponent<Engine::RectTransform>();
        return object->AddComponent<T>();
    }
    // Writes a private field through its address. V is deduced from the argument and nothing
    // checks it against the field, so the argument must already have the field's exact type: an
    // int -48 given to a float field would store the wrong bits.
    template <class T, class V>
    static void Set(T& object, const char* field, V value) {
        *static_cast<V*>(Engine::TypeOf<T>().FindField(field)->At(&object)) = std::move(value);
    }
    Ref<DarkZoneHeroGui> Slot() {
        auto root = Engine::GameObject::Create("Slot");
        root->AddComponent<Engine::RectTransform>();
        auto slot = root->AddComponent<DarkZoneHeroGui>();
        slot->Construct({}, {pool});
        Set(*slot, "m_Grid", Part<Engine::RectTransform>(*root, "Grid"));
        // The explicit Ref fixes the type that Set deduces, so it matches a field holding a Ref to
        // an object.
        Set(*slot, "m_UnlimitedStamina",
            Ref<Engine::GameObject>(Engine::GameObject::Create("Unlimited", &root->transform())));
        return slot;
    }
    Ref<DarkZoneEndScreenHero> Card() {
        auto root = Engine::GameObject::Create("Card");
        root->AddComponent<Engine::RectTransform>();
        auto card = root->AddComponent<DarkZoneEndScreenHero>();
        // The qualified name calls the base record's Construct, whatever the card itself declares
        // under that name. The pool comes first here, but second in the other two views.
        card->EndScreenHeroRecord::Construct({pool}, {}, {});
        Set(*card, "m_Grid", Part<Engine::RectTransform>(*root, "Grid"));
        Set(*card, "m_Button", Part<Engine::Button>(*root, "Button"));
        Set(*card, "m_HeroTiredPart", Part<Engine::CanvasGroup>(*root, "Tired"));
        return card;
    }
    Ref<Kelvo::DarkZoneOverlayHeroGui> Record() {
        auto root = Engine::GameObject::Create("Record");
        root->AddComponent<Engine::RectTransform>();
        auto record = root->AddComponent<Kelvo::DarkZoneOverlayHeroGui>();
        record->Construct({}, {pool});
        // Part returns the component, while this field holds the object, hence the step through
        // gameObject().
        Set(*record, "m_TierPart", Ref<Engine::GameObject>(&Part<Engine::RectTransform>(*root, "Tier")->gameObject()));
        Set(*record, "m_Grid", Part<Engine::RectTransform>(*root, "Grid"));
        // Two different heights let a test tell from the tier's position alone which of them was
        // applied.
        Set(*record, "m_TierY", -48.0f);
        Set(*record, "m_LockedTierY", -58.0f);
        return record;
    }
    static float GridWidth(DarkZoneHeroGui& slot) {
        return static_cast<Ref<Engine::RectTransform>*>(
                   Engine::TypeOf<DarkZoneHeroGui>().FindField("m_Grid")->At(&slot))
            ->get()
            ->sizeDelta()
            .x;
    }
    // Reads the part's own active flag, so the state of the objects above it does not matter.
    static bool TiredShown(const DarkZoneEndScreenHero& card) {
        return card.transform().Find("Tired")->gameObject().activeSelf();
    }

    Ref<Engine::GameObject> markTemplate;
    Ref<Engine::GameObject> poolRoot;
    Ref<Tarnwick::Core::GuiPool> pool;
};

TEST_F(DarkZoneHeroCardsTest, ASlotShowsAMarkForEachPointItsHeroCanHoldLitForThePointsLeft) {
    // usSt counts the points used: 3 of 5 used leaves 2 lit.
    LoadRoster(R"({"Nolan":{"usSt":3}})");
    struct Case {
        Ref<Kelvo::Hero> hero;
        Kelvo::WeaponType slotType;
        size_t marks;
        int32_t lit;
        int32_t power;
    };
    const auto nolan = HeroOf("Nolan");
    const Case cases[] = {
        {nolan, Kelvo::WeaponType::SniperRifle, 5, 2, nolan->totalPower()},
        {nullptr, Kelvo::WeaponType::SniperRifle, 0, 0, 0},  // an empty slot: no marks, a row one mark wide
        {nolan, Kelvo::WeaponType::None, 0, 0, 0},           // a slot the mission lacks shows no hero nor marks
    };
    // One slot serves all cases, so the empty slot that follows Nolan also proves that his five
    // marks are taken away again.
    auto slot = Slot();
    for (const auto& c : cases) {
        // Initialize reports the power through this variable. It starts at zero for each case, so
        // no value is carried over from the hero before.
        int32_t power = 0, bonus = 0;
        slot->Initialize(c.hero, c.slotType, 1, Kelvo::ElementType::None, Kelvo::Faction::None, {}, true, 0, power,
                         bonus, {}, nullptr, false, Kelvo::GameModesGui::GameMode::DarkZone, false);
        EXPECT_EQ(slot->stamina().marks().size(), c.marks);
        EXPECT_EQ(slot->stamina().marks().lit(), c.lit);
        // The row is 48 wide per mark and never narrower than one: 5 marks give 240, and 0 marks
        // give 48.
        EXPECT_FLOAT_EQ(GridWidth(*slot), 48.0f * static_cast<float>(std::max<size_t>(c.marks, 1)));
        EXPECT_EQ(power, c.power);
    }
    slot->BeforeHide();
    EXPECT_EQ(slot->stamina().marks().size(), 0u) << "every mark went back to the pool";
}

TEST_F(DarkZoneHeroCardsTest, ALockedHerosTierSitsLowerOnTheSelectionRecordThanAnUnlockedOnes) {
    // Being listed in the roster is what unlocks a hero: Nolan has an entry, though an empty one,
    // while Kara and Vex have none.
    LoadRoster(R"({"Nolan":{}})");
    auto record = Record();
    const auto tierY = [&] {
        return Engine::RectTransform::Of(record->transform().Find("Tier")->gameObject())->anchoredPosition().y;
    };
    struct Case {
        const char* id;
        bool locked;
        float y;
    };
    // The record is reused down the list: each hero moves the tier back where his lock puts it.
    for (const auto& [id, locked, y] :
         {Case{"Kara", true, -58.0f}, Case{"Nolan", false, -48.0f}, Case{"Vex", true, -58.0f}}) {
        const auto hero = HeroOf(id);
        // Guards the premise: if the roster gave another lock state, the height below would say
        // nothing about the rule.
        ASSERT_EQ(hero->isLockedHero(), locked) << id;
        record->InitializeHero(hero, nullptr, {}, Kelvo::GameModesGui::GameMode::DarkZone, true, false);
        EXPECT_FLOAT_EQ(tierY(), y) << id;
    }
    record->BeforeHide();
}

TEST_F(DarkZoneHeroCardsTest, TheEndScreenSpendsTheLastPointAtTheRevealAndAMotivationLightsTheMarksAgain) {
    // All 5 points are used, so none is left. Before the reveal the card still counts the play's
    // own point, which gives 0 + 1 = 1 lit.
    LoadRoster(R"({"Nolan":{"usSt":5}})");
    auto card = Card();
    card->InitializeHero(HeroOf("Nolan"), true);
    EXPECT_EQ(card->stamina().marks().size(), 5u);
    EXPECT_EQ(card->stamina().marks().lit(), 1) << "the point the play spent is still lit";
    // The tired part waits for the reveal, while the tired button is there from the start.
    EXPECT_FALSE(TiredShown(*card));
    EXPECT_TRUE(card->isTiredButtonShown());

    card->Animate(0.01f, 0.1f);
    // The reveal plays over frames, so they have to run before the new look is read.
    RunFrames(30);
    EXPECT_EQ(card->stamina().marks().lit(), 0);
    EXPECT_TRUE(TiredShown(*card));

    // The data changes under a card that is already showing. It is not initialized again, so
    // UpdateLook alone must pick up the five points and drop the tired look.
    LoadHeroes(R"({"Nolan":{"usSt":0}})");
    card->UpdateLook();
    EXPECT_EQ(card->stamina().marks().lit(), 5);
    EXPECT_FALSE(TiredShown(*card));
    card->BeforeHide();
}

TEST_F(DarkZoneHeroCardsTest, AHeroWithPointsLeftEmptiesOnlyTheSpentOneAndAnEmptyCardShowsNothing) {
    // 2 of 5 points are used, so 3 are left: the card opens with 3 + 1 = 4 lit and the reveal
    // takes it down to 3.
    LoadRoster(R"({"Nolan":{"usSt":2}})");
    auto card = Card();
    card->InitializeHero(HeroOf("Nolan"), false);
    EXPECT_EQ(card->stamina().marks().lit(), 4);
    EXPECT_FALSE(card->isTiredButtonShown());
    card->Animate(0.01f, 0.05f);
    RunFrames(30);
    EXPECT_EQ(card->stamina().marks().lit(), 3);
    EXPECT_FALSE(TiredShown(*card));

    // The same card is emptied after use, so this covers clearing the five marks it still holds.
    card->InitializeEmpty();
    EXPECT_EQ(card->stamina().marks().size(), 0u);
    EXPECT_FALSE(card->isTiredButtonShown());
    EXPECT_FALSE(TiredShown(*card));
}

}  // namespace HeroesTests
