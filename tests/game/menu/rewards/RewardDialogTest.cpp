/*
 * Tests the drop animation of a single reward card and the dialog that reveals a list of them and
 * pays them out. Showing the dialog's object starts the reveal, and hiding it ends the reveal at
 * once. The rewards are granted by whichever comes first: the last card starting its drop, the
 * dialog being hidden, or another list being shown over this one. The wallet balance is the
 * witness throughout: it starts at 100 soft currency and must rise by each list's sum exactly
 * once. Time moves only through Frames, so the frame counts in the tests are exact positions in
 * the animation.
 */
#include "../../model/cards/EconomyFixture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/core/assets/MenuTexturesLoader.h"
#include "framework/core/events/EventAggregator.h"
#include "framework/core/pools/GuiPool.h"
#include "framework/core/scenes/Scene.h"
#include "framework/core/scenes/SceneInstaller.h"
#include "framework/gui/animators/GUIAnimatorNone.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/scroll/GUIPooledGrid.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/heroes/evolve/HeroEvolveManager.h"
#include "game/menu/heroes/unlock/HeroUnlockManager.h"
#include "game/menu/presets/PresetGui.h"
#include "game/menu/rewards/BigCardReward.h"
#include "game/menu/rewards/RewardDialog.h"
#include "game/model/data/core/WalletData.h"
#include "game/model/rewards/GameRewardParsing.h"
#include "game/model/rewards/RewardManagerGui.h"
#include "game/model/rewards/RewardSetRolls.h"
#include "game/model/wallet/Wallet.h"
#include "game/start/settings/SettingsManager.h"

namespace EconomyTests {

namespace {
// Sets a field by its name through the engine's type information. F is taken from the argument and
// cast without a check, so the value passed must have exactly the type the field was declared
// with.
template <class T, class F>
void SetField(T& holder, std::string_view name, F value) {
    *static_cast<F*>(Engine::TypeOf<T>().FindField(name)->At(&holder)) = std::move(value);
}
}  // namespace

/// A big reward card with the parts its drop moves, showing a reward of coins.
class BigCardRewardTest : public EconomyTest {
protected:
    static constexpr float kFrame = 1.f / 60.f;
    // Builds a card with just the parts these tests observe: the group for its alpha, the
    // rectangle that tilts and scales, the particles and the amount. The fields are filled before
    // Initialize, which writes the amount into its text.
    void SetUp() override {
        EconomyTest::SetUp();
        Engine::ResourceIndex::SetRoots({definitions, ProjectRoot() / "content"});
        auto object = Engine::GameObject::Create("Card");
        object->AddComponent<Engine::RectTransform>();
        card = object->AddComponent<BigCardReward>();
        group = object->AddComponent<Engine::CanvasGroup>();
        anim = Child(*object, "Anim")->GetComponent<Engine::RectTransform>();
        particles = Child(*object, "Particles");
        amount = Child(*object, "Amount")->AddComponent<Engine::Text>();
        SetField(*card, "m_CanvasGroup", group);
        SetField(*card, "m_AnimationRectTransform", anim);
        SetField(*card, "m_Particles", particles);
        SetField(*card, "m_BottomText", amount);
        card->Construct({}, {}, Engine::New<Tarnwick::Core::GUIModule>(), New<DialogCache>(), {}, {}, {}, {});
        coins = parsing->ConvertToGameReward(RewardSetRolls::Record(RewardType::Soft, 5, ""));
        card->Initialize(coins, true);
    }
    static Ref<Engine::GameObject> Child(Engine::GameObject& parent, const char* name) {
        auto child = Engine::GameObject::Create(name, &parent.transform());
        child->AddComponent<Engine::RectTransform>();
        return child;
    }
    // Euler angles may come back between 0 and 360, so a slight lean the other way reads as 350.
    // Folding values above 180 turns that into -10, and a nearly upright card then measures close
    // to 0 from both sides.
    float Tilt() const {
        const float z = anim->transform().localEulerAngles().z;
        return z > 180 ? z - 360 : z;
    }

