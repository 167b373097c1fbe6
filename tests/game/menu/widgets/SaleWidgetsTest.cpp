/*
 * Checks the sale badge, the price with its sale variant and the sweeping light band on objects
 * built by hand. Child makes the parts, and SetField puts them into the widgets' fields by name,
 * where a scene would otherwise have done so. The widgets are then constructed with the
 * localization module and initialized repeatedly, so each call must also undo what the previous
 * one left. The sweep is tested through static functions that take a progress or a time, without
 * running frames.
 */
#include <gtest/gtest.h>

#include "../../liveops/sales/SaleFixture.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/gui/GuiFixture.h"
#include "game/liveops/sales/Sale.h"
#include "game/menu/widgets/sales/PriceAndSaleGui.h"
#include "game/menu/widgets/sales/SaleGui.h"
#include "game/menu/widgets/sweep/AscensionEffectSeparatedGui.h"
#include "game/menu/widgets/sweep/LightSweep.h"
#include "game/start/login/PlayerManager.h"

namespace MenuTests {

using Engine::GameObject;
using Engine::New;
using Engine::Ref;
using Kelvo::PriceAndSaleGui;
using Kelvo::SaleGui;
using Kelvo::Sales::Sale;

class SaleWidgetsTest : public FrameworkTests::GuiTest {
protected:
    /// A discount of energy or a bonus of gold, ending at `end`.
    static Ref<Sale> Of(bool discount, float modifier, int64_t end) {
        using Kelvo::Sales::SaleBonusType;
        // The flag also decides how the modifier is read: a discount keeps that share of the
        // price, a bonus multiplies the amount.
        return LiveOpsTests::MakeSale("s", discount ? SaleBonusType::AddEnergyDiscount : SaleBonusType::GoldStoreBonus,
                                      modifier, end);
    }
    // Writes through an untyped pointer to the reflected field. F is deduced from the value, so
    // the argument must have exactly the field's type; a reference to a derived class would be
    // written as the wrong type.
    template <class T, class F>
    static void SetField(T& holder, std::string_view name, F value) {
        *static_cast<F*>(Engine::TypeOf<T>().FindField(name)->At(&holder)) = std::move(value);
    }
    // The rectangle is added at once, so that parts can be laid out and found by their
    // RectTransform.
    static Ref<GameObject> Child(GameObject& parent, const char* name) {
        auto child = GameObject::Create(name, &parent.transform());
        child->AddComponent<Engine::RectTransform>();
        return child;
    }
    std::string Say(const char* id, const std::string& argument) const {
        return localization->module->LocalizeFormat(id, {argument});
    }
};

TEST_F(SaleWidgetsTest, ASaleBadgeNamesItsPercentageAndShowsTheTimeOnlyWhenAsked) {
    auto badge = GameObject::Create("Badge");
    badge->AddComponent<Engine::RectTransform>();
    auto icon = Child(*badge, "Icon")->AddComponent<Engine::Image>();
    auto text = Child(*badge, "Text")->AddComponent<Engine::Text>();
    auto timePart = Child(*badge, "Time");
    auto sale = badge->AddComponent<SaleGui>();
    SetField(*sale, "m_SaleIcon", icon);
    SetField(*sale, "m_Text", text);
    SetField(*sale, "m_TimePart", timePart);
    sale->Construct({localization->module}, {});
    const struct {
        bool discount;
        float modifier;
        const char* id;
        const char* percent;
        const char* sprite;
    } cases[] = {
        {true, 0.75f, "ID_XSale", "25%", SaleGui::kDiscountIcon},
        {false, 1.5f, "ID_XBonus", "50%", SaleGui::kBonusIcon},
        {true, 0.875f, "ID_XSale", "12.5%", SaleGui::kDiscountIcon},
    };
    // The percentage is the distance of the modifier from 1: 0.75 is 25% off, 1.5 is 50% more, and
    // 0.875 keeps its decimal as 12.5%. One badge serves all the cases, so the icon has to change
    // back as well.
    for (const auto& item : cases) {
        sale->Initialize(*Of(item.discount, item.modifier, 5000), false);
        EXPECT_EQ(text->text(), Say(item.id, item.percent)) << item.modifier;
        EXPECT_EQ(icon->sprite(), item.sprite);
        EXPECT_FALSE(timePart->activeSelf()) << "the time waits for showEndTime";
    }
    // An end of 0 means that the sale has none, and that outweighs the request to show the time.
    sale->Initialize(*Of(true, 0.5f, 0), true);
    EXPECT_FALSE(timePart->activeSelf()) << "a sale without an end has no time to show";
    sale->Initialize(*Of(true, 0.5f, 5000), true);
    EXPECT_TRUE(timePart->activeSelf());
    EXPECT_EQ(sale->endTimeStamp(), 5000);
}

TEST_F(SaleWidgetsTest, APriceIsFreeWithoutItsIconAndASalePriceStandsBesideTheOldOne) {
    auto price = GameObject::Create("Price");
    price->AddComponent<Engine::RectTransform>();
    auto regular = Child(*price, "Regular");
    auto icon = Child(*regular, "Icon")->AddComponent<Engine::Image>();
    auto amount = Child(*regular, "Amount")->AddComponent<Engine::Text>();
    auto salePart = Child(*price, "Sale");
    auto current = Child(*salePart, "Current")->AddComponent<Engine::Text>();
    auto previous = Child(*salePart, "Previous")->AddComponent<Engine::Text>();
    auto gui = price->AddComponent<PriceAndSaleGui>();
    SetField(*gui, "m_RegularPart", regular);
    SetField(*gui, "m_Icon", icon);
    SetField(*gui, "m_Price", amount);
    SetField(*gui, "m_SalePart", salePart);
    SetField(*gui, "m_CurrentIcon", Child(*salePart, "CurrentIcon")->AddComponent<Engine::Image>());
    SetField(*gui, "m_CurrentPrice", current);
    SetField(*gui, "m_PreviousIcon", Child(*salePart, "PreviousIcon")->AddComponent<Engine::Image>());
    SetField(*gui, "m_PreviousPrice", previous);
    gui->Construct({localization->module});

    // A price of 0 is shown as a word, so the currency icon beside it is hidden.
    gui->Initialize(0, 0, nullptr);
    EXPECT_EQ(amount->text(), localization->module->Localize("ID_Free"));
    EXPECT_FALSE(icon->gameObject().activeSelf());
    EXPECT_FALSE(salePart->activeSelf());

    // The icon has to be switched on again after the free price. Equal prices without a sale use
    // the regular part.
    gui->Initialize(5, 5, nullptr);
    EXPECT_EQ(amount->text(), "5");
    EXPECT_TRUE(icon->gameObject().activeSelf());

    const auto half = Of(true, 0.5f, 0);
    // The two parts exclude each other. Both prices are shown as they are passed in: 8 is not half
    // of 1500, so the sale's modifier plays no part in the numbers.
    gui->Initialize(8, 1500, half.get());
    EXPECT_FALSE(regular->activeSelf());
    EXPECT_TRUE(salePart->activeSelf());
    EXPECT_EQ(current->text(), "8");
    EXPECT_EQ(previous->text(), Tarnwick::Core::NumberFormatting::Format(1500)) << "both prices are grouped";
}

TEST_F(SaleWidgetsTest, TheBandCrossesTheLowerLeftFirstAndWaitsBeyondEachEdge) {
    Engine::Canvas::SetScreenSize({1000, 1000});
    auto root = GameObject::Create("Canvas");
    root->AddComponent<Engine::Canvas>();
    auto rootRect = Engine::RectTransform::Of(*root);
    rootRect->SetSizeDelta({1000, 1000});
    auto place = [&](const char* name, Engine::Vector2 at) {
        auto rect = Child(*root, name)->GetComponent<Engine::RectTransform>();
        // Both anchors lie in the canvas's lower left corner, so positions count from there, and
        // 100 and 900 put the two rectangles at equal distances from opposite corners.
        rect->SetAnchors({0, 0}, {0, 0});
        rect->SetSizeDelta({100, 100});
        rect->SetAnchoredPosition(at);
        return rect;
    };
    auto lowerLeft = place("LowerLeft", {100, 100});
    auto upperRight = place("UpperRight", {900, 900});
    const float tangent = Kelvo::LightSweep::Tangent(39);
    const float early = 0.15f;
    // At an overall progress of 0.15 the band has already entered the lower left rectangle. The
    // upper right one still waits at -0.1, the margin before its near edge.
    EXPECT_GT(Kelvo::LightSweep::LocalProgress(*lowerLeft, early, tangent, 0.1f), 0.f);
    EXPECT_FLOAT_EQ(Kelvo::LightSweep::LocalProgress(*upperRight, early, tangent, 0.1f), -0.1f);
    // Late in the sweep the lower left rectangle is done and rests at 1 + 0.1 = 1.1, beyond its
    // far edge, so the band is out of sight there as well.
    EXPECT_FLOAT_EQ(Kelvo::LightSweep::LocalProgress(*lowerLeft, 0.95f, tangent, 0.1f), 1.1f);

    // The ascension sweep keeps its own clock: off the image while it waits, then across it.
    using Kelvo::AscensionEffectSeparatedGui;
    // One second of waiting and one of sweeping make a cycle of 2 s. At 0.5 s it still waits at
    // -0.1, at 1.5 s it is halfway across at 0.5, and 2.5 s is 0.5 s into the next cycle, waiting
    // again.
    EXPECT_FLOAT_EQ(AscensionEffectSeparatedGui::ProgressAt(0.5, 1, 1, 0.1f), -0.1f);
    EXPECT_FLOAT_EQ(AscensionEffectSeparatedGui::ProgressAt(1.5, 1, 1, 0.1f), 0.5f);
    EXPECT_FLOAT_EQ(AscensionEffectSeparatedGui::ProgressAt(2.5, 1, 1, 0.1f), -0.1f);
}

}  // namespace MenuTests
