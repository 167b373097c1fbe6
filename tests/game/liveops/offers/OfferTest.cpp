/*
 * Checks what an Offer adds to the StoreOffer it wraps: the look read from a preset named by the
 * table row, and the questions asked about its rewards. The fixture writes one preset, night, and
 * builds the store offer through ConfigOfferBuilder, while the rewards are handed to the Offer
 * directly. The test then compares a known look, two looks without a preset, and reward matches by
 * type and card.
 */
#include <gtest/gtest.h>

#include "../../model/heroes/HeroesFixture.h"
#include "../../model/tables/TablesFixture.h"
#include "engine/scene/DefinitionAssets.h"
#include "game/liveops/offers/StoreOffer.h"
#include "game/liveops/offers/builders/ConfigOfferBuilder.h"
#include "game/liveops/offers/kinds/Offer.h"
#include "game/model/data/store/PlayerOffersData.h"
#include "game/model/records/core/DatabaseReward.h"
#include "game/model/rewards/GameRewards.h"

namespace HeroesTests {

/// Offers of one table row in a look of the test's own, "night", paying Kara's cards and bucks.
class OfferTest : public HeroesTest {
protected:
    void SetUp() override {
        HeroesTest::SetUp();
        LoadRoster();
        Write("definitions/presets/Offers/night.xml",
              R"(<OfferPreset useGradient="true" backgroundAlpha="0.5" backgroundStripeColor="#3FFFFC80" )"
              R"(sunburstColor="#FDE803FF" backgroundColor="#0C2147FF" backgroundSpriteName="night-record"/>)");
    }
    // Forget is called before the base fixture is torn down, mirroring SetUp, where the preset is
    // written after the base is ready.
    void TearDown() override {
        Engine::DefinitionAssets::Forget();
        HeroesTest::TearDown();
    }
    // The row's rewards are an empty list, because Make supplies the rewards itself. The clock is
    // fixed at 10, so the offer does not depend on real time.
    Ref<Offers::StoreOffer> Store(const std::string& look) {
        const auto table = TablesTests::Filled<OfferConfig>(
            {{"ID", "baseId", "type", "look", "goldPrice", "rewards", "stockLimit", "duration", "delay"},
             {"pack", "pack", "Offer", look, "100", "[]", "1", "24", "72"}});
        Offers::ConfigOfferBuilder builder(table->rows.front(), states, [] { return 10; });
        return builder.GenerateOffer();
    }
    static Ref<DatabaseReward> Record(RewardType type, const std::string& param) {
        auto record = New<DatabaseReward>();
        record->type = type;
        record->amount = 5;
        record->param = param;
        return record;
    }
    Ref<Offers::Offer> Make(const std::string& look = "night") {
        return New<Offers::Offer>(
            Store(look),
            std::vector<Ref<GameReward>>{New<GameRewardCard>(inventory, Record(RewardType::Card, "Kara")),
                                         New<GameRewardSoft>(nullptr, Record(RewardType::Soft, ""))},
            nullptr);
    }
    Ref<PlayerOffersData> states = New<PlayerOffersData>();
};

TEST_F(OfferTest, AnOfferLooksAsItsPresetSaysAndKnowsItsRewards) {
    const auto offer = Make();
    EXPECT_TRUE(offer->useGradientInRecord());
    EXPECT_FLOAT_EQ(offer->backgroundAlpha(), 0.5f);
    EXPECT_EQ(offer->backgroundSpriteName(), "night-record");
    // The stripe's last byte is its alpha: hex 80 is 128, and 128 / 255 is about 0.502. The
    // sunburst's third byte is blue: hex 03 gives 3 / 255.
    EXPECT_NEAR(offer->backgroundStripeColor().a, 128.0f / 255, 1e-4);
    EXPECT_FLOAT_EQ(offer->sunburstColor().b, 3.0f / 255);
    EXPECT_EQ(offer->faction(), Faction::None);
    EXPECT_FALSE(offer->isFree() || offer->isOneTimeOfferLabel() || offer->showEventHeroInRecord());

    // SetUp writes a preset for neither dawn nor the empty look, so both take the same fallback.
    for (const char* look : {"dawn", ""}) {
        SCOPED_TRACE(look);
        const auto missing = Make(look);
        EXPECT_FALSE(missing->useGradientInRecord()) << "a look without a preset shows the azure testing look";
        EXPECT_FLOAT_EQ(missing->backgroundAlpha(), 0.5f);
        EXPECT_EQ(missing->backgroundSpriteName(), "kelvo-menu-offers-tab-azure-background");
        EXPECT_FLOAT_EQ(missing->backgroundStripeColor().a, 0.2f);
        EXPECT_FLOAT_EQ(missing->particleDialogColor().g, 1);
        EXPECT_FALSE(missing->backgroundArrows());
    }

    EXPECT_TRUE(offer->HasCardReward("Kara"));
    EXPECT_FALSE(offer->HasCardReward("Nolan"));
    EXPECT_TRUE(offer->HasReward(*New<GameRewardSoft>(nullptr, Record(RewardType::Soft, ""))));
    // An empty param in the reward asked about matches the offer's Kara card, while a named card
    // has to be the same one: Kara matches, Nolan does not.
    EXPECT_TRUE(offer->HasReward(*New<GameRewardCard>(inventory, Record(RewardType::Card, ""))))
        << "a card reward, whichever its card";
    EXPECT_TRUE(offer->HasReward(*New<GameRewardCard>(inventory, Record(RewardType::Card, "Kara"))));
    EXPECT_FALSE(offer->HasReward(*New<GameRewardCard>(inventory, Record(RewardType::Card, "Nolan"))));
    EXPECT_FALSE(offer->HasReward(*New<GameRewardHard>(nullptr, Record(RewardType::Hard, ""))));
}

}  // namespace HeroesTests
