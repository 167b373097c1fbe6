/*
 * Exercises the feature section's cards: how a seen mark changes their order, which marks outlive
 * a restart, and which cards are picked and kept. Tests take a ready manager from Start and build
 * cards bound to it through Make, so a mark set on one card can be found by another card of the
 * same row. Restart followed by a second Start plays a new run, for which the cards are made again
 * on the new manager.
 */
#include <gtest/gtest.h>

#include "game/menu/features/section/FeatureDataKinds.h"
#include "game/menu/features/section/FeatureSectionData.h"
#include "game/menu/features/section/FeatureSectionManager.h"
#include "game/model/records/store/SaleDataRaw.h"
#include "game/start/settings/DeviceRecordsFixture.h"

namespace StartTests {

using Kelvo::FeatureSectionManager;
using State = Kelvo::DailyGoldManager::State;

class FeatureSection : public DeviceRecordsTest {
protected:
    Ref<FeatureSectionManager> Start() {
        auto manager = Engine::New<FeatureSectionManager>();
        Attach(*manager);
        manager->Construct(configurations, persistence);
        // Initialization has to finish without a frame being run. This is EXPECT because ASSERT
        // needs a function that returns void.
        EXPECT_TRUE(manager->InitAsync().IsDone());
        return manager;
    }
    Ref<Kelvo::Sales::SaleDataRaw> Sale(const std::string& id) {
        auto sale = Engine::New<Kelvo::Sales::SaleDataRaw>();
        sale->saleId = id;
        return sale;
    }
    // Extra arguments follow the configurations and the manager into the card's constructor, so a
    // sale or a state can be added and other kinds pass nothing.
    template <class Kind, class... Extra>
    Ref<Kind> Make(FeatureSectionManager& manager, Extra... extra) {
        return Engine::New<Kind>(configurations.get(), &manager, std::move(extra)...);
    }
};

TEST_F(FeatureSection, AShownCardSinksAndStaysSeenAfterARestart) {
    auto manager = Start();
    auto sale = Make<Kelvo::SaleFeatureData>(*manager, Sale("spring"));
    EXPECT_EQ(sale->persistentSaveId(), "sale-spring");
    EXPECT_EQ(sale->sortingNumber(), 75);
    sale->SetSeen();
    // The seen mark costs this card 60 places in the ordering, from 75 down to 15.
    EXPECT_EQ(sale->sortingNumber(), 15);
    EXPECT_FALSE(Make<Kelvo::SaleFeatureData>(*manager, Sale("summer"))->wasSeen()) << "another sale is new";

    Restart();
    auto again = Start();
    EXPECT_TRUE(Make<Kelvo::SaleFeatureData>(*again, Sale("spring"))->wasSeen());
    EXPECT_FALSE(Make<Kelvo::HeroCrateFeatureData>(*again)->wasSeen());
}

TEST_F(FeatureSection, TheDailyGoldClaimCardIsSeenOnlyForThisRunAndTheDetailsCardForGood) {
    auto manager = Start();
    auto claim = Make<Kelvo::DailyGoldFeatureData>(*manager, State::Claim);
    auto details = Make<Kelvo::DailyGoldFeatureData>(*manager, State::Details);
    EXPECT_EQ(claim->rowId(), Kelvo::FeatureData::Ids::DailyGoldClaim);
    EXPECT_EQ(Make<Kelvo::DailyGoldFeatureData>(*manager, State::Missed)->rowId(),
              Kelvo::FeatureData::Ids::DailyGoldClaim);
    // Claim and Missed share a row, but this mark shows up as a flag on the manager and leaves the
    // Details card unseen.
    claim->SetSeen();
    EXPECT_TRUE(manager->wasDailyGoldClaimedSeenToday());
    EXPECT_FALSE(details->wasSeen());
    details->SetSeen();

    Restart();
    auto again = Start();
    EXPECT_FALSE(Make<Kelvo::DailyGoldFeatureData>(*again, State::Claim)->wasSeen());
    EXPECT_TRUE(Make<Kelvo::DailyGoldFeatureData>(*again, State::Details)->wasSeen());
}

TEST_F(FeatureSection, TheDailyGoldCardFollowsTheFirstStateOfTheLookPastClaimed) {
    using Look = std::vector<State>;
    // Claimed entries are skipped and the first other state decides: {Claimed, Missed} gives
    // Missed, while {Claim, Missed} stops at Claim. With nothing left there is no card.
    const std::vector<std::pair<Look, std::optional<State>>> cases = {
        {{}, std::nullopt},
        {{State::Details}, State::Details},
        {{State::Claim}, State::Claim},
        {{State::Claimed}, std::nullopt},
        {{State::Claimed, State::Missed}, State::Missed},
        {{State::Claim, State::Missed}, State::Claim},
    };
    for (const auto& [look, card] : cases) EXPECT_EQ(FeatureSectionManager::DailyGoldCardState(look), card);
}

TEST_F(FeatureSection, TheHeroCrateFillsAnAlmostEmptyCarouselAndComesFirstUnseen) {
    auto manager = Start();
    const auto features = manager->FeaturesToShow();
    ASSERT_EQ(features.size(), 2u);
    EXPECT_EQ(features[0]->typeName(), "HeroCrateFeatureData");
    EXPECT_EQ(features[1]->typeName(), "EventCrateFeatureData");
    features[0]->SetSeen();
    EXPECT_EQ(manager->FeaturesToShow()[0]->typeName(), "EventCrateFeatureData");
    // The list fetched before the mark is logged here, and it still shows the new state, so the
    // values are read from the card when the line is built.
    EXPECT_NE(FeatureSectionManager::LogLine(features).find("HeroCrateFeatureData: wasSeen: true, sortingNumber: 14\n"),
              std::string::npos);
}

TEST_F(FeatureSection, TwelveCardsAreCutToTheTenHighest) {
    auto manager = Start();
    FeatureSectionManager::Features features;
    for (int i = 0; i < 10; ++i) features.push_back(Make<Kelvo::SaleFeatureData>(*manager, Sale(std::to_string(i))));
    features.push_back(Make<Kelvo::NoAdsFeatureData>(*manager));
    features.push_back(Make<Kelvo::DailyGoldFeatureData>(*manager, State::Claim));
    // Ten sales, the no-ads card and the daily gold card make twelve. Cutting to ten drops the
    // no-ads card and one of the equally ranked sales.
    FeatureSectionManager::SortAndCut(features);
    ASSERT_EQ(features.size(), FeatureSectionManager::MAX_COUNT);
    EXPECT_EQ(features.front()->typeName(), "DailyGoldFeatureData");
    for (const auto& feature : features) EXPECT_NE(feature->typeName(), "NoAdsFeatureData");
}

}  // namespace StartTests
