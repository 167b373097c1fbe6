#include "../../model/cards/EconomyFixture.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/assets/MenuTexturesLoader.h"
#include "framework/core/events/EventAggregator.h"
#include "framework/core/pools/GuiPool.h"
#include "framework/gui/animators/GUIAnimatorNone.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/dialogs/OutOfDialog.h"
#include "game/menu/heroes/evolve/HeroEvolveManager.h"
#include "game/menu/heroes/unlock/HeroUnlockManager.h"
#include "game/menu/lab/CatalystLabDialog.h"
#include "game/menu/lab/FusionChamberGui.h"
#include "game/menu/rewards/BigCardReward.h"
#include "game/menu/rewards/RewardDialog.h"
#include "game/model/catalysts/CatalystLabManager.h"
#include "game/model/data/core/WalletData.h"
#include "game/model/rewards/GameRewardParsing.h"
#include "game/model/rewards/RewardManagerGui.h"
#include "game/model/rewards/RewardSetRolls.h"
#include "game/model/vip/VipGuiBonus.h"
#include "game/model/wallet/Wallet.h"
#include "game/start/settings/SettingsManager.h"

namespace EconomyTests {

template <class T, class F>
void SetField(T& holder, std::string_view name, F value) {
    *static_cast<F*>(Engine::TypeOf<T>().FindField(name)->At(&holder)) = std::move(value);
}

/// The lab's chamber over a player holding ten kinetic catalysts of tier 2, with its two batch buttons and its fuse.
class FusionChamberTest : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        // The amount buttons take their colours from the game's presets.
        Engine::ResourceIndex::SetRoots({definitions, ProjectRoot() / "content"});
        lab = New<CatalystLabManager>();
        lab->Construct(inventory, configs, module, parsing);
        Receive(R"({"cards":{"cards":{"CatalystTier2Kinetic":10}}})");
        auto object = Engine::GameObject::Create("Chamber");
        object->AddComponent<Engine::RectTransform>();
        chamber = object->AddComponent<FusionChamberGui>();
        fuse = object->AddComponent<Engine::Button>();
        bottom = object->AddComponent<Engine::CanvasGroup>();
        SetField(*chamber, "m_FuseButton", fuse);
        SetField(*chamber, "m_BottomCanvasGroup", bottom);
        SetField(*chamber, "m_OneCreateButton", AmountButton(*object, "One"));
        SetField(*chamber, "m_MultipleCreateButton", AmountButton(*object, "Multiple"));
        chamber->Construct({}, lab, rewards, Engine::New<Tarnwick::Core::GUIModule>(), {});
        chamber->FirstInitialize();
        chamber->Initialize(lab->GetCatalyst("CatalystTier3Kinetic"));
    }
    static Ref<FusionCreateButtonGui> AmountButton(Engine::GameObject& parent, const char* name) {
        auto object = Engine::GameObject::Create(name, &parent.transform());
        object->AddComponent<Engine::RectTransform>();
        auto button = object->AddComponent<FusionCreateButtonGui>();
        SetField(*button, "m_Button", object->AddComponent<Engine::Button>());
        return button;
    }
    int Count(const char* id) const { return lab->GetCatalyst(id)->count(); }

    Ref<CatalystLabManager> lab;
    Ref<RewardManagerGui> rewards = New<RewardManagerGui>();
    Ref<FusionChamberGui> chamber;
    Ref<Engine::Button> fuse;
    Ref<Engine::CanvasGroup> bottom;
};

TEST_F(FusionChamberTest, ThePriceIsTheTargetTiersRatioTimesTheBatchAndTheFuseOpensOnlyWhenTheSourceCoversIt) {
    EXPECT_EQ(chamber->sourceCatalyst()->id(), "CatalystTier2Kinetic");
    EXPECT_EQ(chamber->selectedAmount(), 1);
    EXPECT_EQ(chamber->price(), 4);
    EXPECT_TRUE(fuse->interactable());
    chamber->OnAmountSelected(3);
    EXPECT_EQ(chamber->price(), 12);
    EXPECT_FALSE(fuse->interactable());
    // A press the source cannot pay spends nothing and tells the server nothing.
    chamber->OnFusePressed();
    EXPECT_EQ(Count("CatalystTier2Kinetic"), 10);
    EXPECT_EQ(BufferedCommands(), 0u);
    EXPECT_TRUE(rewards->rewards().empty());
}

TEST_F(FusionChamberTest, EveryFuseIsGrantedOnceAndAPressNeverSpendsMoreThanTheSourceHolds) {
    // With no reward dialog to present them, the fused catalysts are granted at once rather than lost.
    chamber->OnFusePressed();
    EXPECT_EQ(Count("CatalystTier2Kinetic"), 6);
    EXPECT_EQ(Count("CatalystTier3Kinetic"), 1);
    EXPECT_TRUE(rewards->claimedRewards());
    chamber->OnFusePressed();
    EXPECT_EQ(Count("CatalystTier2Kinetic"), 2);
    EXPECT_EQ(Count("CatalystTier3Kinetic"), 2);
    rewards->ClaimRewardsLocally();
    EXPECT_EQ(Count("CatalystTier3Kinetic"), 2);
    // The count is asked at the press, so a third press with 2 left does nothing.
    chamber->OnFusePressed();
    EXPECT_EQ(Count("CatalystTier2Kinetic"), 2);
    EXPECT_EQ(BufferedCommands(), 2u);
    EXPECT_FALSE(fuse->interactable());
}

