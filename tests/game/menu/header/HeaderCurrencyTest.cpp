/*
 * Tests the header's currency counters, which run their text from the old balance to the new one.
 * The fixture loads a wallet, builds a gold counter on an inactive object and then enables it.
 * Changes to the wallet data start a count that frames advance, while a wallet load or an enable
 * shows the true balance at once. Further tests cover the sound manager, which sets the count's
 * length, and a ticket counter whose tap selects a reward.
 */
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/menu/ChromeFixture.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/header/HeaderWalletCurrencies.h"
#include "game/menu/hub/managers/MenuCurrencySoundsManager.h"
#include "game/model/cards/CardInventory.h"
#include "game/model/energy/EnergyManager.h"
#include "game/model/rewards/GameReward.h"
#include "game/model/rewards/GameRewardParsing.h"

namespace MenuTests {

using namespace Kelvo;

class HeaderCurrencyTest : public ChromeTest {
protected:
    void SetUp() override {
        ChromeTest::SetUp();
        ReceiveWallet(R"({"soft":100,"hard":7})");
        holder = Engine::GameObject::Create("Gold");
        // The object stays inactive until the wallet and the text field are set, because enabling
        // makes the counter read its balance and write it out.
        holder->SetActive(false);
        text = holder->AddComponent<Engine::Text>();
        gold = holder->AddComponent<HeaderSoftGui>();
        gold->HeaderWalletCurrencyGui::Construct(aggregator, wallet);
        SetField<HeaderSoftGui>(*gold, "m_SoftCurrency", text);
        holder->SetActive(true);
    }
    Engine::Ref<Engine::GameObject> holder;
    Engine::Ref<Engine::Text> text;
    Engine::Ref<HeaderSoftGui> gold;
};

TEST_F(HeaderCurrencyTest, GoldCountsToItsNewBalanceOverTwoSecondsAndIgnoresOtherCurrencies) {
    EXPECT_EQ(text->text(), "100");
    wallet->data()->AddCurrency(CurrencyType::Soft, 200);
    // The hard currency changes while gold is still counting and must neither restart nor redirect
    // that count.
    wallet->data()->AddCurrency(CurrencyType::Hard, 5);
    RunFrames(50);  // one second
    // Gold runs from 100 to 300, so halfway through the two seconds it should be near 200; the
    // bounds allow 50 either way.
    EXPECT_GT(gold->shownValue(), 150);
    EXPECT_LT(gold->shownValue(), 250);
    RunFrames(52);
    EXPECT_EQ(text->text(), "300");
}

TEST_F(HeaderCurrencyTest, ASetUpStopsARunningCountSoTheFreshBalanceStays) {
    wallet->data()->AddCurrency(CurrencyType::Soft, 200);
    RunFrames(10);
    ReceiveWallet(R"({"soft":40})");
    EXPECT_EQ(text->text(), "40") << "a player-data load sets the balance at once";
    // 120 frames are 2.4 seconds, longer than a full count, so a surviving count to 300 would have
    // shown itself.
    RunFrames(120);
    EXPECT_EQ(text->text(), "40") << "the old count must not overwrite it";

    // 40 plus 60 gives the 100 expected at the end. The disable comes 10 frames in, while the text
    // is still on its way.
    wallet->data()->AddCurrency(CurrencyType::Soft, 60);
    RunFrames(10);
    holder->SetActive(false);
    holder->SetActive(true);
    RunFrames(120);
    EXPECT_EQ(text->text(), "100") << "an enable reads the true balance and no count survives the disable";
}

}  // namespace MenuTests

namespace MenuTests {

TEST_F(HeaderCurrencyTest, ACounterHoldsItsCurrencysSoundWhileEnabledAndCountsOverTheSoundsTime) {
    auto sounds = Engine::GameObject::Create("Sounds")->AddComponent<MenuCurrencySoundsManager>();
    SetField<MenuCurrencySoundsManager>(*sounds, "m_Duration", 1.0f);
    // The sound manager is handed over while the counter is disabled, so that the next enable
    // registers with it and takes on its duration.
    holder->SetActive(false);
    gold->HeaderCurrencyGui::Construct(Engine::Optional<Engine::Ref<MenuCurrencySoundsManager>>{sounds});
    holder->SetActive(true);
    EXPECT_FLOAT_EQ(gold->duration(), 1.0f);
    wallet->data()->AddCurrency(CurrencyType::Soft, 200);
    RunFrames(52);
    EXPECT_EQ(text->text(), "300") << "done with the sound, in one second";
    // Each enable registers once and each disable gives back exactly that; a second give-back would be logged.
    holder->SetActive(false);
    holder->SetActive(true);
    holder->SetActive(false);
    EXPECT_EQ(CountLines("unregister"), 0u);
    // An extra give-back made by hand probes the count: it is reported as one too many just when
    // no registration is left.
    sounds->Unregister(CurrencyType::Soft);
    EXPECT_EQ(CountLines("more unregistering for Soft"), 1u) << "the counter gave back all it held";
}

TEST_F(HeaderCurrencyTest, AModeCurrencysTapHandsTheRewardInfoARewardOfThatCurrency) {
    auto object = Engine::GameObject::Create("Tickets");
    object->SetActive(false);
    auto tickets = object->AddComponent<HeaderQuickWinTicketGui>();
    auto button = object->AddComponent<Engine::Button>();
    SetField<HeaderQuickWinTicketGui>(*tickets, "m_QuickWinTicketButton", button);
    auto parsing = Engine::New<GameRewardParsing>();
    parsing->Construct(wallet, Engine::New<CardInventory>(), Engine::New<EnergyManager>());
    auto cache = Engine::New<DialogCache>();
    // The cast reaches the base class's Construct for the aggregator and wallet; the ticket
    // counter's own Construct takes the dialog cache and the parsing.
    static_cast<HeaderWalletCurrencyGui&>(*tickets).Construct(aggregator, wallet);
    tickets->Construct({cache}, {}, {parsing}, {});
    object->SetActive(true);
    button->onClick.Raise();
    // Stops the test before the next line would follow an empty reference.
    ASSERT_TRUE(cache->selectedGameReward());
    EXPECT_EQ(cache->selectedGameReward()->type(), RewardType::QuickWinTicket);
}

}  // namespace MenuTests
