/*
 * Follows a big reward card that shows hero cards, from the numbers it works out on Initialize to
 * the end of its drop animation. The reward is added to the cards already owned, and the sum
 * against the hero's unlock price decides the label, the colour and the buttons.
 * HideEverythingForAnimation comes before AnimateReward, which returns its whole length at once
 * while the visible changes happen as frames are run. The fixture builds the card by hand and
 * fills its fields by name, so each test can read the text, slider and buttons directly.
 */
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/core/assets/MenuTexturesLoader.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/heroes/cards/HeroCardSimplified.h"
#include "game/menu/heroes/evolve/HeroEvolveManager.h"
#include "game/menu/heroes/unlock/HeroUnlockManager.h"
#include "game/menu/presets/KelvoColors.h"
#include "game/menu/rewards/BigCardReward.h"
#include "game/model/heroes/HeroesFixture.h"
#include "game/model/records/core/DatabaseReward.h"
#include "game/model/rewards/GameRewards.h"

namespace HeroesTests {

/// A big reward card with its card progress part, showing cards of the locked hero Kara, who unlocks at 30.
class BigCardRewardHeroTest : public HeroesTest {
protected:
    static constexpr float kFrame = 1.f / 60.f;
    void SetUp() override {
        HeroesTest::SetUp();
        // Finds the game folder from the running program through Linux's /proc, three folders up:
        // /game/build/tests/run gives /game. Moving the test program to another depth breaks this
        // path.
        const auto game = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path().parent_path();
        Engine::ResourceIndex::SetRoots({content->root(), game / "content"});
        inventory->Construct(configurations, {}, manager);
        // The owned cards are set before the roster is loaded, so Kara starts with 25 of the 30
        // she needs.
        cards = {{"Kara", 25}};
        LoadRoster();
        auto object = Engine::GameObject::Create("Card");
        object->AddComponent<Engine::RectTransform>();
        card = object->AddComponent<Kelvo::BigCardReward>();
        Set("m_CanvasGroup", object->AddComponent<Engine::CanvasGroup>());
        Set("m_AnimationRectTransform", Child(*object, "Anim")->GetComponent<Engine::RectTransform>());
        auto progress = Child(*object, "Progress");
        Set("m_BottomCanvasGroup", progress->AddComponent<Engine::CanvasGroup>());
        slider = Child(*progress, "Slider")->AddComponent<Engine::Slider>();
        Set("m_ProgressSlider", slider);
        progressText = Child(*progress, "Text")->AddComponent<Engine::Text>();
        Set("m_ProgressText", progressText);
        buttons = Child(*progress, "Buttons");
        // Starts switched off, so that finding the buttons active later proves that the animation
        // turned them on.
        buttons->SetActive(false);
        Set("m_BottomButton", buttons);
        amount = Child(*object, "Amount")->AddComponent<Engine::Text>();
        Set("m_BottomText", amount);
        unlockLabel = Child(*object, "Label")->AddComponent<Engine::Text>();
        Set("m_HeroUnlockText", unlockLabel);
        auto look = Child(*object, "Hero Card");
        heroName = Child(*look, "Name")->AddComponent<Engine::Text>();
        auto heroCard = look->AddComponent<Kelvo::HeroCardSimplified>();
        *static_cast<Ref<Engine::Text>*>(
            Engine::TypeOf<Kelvo::HeroCardSimplified>().FindField("m_Name")->At(heroCard.get())) = heroName;
        Set("m_HeroCardSimplified", heroCard);
        card->Construct({New<Tarnwick::Core::LocalizationModule>()}, {}, New<Tarnwick::Core::GUIModule>(),
                        New<Kelvo::DialogCache>(), {}, {}, {}, {});
    }
    static Ref<Engine::GameObject> Child(Engine::GameObject& parent, const char* name) {
        auto child = Engine::GameObject::Create(name, &parent.transform());
        child->AddComponent<Engine::RectTransform>();
        return child;
    }
    // Writes a field of the card through the engine's type information. F is deduced from the
    // argument and the cast is unchecked, so the value must have exactly the field's type: a
    // reference to a derived or base type needs converting first.
    template <class F>
    void Set(std::string_view name, F value) {
        *static_cast<F*>(Engine::TypeOf<Kelvo::BigCardReward>().FindField(name)->At(card.get())) = std::move(value);
    }
    // Makes a fresh, unclaimed reward on each call, so a claim in one step of a test does not
    // carry over to the next.
    Ref<Kelvo::GameReward> KaraCards(int amount) {
        auto record = New<DatabaseReward>();
        record->type = RewardType::Card;
        record->amount = amount;
        record->param = "Kara";
        return New<GameRewardCard>(inventory, record);
    }

