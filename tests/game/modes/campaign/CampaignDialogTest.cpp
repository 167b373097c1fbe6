#include <gtest/gtest.h>

#include "CampaignFixture.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "framework/core/events/EventAggregator.h"
#include "framework/core/pools/GuiPool.h"
#include "framework/core/sound/SoundEntry.h"
#include "framework/core/sound/SoundsManager.h"
#include "framework/gui/layout/GUITable.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/scroll/GUIPooledGrid.h"
#include "game/menu/dialogs/ConfirmDialog.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/hub/Menu.h"
#include "game/model/cards/CardInventory.h"
#include "game/model/energy/EnergyManager.h"
#include "game/model/heroes/Hero.h"
#include "game/model/heroes/HeroManager.h"
#include "game/model/hints/RecommendedPowerManager.h"
#include "game/model/vip/VipManager.h"
#include "game/model/wallet/Wallet.h"
#include "game/modes/campaign/MissionPreselects.h"
#include "game/modes/campaign/SelectCampaignManager.h"
#include "game/modes/campaign/dialog/CampaignDialog.h"
#include "game/modes/campaign/heroselect/CampaignHeroSelectOverlayGUI.h"
#include "game/modes/campaign/quickplay/CampaignQuickPlayButton.h"
#include "game/modes/campaign/quickplay/CampaignQuickPlayGui.h"
#include "game/modes/campaign/records/BoostedElementRecordGui.h"
#include "game/modes/campaign/records/ChallengeGuiRecord.h"
#include "game/modes/campaign/records/MenuHeroesAutofilledEvent.h"
#include "game/modes/campaign/records/RewardCardGui.h"
#include "game/modes/campaign/team/HeroSlotRestrictionsGui.h"
#include "game/modes/campaign/team/MissionHeroGUI.h"
#include "game/social/notifications/NotificationManager.h"
#include "game/start/ads/AdvertisementManager.h"

