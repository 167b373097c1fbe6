/*
 * Checks when opening a detail dialog sets off the currency pack offer. The trigger listens on the
 * aggregator for a shown window, then compares the selected hero's evolve price with the wallet.
 * It must fire when bucks are all that is missing, and stay quiet when the price is covered or
 * nothing is selected.
 */
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "framework/gui/windows/GuiWindowEvents.h"
#include "game/liveops/offers/triggers/CurrencyPackAvailabilityTrigger.h"
#include "game/menu/heroes/detail/HeroDetailDialog.h"
#include "game/menu/heroes/items/ItemDetailDialog.h"
#include "game/model/data/core/WalletData.h"
#include "game/model/heroes/HeroesFixture.h"
#include "game/model/wallet/Wallet.h"

namespace HeroesTests {

/// Nolan, with the cards of his next tier, shown in the hero detail dialog; his evolve costs 4000 bucks.
class CurrencyPackAvailabilityTriggerTest : public HeroesTest {
protected:
    void SetUp() override {
        HeroesTest::SetUp();
        cards["Nolan"] = 20;
        LoadRoster();
        manager->SetIndexForGui(HeroOf("Nolan"));
        // The dialogs are added to an inactive object; they are needed only as the window that the
        // event carries.
        windows = Engine::GameObject::Create("Windows");
        windows->SetActive(false);
    }
    template <class T>
    bool FiresOn(const Ref<OfferTriggerBase>& trigger) {
        // The trigger must exist before this publish, since it learns of the window from the event
        // alone.
        aggregator->Publish(New<Tarnwick::Core::GuiWindowShownEvent>(windows->AddComponent<T>()));
        return trigger->didTrigger();
    }
    // Adds the difference to the present balance, which may be negative, so the wallet holds
    // exactly the given bucks whatever an earlier call left.
    Ref<CurrencyPackAvailabilityTrigger> Make(int32_t bucks) {
        wallet->data()->AddCurrency(CurrencyType::Soft, bucks - wallet->data()->softCurrency());
        return New<CurrencyPackAvailabilityTrigger>(aggregator.get(), manager, wallet, Ref<PlayerDetailManager>(),
                                                    OfferTriggerInfo{"currencyPack", "", std::nullopt, 0});
    }

    Ref<Wallet> wallet = New<Wallet>();
    Ref<Engine::GameObject> windows;
};

TEST_F(CurrencyPackAvailabilityTriggerTest, TheHeroDetailFiresWhenTheEvolveLacksOnlyBucks) {
    // 3999 is one short of the price of 4000, and the next line is the exact boundary.
    EXPECT_TRUE(FiresOn<HeroDetailDialog>(Make(3999)));
    EXPECT_FALSE(FiresOn<HeroDetailDialog>(Make(4000))) << "the evolve is paid for";
    EXPECT_FALSE(FiresOn<ItemDetailDialog>(Make(0))) << "no item is selected";
    // An empty wallet would lack the price, so it is the missing hero that keeps the trigger
    // quiet.
    manager->SetIndexForGui(9);
    EXPECT_FALSE(FiresOn<HeroDetailDialog>(Make(0))) << "no hero to show";
}

}  // namespace HeroesTests