    Ref<BigCardReward> card;
    Ref<Engine::CanvasGroup> group;
    Ref<Engine::RectTransform> anim;
    Ref<Engine::GameObject> particles;
    Ref<Engine::Text> amount;
    Ref<GameReward> coins;
};

TEST_F(BigCardRewardTest, ACardLandsThirteenFramesInAndStandsUprightOnceItsShakeEnds) {
    EXPECT_EQ(amount->text(), "5");
    card->HideEverythingForAnimation();
    EXPECT_FLOAT_EQ(group->alpha(), 0);
    // A card that is no hero card counts no cards: 39 frames.
    EXPECT_FLOAT_EQ(card->AnimateReward(kFrame, 0), 39 * kFrame);
    // Eleven frames are two short of the landing, so the particles are still off.
    Frames(11, kFrame);
    EXPECT_FALSE(particles->activeSelf());
    // Fifteen frames in, the card has landed and the shake is tilting it by more than a degree.
    Frames(4, kFrame);
    EXPECT_TRUE(particles->activeSelf());
    EXPECT_GT(std::abs(Tilt()), 1.f);
    // This makes 47 frames, past the 39 the animation lasts, so tilt, alpha and scale must all
    // have settled.
    Frames(32, kFrame);
    EXPECT_NEAR(Tilt(), 0, 0.01f);
    EXPECT_FLOAT_EQ(group->alpha(), 1);
    EXPECT_EQ(anim->transform().localScale().x, 1);
    // A card that has dropped keeps its face when its reward is claimed; only a reset redraws it.
    EXPECT_TRUE(card->hasAnimated());
    card->UpdateRewardAfterItWasClaimed();
    EXPECT_TRUE(card->hasAnimated());
}

TEST_F(BigCardRewardTest, AResetInTheMiddleOfTheDropStopsEverythingItStarted) {
    card->HideEverythingForAnimation();
    card->AnimateReward(kFrame, 0);
    // Sixteen frames lie between the landing at 13 and the end at 39, so the particles are on and
    // the shake is still running when the reset comes.
    Frames(16, kFrame);
    ASSERT_TRUE(particles->activeSelf());
    card->BeforeHide();
    EXPECT_FALSE(particles->activeSelf());
    EXPECT_FALSE(card->hasAnimated());
    // Longer than the 23 frames the drop had left. Anything the reset failed to stop would move
    // the card, fade it or switch the particles on again within this time.
    Frames(40, kFrame);
    EXPECT_EQ(Tilt(), 0);
    EXPECT_FLOAT_EQ(group->alpha(), 1);
    EXPECT_FALSE(particles->activeSelf());
}

TEST_F(BigCardRewardTest, ARandomCardOfNoKindShowsItsAmountAloneAndAnEventTokenItsKindsOwnName) {
    // Builds a second card, because this test needs a name field and a localization module, which
    // the fixture's card does without.
    auto object = Engine::GameObject::Create("Named");
    object->AddComponent<Engine::RectTransform>();
    auto named = object->AddComponent<BigCardReward>();
    auto name = Child(*object, "Name")->AddComponent<Engine::Text>();
    auto count = Child(*object, "Amount")->AddComponent<Engine::Text>();
    SetField(*named, "m_ItemName", name);
    SetField(*named, "m_BottomText", count);
    auto localization = Engine::New<Tarnwick::Core::LocalizationModule>();
    named->Construct({localization}, {}, Engine::New<Tarnwick::Core::GUIModule>(), New<DialogCache>(), {}, {}, {}, {});
    named->Initialize(parsing->ConvertToGameReward(RewardSetRolls::Record(RewardType::RandomCard, 3, "")), true);
    EXPECT_EQ(count->text(), "3");
    EXPECT_EQ(name->text(), "") << "a random card is drawn by its own look, never by its kind's picture and name";
    // No event cycle runs to name the token's faction: the kind's own name stands in.
    named->Initialize(parsing->ConvertToGameReward(RewardSetRolls::Record(RewardType::EventPrimaryTokens, 4, "")),
                      true);
    EXPECT_EQ(count->text(), "4");
    // Compares with the localized name of the kind itself, so the test does not depend on the
    // wording of the text.
    EXPECT_EQ(name->text(), localization->Localize(RewardTypeGui::GetLocalizationName(RewardType::EventPrimaryTokens)));
}

/// The reward dialog over two rewards of coins, without a pool of cards and with animators that never wait.
class RewardDialogTest : public EconomyTest {
protected:
    // Puts the dialog on an inactive object, so that nothing is revealed until a test calls
    // SetActive(true). The wallet, the animators and the list of rewards are all in place by then.
    void SetUp() override {
        EconomyTest::SetUp();
        Engine::ResourceIndex::SetRoots({definitions, ProjectRoot() / "content"});
        Receive(R"({"wallet":{"soft":100}})");
        object = Engine::GameObject::Create("Rewards");
        object->SetActive(false);
        object->AddComponent<Engine::RectTransform>();
        dialog = object->AddComponent<RewardDialog>();
        dialog->windowAnimator = object->AddComponent<Tarnwick::Core::GUIAnimatorNone>();
        SetField(*dialog, "m_SimpleAnimator", dialog->windowAnimator);
        dialog->GUIWindow::Construct(Engine::New<Tarnwick::Core::GUIModule>(), New<Tarnwick::Core::EventAggregator>(),
                                     {});
        // The first argument, where the cards fixture passes its pool, stays empty: the reveal
        // runs without any cards to show.
        dialog->Construct({}, rewards, {}, {}, {});
        // The list is worth 12, so a single grant takes the wallet from 100 to 112 and a double
        // one would show as 124.
        rewards->SetRewards({Coins(5), Coins(7)}, "REWARDS");
    }
    Ref<GameReward> Coins(int amount) {
        return parsing->ConvertToGameReward(RewardSetRolls::Record(RewardType::Soft, amount, ""));
    }
    int Soft() const { return wallet->data()->GetCurrency(CurrencyType::Soft); }