TEST(OutOfDialogTexts, EachAllowanceHasItsTextsAndOthersTheGeneralOnes) {
    const struct {
        int kind;
        std::string title, description;
    } cases[] = {{VipGuiBonus::STORE_RESTOCK_NUMBER, "ID_OutOfRestocks", "ID_CannotRestockStore"},
                 {VipGuiBonus::CAMPAIGN_HARD_RESETS_NUMBER, "ID_OutOfResets", "ID_CannotResetHardCampaign"},
                 {VipGuiBonus::RAID_RESETS_NUMBER, "ID_OutOfResets", "ID_CannotResetRaids"},
                 {VipGuiBonus::DARK_ZONE_RESETS_NUMBER, "ID_OutOfResets", "ID_CannotResetDarkZone"},
                 {VipGuiBonus::DAILY_MOTIVATIONS_NUMBER, "ID_OutOfMotivations", "ID_CannotMotivateHeroes"},
                 {VipGuiBonus::DAILY_SKILLS_REFILL_NUMBER, "ID_OutOfRefills", "ID_CannotRefillSkillPoints"},
                 {VipGuiBonus::DAILY_OPS_RESET_NUMBER, "ID_OutOfResets", "ID_CannotResetDailyOps"},
                 // Kinds the dialog is opened with but has no texts of its own for.
                 {VipGuiBonus::UNLIMITED_ENERGY_RESET_NUMBER, "ID_OutOfDailyLimit", "ID_CannotDoMoreToday"},
                 {VipGuiBonus::CAMPAIGN_NORMAL_QUICK_NUMBER, "ID_OutOfDailyLimit", "ID_CannotDoMoreToday"},
                 {VipGuiBonus::DAILY_SPINS_NUMBER, "ID_OutOfDailyLimit", "ID_CannotDoMoreToday"}};
    for (const auto& c : cases) {
        const auto texts = OutOfDialog::TextsOf(c.kind);
        EXPECT_EQ(texts.title, c.title) << c.kind;
        EXPECT_EQ(texts.description, c.description) << c.kind;
    }
}

}  // namespace EconomyTests

namespace EconomyTests {

/// A big reward card with the parts its drop moves, showing a reward of coins.
class BigCardRewardTest : public EconomyTest {
protected:
    static constexpr float kFrame = 1.f / 60.f;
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
    Frames(11, kFrame);
    EXPECT_FALSE(particles->activeSelf());
    Frames(4, kFrame);
    EXPECT_TRUE(particles->activeSelf());
    EXPECT_GT(std::abs(Tilt()), 1.f);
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
    Frames(16, kFrame);
    ASSERT_TRUE(particles->activeSelf());
    card->BeforeHide();
    EXPECT_FALSE(particles->activeSelf());
    EXPECT_FALSE(card->hasAnimated());
    Frames(40, kFrame);
    EXPECT_EQ(Tilt(), 0);
    EXPECT_FLOAT_EQ(group->alpha(), 1);
    EXPECT_FALSE(particles->activeSelf());
}

}  // namespace EconomyTests

namespace EconomyTests {

TEST_F(FusionChamberTest, ASearchOpensTheLabOnACatalystThatCanBeFusedIntoAndOnNothingElse) {
    auto object = Engine::GameObject::Create("Lab");
    object->SetActive(false);
    auto dialog = object->AddComponent<CatalystLabDialog>();
    dialog->Construct({}, lab, {}, inventory);
    EXPECT_EQ(dialog->PreselectionFor("CatalystTier3Kinetic").get(), lab->GetCatalyst("CatalystTier3Kinetic").get());
    // Nothing fuses into tier 1, and a hero card or an unknown id is no catalyst.
    for (const char* id : {"CatalystTier1Kinetic", "card_Nolan", "nothing"})
        EXPECT_FALSE(dialog->PreselectionFor(id)) << id;
}

}  // namespace EconomyTests

namespace EconomyTests {

/// The reward dialog over two rewards of coins, without a pool of cards and with animators that never wait.
class RewardDialogTest : public EconomyTest {
protected:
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
        dialog->Construct({}, rewards, {}, {}, {});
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
    object->SetActive(false);
    // Whoever waits for the reveal's end goes on, and the rewards are granted although the reveal never claimed.
    EXPECT_FALSE(dialog->animating());
    EXPECT_EQ(Soft(), 112);
    Frames(30, 1.f / 60.f);
    object->SetActive(true);
    object->SetActive(false);
    EXPECT_EQ(Soft(), 112);
}

TEST_F(RewardDialogTest, AListWithoutCardsInViewIsGrantedAtTheStartOfItsReveal) {
    object->SetActive(true);
    Frames(2, 1.f / 60.f);
    EXPECT_FALSE(dialog->animating());
    EXPECT_EQ(Soft(), 112);
    object->SetActive(false);
    EXPECT_EQ(Soft(), 112);
}

}  // namespace EconomyTests
