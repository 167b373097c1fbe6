/*
 * Checks when the rewards of an accepted purchase reach the wallet. The manager keeps them pending
 * when the purchase arrives and grants them at the first claim, or when the next purchase replaces
 * them. Rewards already claimed elsewhere, and replies that are only to be shown, add nothing.
 * Each test follows the wallet's gold from a start of 100.
 */
#include "../../../model/cards/EconomyFixture.h"
#include "game/menu/shop/purchases/PurchaseGuiManager.h"
#include "game/model/rewards/GameRewards.h"
#include "game/model/rewards/RewardSetRolls.h"
#include "game/start/server/purchases/StorePurchaseActions.h"

namespace EconomyTests {

using Kelvo::IInApplicationPurchaseAction;
using Kelvo::PurchaseGuiManager;

/// A purchase the server accepted, with the rewards of its reply.
class AcceptedPurchase : public Engine::Object, public IInApplicationPurchaseAction {
public:
    static void Describe(Engine::Type<AcceptedPurchase>& type) { type.Name("EconomyTests::AcceptedPurchase"); }
    AcceptedPurchase(std::vector<Ref<GameReward>> rewards, bool onlyShown)
        : m_Rewards(std::move(rewards)), m_OnlyShown(onlyShown) {}

    bool isInApp() const override { return true; }
    const std::string& inappId() const override { return m_Id; }
    const Ref<Tarnwick::Core::StoreProduct>& product() const override { return m_Product; }
    const std::optional<std::vector<Ref<GameReward>>>& rewards() const override { return m_Rewards; }
    // This flag marks a reply whose rewards were granted before; the manager then lists them
    // without paying them out.
    bool rewardsAlreadyClaimed() const override { return m_OnlyShown; }
    const std::string& titleLocId() const override { return m_Title; }
    const std::string& descriptionLocId() const override { return m_Id; }
    bool showInstantCloseButton() const override { return false; }
    bool isSuccess() const override { return true; }
    const Ref<Tarnwick::Core::ServerError>& error() const override { return m_Error; }

private:
    std::optional<std::vector<Ref<GameReward>>> m_Rewards;
    bool m_OnlyShown;
    std::string m_Id = "gold2";
    std::string m_Title = "ID_PurchaseSuccessful";
    Ref<Tarnwick::Core::StoreProduct> m_Product;
    Ref<Tarnwick::Core::ServerError> m_Error;
};

class PurchaseGuiManagerTest : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        // Sets the starting gold of 100 that the sums in the tests build on.
        Receive(R"({"wallet":{"hard":100,"soft":0}})");
    }
    // Builds the reward through the fixture's parser, as a claim has to end up in the same wallet
    // that gold() reads.
    Ref<GameReward> Gold(int32_t amount) {
        return parsing->ConvertToGameReward(RewardSetRolls::Record(RewardType::Hard, amount, {}));
    }
    // Hands the purchase over as the store would. It can change the wallet at once, because a
    // purchase still pending is granted first.
    void Accept(std::vector<Ref<GameReward>> rewards, bool onlyShown = false) {
        manager->OnInApplicationPurchaseAction(New<AcceptedPurchase>(std::move(rewards), onlyShown));
    }
    int32_t gold() const { return wallet->data()->hardCurrency(); }

    // Created with the fixture object, so it exists before SetUp fills the wallet.
    Ref<PurchaseGuiManager> manager = Engine::GameObject::Create("Purchases")->AddComponent<PurchaseGuiManager>();
};

TEST_F(PurchaseGuiManagerTest, APurchaseIsGrantedOnceAtTheFirstClaimAndAReplyOnlyToShowIsNeverGranted) {
    Accept({Gold(500), Gold(25)});
    EXPECT_EQ(manager->titleLocId(), "ID_PurchaseSuccessful");
    EXPECT_EQ(gold(), 100) << "held until the reveal, the close or the hide";
    manager->ClaimRewardsLocally();
    // The second claim must find nothing left: 100 + 500 + 25 is 625, and a double grant would
    // make 1150.
    manager->ClaimRewardsLocally();
    EXPECT_EQ(gold(), 625);

    Accept({Gold(500)}, true);
    manager->ClaimRewardsLocally();
    EXPECT_EQ(gold(), 625) << "the server granted it before: shown, not granted again";
    // The reward is still listed for the window to show, although the wallet did not move.
    EXPECT_EQ(manager->rewards().size(), 1u);
}

TEST_F(PurchaseGuiManagerTest, ANewPurchaseGrantsTheLastOneStillPendingAndSkipsWhatItsFeatureGranted) {
    Accept({Gold(80)});
    auto paid = Gold(500);
    paid->ClaimRewardLocally();  // the store granted it on the server's reply
    // Two rules meet here: the pending 80 is granted before the new purchase takes its place, and
    // the 500 already claimed is not paid again. The new 25 stays pending until the claim below.
    Accept({paid, Gold(25)});
    EXPECT_EQ(gold(), 100 + 80 + 500) << "the first purchase's gold is not lost";
    manager->ClaimRewardsLocally();
    EXPECT_EQ(gold(), 100 + 80 + 500 + 25);
}

}  // namespace EconomyTests
