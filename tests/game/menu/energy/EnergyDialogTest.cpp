/*
 * Checks the price EnergyDialog asks for an energy pack before, during and after a sale, and that
 * a purchase charges that price. The fixture builds the dialog by hand on an inactive object,
 * fills its fields and services, and leaves it to the test to choose the form in the cache and
 * then activate it. The sale runs on a clock the test moves, so its end needs no waiting.
 */
#include "game/menu/energy/EnergyDialog.h"

#include "../../liveops/sales/SaleFixture.h"
#include "../../model/cards/EconomyFixture.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/assets/MenuTexturesLoader.h"
#include "framework/core/events/EventAggregator.h"
#include "framework/core/sound/SoundEntry.h"
#include "framework/core/sound/SoundsManager.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "game/liveops/sales/SalesManager.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/shop/OutOfVipLevelGuiManager.h"
#include "game/menu/widgets/sales/PriceAndSaleGui.h"
#include "game/menu/widgets/sales/SaleGui.h"
#include "game/model/vip/VipManager.h"
#include "game/start/ads/AdvertisementManager.h"
#include "game/start/login/PlayerManager.h"

namespace EconomyTests {

/// One sale of energy packs, running until the test ends it.
class EnergySales : public Sales::SalesManager {
public:
    // Registers the class and its base with the engine's type information under its full name.
    static void Describe(Engine::Type<EnergySales>& type) {
        type.Name("EconomyTests::EnergySales").Base<Sales::SalesManager>();
    }
    // Offers the sale only for the energy discount and only while it is active, so an ended sale
    // and a missing one both come out as null.
    Ref<Sales::Sale> GetSale(Sales::SaleBonusType type) const override {
        return type == Sales::SaleBonusType::AddEnergyDiscount && sale && sale->isActive() ? sale : nullptr;
    }
    Ref<Sales::Sale> sale;
};

class EnergyDialogTest : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        vip->Construct({}, configs, {});
        // Gives the wallet 100 hard currency, from which the purchase at the end is paid.
        Receive(R"({"wallet":{"hard":100},"energy":{"amount":10,"next":1000,"max":40}})");
        // The sale reads the fixture's clock through the captured pointer, so raising saleClock
        // ends it. Its 0.25 is the share of the price still paid, not the share taken off.
        sales->sale = LiveOpsTests::MakeSale("energy-week", Sales::SaleBonusType::AddEnergyDiscount, 0.25f, 100,
                                             [this] { return saleClock; });
        object = Engine::GameObject::Create("Energy");
        // The object stays off until its fields and services are set; the dialog reads the cache
        // and the sale when the test switches it on.
        object->SetActive(false);
        dialog = object->AddComponent<EnergyDialog>();
        auto price = Engine::GameObject::Create("Price", &object->transform());
        prices = price->AddComponent<PriceAndSaleGui>();
        auto badge = Engine::GameObject::Create("Badge", &object->transform());
        badge->SetActive(false);
        auto saleGui = badge->AddComponent<SaleGui>();
        *static_cast<Ref<PriceAndSaleGui>*>(
            Engine::TypeOf<EnergyDialog>().FindField("m_PriceAndSaleGui")->At(dialog.get())) = prices;
        *static_cast<Ref<SaleGui>*>(Engine::TypeOf<EnergyDialog>().FindField("m_SaleGui")->At(dialog.get())) = saleGui;
        // Two Construct calls are needed: the window base gets its GUI module and events here, and
        // the dialog its own services below.
        dialog->GUIWindow::Construct(New<Tarnwick::Core::GUIModule>(), New<Tarnwick::Core::EventAggregator>(), {});
        dialog->Construct(energy, wallet, vip, cache, {}, {}, {}, {sales}, {}, {});
    }

    int64_t saleClock = 0;
    Ref<VipManager> vip = New<VipManager>();
    Ref<DialogCache> cache = New<DialogCache>();
    Ref<EnergySales> sales = New<EnergySales>();
    Ref<Engine::GameObject> object;
    Ref<EnergyDialog> dialog;
    Ref<PriceAndSaleGui> prices;
};

TEST_F(EnergyDialogTest, AnEnergySaleCutsThePriceRoundedUpAndItsEndBringsThePackPriceBack) {
    // The form must be in the cache before the object is activated, as the dialog takes it from
    // there.
    cache->SetDialogToShow(static_cast<int32_t>(EnergyDialog::Type::NotEnoughEnergy));
    object->SetActive(true);
    EXPECT_EQ(dialog->currentDialogType(), EnergyDialog::Type::NotEnoughEnergy) << "the form comes from the cache";
    ASSERT_EQ(energy->data()->energyPackCost(), 30);
    EXPECT_EQ(dialog->purchasePrice(), 8) << "a quarter of 30 is 7.5, rounded up";
    EXPECT_EQ(dialog->sale(), sales->sale);

    saleClock = 101;  // past its end
    // One frame is enough for the open dialog to notice the end by itself, without being shown
    // again.
    RunFrames(1);
    EXPECT_EQ(dialog->purchasePrice(), 30);
    EXPECT_FALSE(dialog->sale());

    // The sale price is what the pack is bought for, with the sale named.
    sales->sale = LiveOpsTests::MakeSale("energy-week", Sales::SaleBonusType::AddEnergyDiscount, 0.5f, 100);
    // Switching the object off and on makes the dialog look for a sale again. The new sale is not
    // tied to saleClock, which already stands at 101.
    object->SetActive(false);
    object->SetActive(true);
    dialog->OnBuyClicked();
    // Half of 30 is 15, and 100 - 15 = 85; at the full pack price 70 would be left.
    EXPECT_EQ(wallet->data()->hardCurrency(), 85);
}

}  // namespace EconomyTests
