#include "../../model/cards/EconomyFixture.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/assets/MenuTexturesLoader.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "game/menu/lab/CatalystLabDialog.h"
#include "game/menu/lab/FusionChamberGui.h"
#include "game/model/catalysts/CatalystLabManager.h"
#include "game/model/rewards/RewardManagerGui.h"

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