    Ref<RewardManagerGui> rewards = New<RewardManagerGui>();
    Ref<Engine::GameObject> object;
    Ref<RewardDialog> dialog;
};

TEST_F(RewardDialogTest, HidingInTheMiddleOfTheRevealEndsItAndGrantsTheRewardsOnce) {
    object->SetActive(true);
    EXPECT_TRUE(dialog->animating());
    EXPECT_EQ(Soft(), 100);
    // No frame has run since the dialog was shown, so the grant comes from the hiding itself.
    object->SetActive(false);
    // Whoever waits for the reveal's end goes on, and the rewards are granted although the reveal never claimed.
    EXPECT_FALSE(dialog->animating());
    EXPECT_EQ(Soft(), 112);
    // Gives a reveal that survived the hiding time to finish and claim again. Showing and hiding
    // the same list once more must not pay either.
    Frames(30, 1.f / 60.f);
    object->SetActive(true);
    object->SetActive(false);
    EXPECT_EQ(Soft(), 112);
}

TEST_F(RewardDialogTest, ANewListShownOverAnUnclaimedOneGrantsTheOldOneFirstAndEachOnce) {
    object->SetActive(true);
    EXPECT_EQ(Soft(), 100);
    // A second fuse while the first list still waits beneath other windows: the first is granted, not replaced.
    dialog->ShowOnTop({Coins(20)}, "FUSED");
    // The old list is paid during the call, 100 + 12, and the new 20 is still outstanding.
    EXPECT_EQ(Soft(), 112);
    EXPECT_EQ(rewards->dialogTitle(), "FUSED");
    object->SetActive(false);
    // Hiding pays the second list: 112 + 20 = 132.
    EXPECT_EQ(Soft(), 132);
    // An explicit claim after the grant finds nothing left to pay.
    rewards->ClaimRewardsLocally();
    EXPECT_EQ(Soft(), 132);
}

TEST_F(RewardDialogTest, AListWithoutCardsInViewIsGrantedAtTheStartOfItsReveal) {
    object->SetActive(true);
    // Two frames are enough: with no card to wait for, the reveal ends and pays while the dialog
    // is still open, and the later hiding adds nothing.
    Frames(2, 1.f / 60.f);
    EXPECT_FALSE(dialog->animating());
    EXPECT_EQ(Soft(), 112);
    object->SetActive(false);
    EXPECT_EQ(Soft(), 112);
}

/// The reward dialog over three rewards of coins, as cards rented from a pool into a grid whose view holds them all.
class RewardDialogCardsTest : public RewardDialogTest {
protected:
    static constexpr float kFrame = 1.f / 60.f;
    // Extends the base setup with a scene, a pool and a grid. Everything has to be wired before
    // the dialog is shown, since showing it is what fills the grid and starts the drops.
    void SetUp() override {
        RewardDialogTest::SetUp();
        Ref<Engine::Scene> engineScene = Engine::SceneManager::Create("Reward Cards Test");
        Engine::SceneManager::SetActive(*engineScene);
        // These are the same two services that the single-card fixture hands to the card's
        // Construct; here they are bound in the scene's container for the cards the pool supplies.
        engineScene->container()->Bind(Engine::New<Tarnwick::Core::GUIModule>());
        engineScene->container()->Bind(New<DialogCache>());
        poolRoot = Engine::GameObject::Create("Scene Root");
        poolRoot->SetActive(false);
        auto scene = poolRoot->AddComponent<Tarnwick::Core::Scene>();
        poolRoot->AddComponent<Tarnwick::Core::SceneInstaller>()->InstallBindings(*engineScene,
                                                                                  *engineScene->container());
        // The template is kept in a member of the fixture, so it lives as long as the test that
        // rents cards made from it.
        cardTemplate = Ref<Engine::GameObject>(new Engine::GameObject("Card"));
        cardTemplate->AddComponent<Engine::RectTransform>();
        auto card = cardTemplate->AddComponent<BigCardReward>();
        // The canvas group is the one part the template sets, because these tests read nothing
        // from a card but its alpha.
        SetField(*card, "m_CanvasGroup", cardTemplate->AddComponent<Engine::CanvasGroup>());
        auto pool = poolRoot->AddComponent<Tarnwick::Core::GuiPool>();
        pool->pools = {New<Tarnwick::Core::BasicGuiPool>(card.As<Engine::Component>())};
        pool->Construct(scene);

        auto view = Engine::GameObject::Create("View", &object->transform());
        // The view is 900 by 600 and a row is 400 high. All three cards have to be in view, as the
        // tests expect three live cards and the timing of the last one.
        view->AddComponent<Engine::RectTransform>()->SetSizeDelta({900, 600});
        auto scroll = view->AddComponent<Engine::ScrollRect>();
        auto content = Engine::GameObject::Create("Content", &view->transform());
        auto contentRect = content->AddComponent<Engine::RectTransform>();
        contentRect->SetSizeDelta({900, 0});
        scroll->SetContent(contentRect);
        auto grid = content->AddComponent<Tarnwick::Core::GUIPooledGrid>();
        grid->SetScrollView(scroll);
        grid->SetRecordHeight(400);
        SetField(*dialog, "m_PooledGrid", grid);
        // Constructs the dialog a second time, now with the pool, in place of the poolless call in
        // the base setup.
        dialog->Construct({pool}, rewards, {}, {}, {});
        // Replaces the base list, which has not been shown and is not paid: the tests end at 100 +
        // 23 = 123, not at 135.
        rewards->SetRewards({Coins(5), Coins(7), Coins(11)}, "REWARDS");
    }
    /// The drawn alpha of every card in view, by reward.
    std::vector<float> Alphas() const {
        std::vector<float> alphas;
        // The tests read the alphas by position, so they rely on the live cards coming in the
        // order of their rewards.
        for (const auto& [index, card] : dialog->LiveCards())
            alphas.push_back(card->GetComponent<Engine::CanvasGroup>()->alpha());
        return alphas;
    }
    Ref<Engine::GameObject> poolRoot, cardTemplate;
};

TEST_F(RewardDialogCardsTest, CardsDropThirteenFramesApartAndAreGrantedOnceTheLastHasStarted) {
    object->SetActive(true);
    // Stops the test if a card is missing, because the alphas are indexed up to 2 below.
    ASSERT_EQ(dialog->LiveCards().size(), 3u);
    // Two frames in, the first card is already fading in and the other two are still fully hidden.
    Frames(2, kFrame);
    auto alphas = Alphas();
    EXPECT_GT(alphas[0], 0.f);
    EXPECT_EQ(alphas[1], 0.f);
    EXPECT_EQ(alphas[2], 0.f);
    // Frame 15 lies past the second start at 13 and short of the third at 26.
    Frames(13, kFrame);
    alphas = Alphas();
    EXPECT_GT(alphas[1], 0.f) << "the second card starts 13 frames after the first";
    EXPECT_EQ(alphas[2], 0.f);
    EXPECT_EQ(Soft(), 100) << "nothing is granted before the last card has started";
    // Frame 28 is just past the third start, so 5 + 7 + 11 is paid here, long before the reveal
    // itself is over.
    Frames(13, kFrame);
    EXPECT_GT(Alphas()[2], 0.f);
    EXPECT_EQ(Soft(), 123);
    EXPECT_TRUE(dialog->animating());
    // Three coin cards end at 26 + 39 frames: 65 frames from the start.
    Frames(40, kFrame);
    // 68 frames have run, 3 more than the reveal lasts.
    EXPECT_FALSE(dialog->animating());
    // The list has been paid during the reveal, so hiding the dialog must leave the balance alone.
    object->SetActive(false);
    EXPECT_EQ(Soft(), 123);
}

}  // namespace EconomyTests