namespace CampaignTests {

using Icon = HeroSlotRestrictionsGui::Icon;
using Kind = Icon::Kind;

TEST(CampaignDialogRules, AnEmptySlotShowsItsRequirementsInOrderAndLaysThemOutByCount) {
    struct Case {
        WeaponType weapons;
        int32_t tier;
        ElementType element;
        Faction faction;
        std::vector<std::pair<Kind, int32_t>> icons;
        std::vector<Engine::Vector2> places;
    };
    const int32_t ar = static_cast<int32_t>(WeaponType::AssaultRifle),
                  sniper = static_cast<int32_t>(WeaponType::SniperRifle);
    const Case cases[] = {
        {WeaponType::All, 0, ElementType::None, Faction::None, {}, {}},
        {WeaponType::None, 0, ElementType::None, Faction::None, {}, {}},
        {WeaponType::AssaultRifle, 0, ElementType::None, Faction::None, {{Kind::Weapon, ar}}, {{0, 24}}},
        {static_cast<WeaponType>(sniper | ar),
         3,
         ElementType::Toxic,
         Faction::None,
         {{Kind::Weapon, ar}, {Kind::Weapon, sniper}, {Kind::Tier, 3}, {Kind::Element, 2}},
         {{-36, 45}, {-12, 3}, {12, 45}, {36, 3}}},
        {WeaponType::All,
         2,
         ElementType::None,
         Faction::Agents,
         {{Kind::Tier, 2}, {Kind::Faction, 0}},
         {{-12, 45}, {12, 3}}},
    };
    for (const Case& c : cases) {
        const auto icons = HeroSlotRestrictionsGui::IconsFor(c.weapons, c.tier, c.element, c.faction);
        ASSERT_EQ(icons.size(), c.icons.size());
        for (size_t i = 0; i < icons.size(); ++i) {
            EXPECT_EQ(icons[i].kind, c.icons[i].first);
            EXPECT_EQ(icons[i].value, c.icons[i].second);
            EXPECT_EQ(HeroSlotRestrictionsGui::PositionOf(static_cast<int>(icons.size()), static_cast<int>(i)),
                      c.places[i]);
        }
    }
}

TEST(CampaignDialogRules, RecordsOfTheDialogPlaceAndSizeThemselves) {
    // Boosted elements stand 100 apart, centred; a challenge line is as tall as its text within 58..110.
    EXPECT_FLOAT_EQ(BoostedElementRecordGui::PositionX(0, 3), -100);
    EXPECT_FLOAT_EQ(BoostedElementRecordGui::PositionX(1, 3), 0);
    EXPECT_FLOAT_EQ(BoostedElementRecordGui::PositionX(2, 3), 100);
    EXPECT_FLOAT_EQ(BoostedElementRecordGui::PositionX(0, 1), 0);
    EXPECT_FLOAT_EQ(BoostedElementRecordGui::PositionX(1, 2), 50);
    EXPECT_FLOAT_EQ(ChallengeGuiRecord::RecordHeight(20), 58);
    EXPECT_FLOAT_EQ(ChallengeGuiRecord::RecordHeight(70), 76);
    EXPECT_FLOAT_EQ(ChallengeGuiRecord::RecordHeight(400), 110);
    EXPECT_TRUE(RewardCardGui::CompletesHero(18, 2, 20));
    EXPECT_FALSE(RewardCardGui::CompletesHero(17, 2, 20));
}

TEST(CampaignDialogRules, PowerTierAndTeamPlacementFollowTheTeam) {
    using PowerState = CampaignDialog::PowerState;
    EXPECT_EQ(CampaignDialog::PowerStateOf(100, 100, 1.5f), PowerState::Enough);
    EXPECT_EQ(CampaignDialog::PowerStateOf(150, 100, 1.5f), PowerState::Recommended);
    EXPECT_EQ(CampaignDialog::PowerStateOf(99, 100, 1.5f), PowerState::TooLow);
    EXPECT_STREQ(CampaignDialog::TierIcon(false, true), "kelvo-menu-mission-detail-req-no");
    EXPECT_STREQ(CampaignDialog::TierIcon(true, false), "kelvo-menu-raid-exclamation-mark");
    EXPECT_STREQ(CampaignDialog::TierIcon(true, true), "kelvo-menu-mission-detail-req-yes");

    const auto leader = New<Hero>(), wingman = New<Hero>();
    std::array<Ref<Hero>, 3> team{leader, wingman, nullptr};
    // The leader chosen as the first wingman leaves the leader's slot empty.
    CampaignDialog::PlaceHero(team, 1, leader);
    EXPECT_EQ(team, (std::array<Ref<Hero>, 3>{nullptr, leader, nullptr}));
    CampaignDialog::PlaceHero(team, 3, wingman);
    CampaignDialog::PlaceHero(team, -1, wingman);
    EXPECT_EQ(team, (std::array<Ref<Hero>, 3>{nullptr, leader, nullptr}));
    CampaignDialog::PlaceHero(team, 1, nullptr);
    EXPECT_EQ(team, (std::array<Ref<Hero>, 3>{}));
}

TEST(CampaignDialogRules, QuickPlayButtonsBuyTheirWinsWhileTheHardPlaysCoverThem) {
    EXPECT_EQ(CampaignQuickPlayGui::WinsOf(Difficulty::Normal), (std::array<int32_t, 3>{1, 3, 10}));
    EXPECT_EQ(CampaignQuickPlayGui::WinsOf(Difficulty::Hard), (std::array<int32_t, 3>{1, 2, 3}));
    // Two plays left: one and two wins go, three do not; none left (or no limit): all stay pressable.
    EXPECT_TRUE(CampaignQuickPlayButton::IsAvailable(2, 1));
    EXPECT_TRUE(CampaignQuickPlayButton::IsAvailable(2, 2));
    EXPECT_FALSE(CampaignQuickPlayButton::IsAvailable(2, 3));
    EXPECT_TRUE(CampaignQuickPlayButton::IsAvailable(0, 3));
    EXPECT_TRUE(CampaignQuickPlayButton::IsAvailable(-1, 10));
}

TEST(CampaignDialogRules, TheHeroSelectionTellsTapsFromHoldsAndDragsAndPlacesTheEmptyRecord) {
    using Overlay = CampaignHeroSelectOverlayGUI;
    EXPECT_FALSE(Overlay::IsDrag({0, 0}, {40, 0}));
    EXPECT_TRUE(Overlay::IsDrag({0, 0}, {40.01f, 0}));
    EXPECT_TRUE(Overlay::IsLongHold(0.5));
    EXPECT_FALSE(Overlay::IsLongHold(0.49));
    EXPECT_EQ(Overlay::EmptyRecordSection(true, true, true), Overlay::Event);
    EXPECT_EQ(Overlay::EmptyRecordSection(false, true, true), Overlay::Active);
    EXPECT_EQ(Overlay::EmptyRecordSection(false, false, true), Overlay::LowTier);
    EXPECT_EQ(Overlay::EmptyRecordSection(false, false, false), -1);
    // The other modes' selection puts it before the usable heroes rather than the event's.
    EXPECT_EQ(MissionHeroSelectOverlayGUI::EmptyRecordSection(true, true), Overlay::Active);
    EXPECT_EQ(MissionHeroSelectOverlayGUI::EmptyRecordSection(true, false), Overlay::Event);
    EXPECT_EQ(MissionHeroSelectOverlayGUI::EmptyRecordSection(false, false), -1);
}

TEST(CampaignDialogRules, AnAutoFillWithoutALeaderMayLeadToAnOffer) {
    const auto hero = New<Hero>();
    EXPECT_TRUE(New<MenuHeroesAutofilledEvent>(nullptr, std::vector<Ref<Hero>>{})->canShowOffer());
    EXPECT_TRUE(New<MenuHeroesAutofilledEvent>(nullptr, std::vector<Ref<Hero>>{nullptr, hero})->canShowOffer());
    EXPECT_FALSE(New<MenuHeroesAutofilledEvent>(nullptr, std::vector<Ref<Hero>>{hero})->canShowOffer());
}

TEST_F(CampaignTest, TheDialogShowsFirstWinRewardsUntilTheMissionHasAStarAtItsDifficulty) {
    UseMissions({{1, 1, 1, 1}, {2, 1, 1, 2}});
    const auto mission = manager->GetCampaign(1);
    ASSERT_TRUE(mission);
    EXPECT_EQ(&CampaignDialog::RewardsShown(*mission, Difficulty::Normal), &mission->firstWinRewards());
    EXPECT_EQ(&CampaignDialog::RewardsShown(*mission, Difficulty::Hard), &mission->firstWinHardRewards());
    Win(1, {1, 0, 0});
    EXPECT_EQ(&CampaignDialog::RewardsShown(*mission, Difficulty::Normal), &mission->rewards());
    EXPECT_EQ(&CampaignDialog::RewardsShown(*mission, Difficulty::Hard), &mission->firstWinHardRewards());
    // A win with no star counts as no win for the rewards shown.
    Win(2, {0, 0, 0});
    EXPECT_EQ(&CampaignDialog::RewardsShown(*manager->GetCampaign(2), Difficulty::Normal),
              &manager->GetCampaign(2)->firstWinRewards());
}

}  // namespace CampaignTests