    Ref<Kelvo::BigCardReward> card;
    Ref<Engine::Slider> slider;
    Ref<Engine::Text> progressText, amount, unlockLabel, heroName;
    Ref<Engine::GameObject> buttons;
};

TEST_F(BigCardRewardHeroTest, CardsThatReachTheUnlockCountUpPastItAndThenOfferTheUnlock) {
    const auto reward = KaraCards(8);
    card->Initialize(reward, true);
    EXPECT_EQ(card->cards(), 25);
    EXPECT_EQ(card->maxCards(), 30);
    // The sum is not capped at the price: 25 + 8 = 33.
    EXPECT_EQ(card->endCards(), 33);
    EXPECT_EQ(progressText->text(), "25 / 30");
    EXPECT_FALSE(heroName->text().empty());
    EXPECT_EQ(heroName->text(), manager->GetHero("Kara")->name());
    // The amount turns green because 33 reaches 30; the shorter reward in the next test stays
    // white.
    EXPECT_EQ(amount->color(), KelvoColors::greenHeroUnlock());
    EXPECT_FALSE(unlockLabel->text().empty());
    card->HideEverythingForAnimation();
    // A hero card counts its cards after the shake: 79 frames in all.
    EXPECT_FLOAT_EQ(card->AnimateReward(kFrame, 0), 79 * kFrame);
    // The unlock text shown by Initialize is taken away as soon as the animation starts.
    EXPECT_TRUE(unlockLabel->text().empty());
    // After 60 of the 79 frames the count is not finished and the buttons must still be hidden;
    // the next 30 take it to 90, past the end.
    Frames(60, kFrame);
    EXPECT_FALSE(buttons->activeSelf());
    Frames(30, kFrame);
    EXPECT_EQ(progressText->text(), "33 / 30");
    // The bar stops at full although 33 / 30 would be 1.1, while the text shows the real count.
    EXPECT_FLOAT_EQ(slider->value(), 1);
    EXPECT_TRUE(buttons->activeSelf());
}

TEST_F(BigCardRewardHeroTest, AClaimedRewardAddsNothingAndAShortOneNamesNoUnlock) {
    const auto claimed = KaraCards(8);
    claimed->SetAsClaimed();
    card->Initialize(claimed, true);
    // A claimed reward is taken as already part of the 25, so its 8 cards are not added again.
    EXPECT_EQ(card->endCards(), 25);
    EXPECT_TRUE(unlockLabel->text().empty());
    // The same card is initialised again, so nothing of the previous reward may linger. Here 25 +
    // 2 = 27 falls short of 30.
    card->Initialize(KaraCards(2), true);
    EXPECT_EQ(card->endCards(), 27);
    EXPECT_TRUE(unlockLabel->text().empty());
    EXPECT_EQ(amount->color(), Engine::Color(1, 1, 1, 1));
    // Without the progress part the card counts nothing and drops in 39 frames.
    card->Initialize(KaraCards(8), false);
    // The price of 30 from the earlier calls is cleared too. The drop is 40 frames shorter than
    // the 79 of a counting card.
    EXPECT_EQ(card->maxCards(), 0);
    EXPECT_FLOAT_EQ(card->AnimateReward(kFrame, 0), 39 * kFrame);
}

}  // namespace HeroesTests
