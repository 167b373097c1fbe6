/*
 * Checks the campaign mission dialog from its static rules up to a whole dialog with heroes and
 * team slots. The first tests call the rules with plain values and need no game state. The
 * CampaignTest cases run on a campaign manager with missions and wins, and QuickWinTest adds the
 * energy and the wallet that quick wins spend. DialogTeamTest builds the managers, selects a
 * mission and only then activates the dialog, so that an event sent through the shared aggregator
 * can change its team.
 */
#include <gtest/gtest.h>

#include "CampaignFixture.h"
#include "engine/data/JsonSerializer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ResourceIndex.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "framework/core/events/EventAggregator.h"
#include "framework/core/formatting/ITimeLocalization.h"
#include "framework/core/pools/GuiPool.h"
#include "framework/core/scenes/Scene.h"
#include "framework/core/sound/SoundEntry.h"
#include "framework/core/sound/SoundsManager.h"
#include "framework/gui/layout/GUITable.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/scroll/GUIPooledGrid.h"
#include "game/menu/dialogs/ConfirmDialog.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/dialogs/NotEnoughStarsDialog.h"
#include "game/menu/hub/Menu.h"
#include "game/menu/notifications/NotificationManager.h"
#include "game/menu/shell/ScreenCache.h"
#include "game/model/cards/CardInventory.h"
#include "game/model/data/core/CardsData.h"
#include "game/model/data/core/EnergyData.h"
#include "game/model/data/core/WalletData.h"
#include "game/model/energy/EnergyManager.h"
#include "game/model/heroes/Hero.h"
#include "game/model/heroes/HeroItems.h"
#include "game/model/heroes/HeroManager.h"
#include "game/model/heroes/IHeroPlayerInfo.h"
#include "game/model/hints/RecommendedPowerManager.h"
#include "game/model/passives/PassiveSkillManager.h"
#include "game/model/records/core/DatabasePlayerData.h"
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
#include "game/modes/raids/RaidManager.h"
#include "game/start/ads/AdvertisementManager.h"
#include "game/start/data/GetKelvoDataResult.h"
#include "game/start/events/HeroUpgradeEvents.h"
#include "game/start/events/MissionEndEvents.h"

namespace CampaignTests {

using Icon = HeroSlotRestrictionsGui::Icon;
using Kind = Icon::Kind;

TEST(CampaignDialogRules, AnEmptySlotShowsItsRequirementsInOrderAndLaysThemOutByCount) {
    struct Case {
        // The first four fields are the slot's requirements as passed to IconsFor; icons holds the
        // expected kind and value pairs, and places the expected position of the icon at the same
        // index.
        WeaponType weapons;
        int32_t tier;
        ElementType element;
        Faction faction;
        std::vector<std::pair<Kind, int32_t>> icons;
        std::vector<Engine::Vector2> places;
    };
    const int32_t ar = static_cast<int32_t>(WeaponType::AssaultRifle),
                  sniper = static_cast<int32_t>(WeaponType::SniperRifle);
    // Icons come as weapon classes, tier, element, faction. Both All and None for the weapons give
    // no icon, as does tier 0. Agents has the value 0 and still gets an icon, so a faction value
    // of 0 must not be taken for no faction.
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
            // Icons stand 24 apart around the centre and alternate between the heights 45 and 3.
            // With four, index 0 is at (0 - 1.5) * 24 = -36 and index 3 at 36. A single icon sits
            // at 24, halfway between the two heights.
            EXPECT_EQ(HeroSlotRestrictionsGui::PositionOf(static_cast<int>(icons.size()), static_cast<int>(i)),
                      c.places[i]);
        }
    }
}

TEST(CampaignDialogRules, ASlotLayoutWithAnEmptyIconEntryStillFillsAndHidesTheRest) {
    auto holder = Engine::GameObject::Create("Restrictions");
    auto cluster = holder->AddComponent<HeroSlotRestrictionsGui>();
    // The braces make a list of one null entry, not an empty list. With the three icons added
    // below, the cluster gets four entries.
    std::vector<Ref<HeroSlotRestrictionGui>> icons{nullptr};
    for (int i = 0; i < 3; ++i) {
        auto icon = Engine::GameObject::Create("Icon");
        icon->transform().SetParent(&holder->transform());
        icons.push_back(icon->AddComponent<HeroSlotRestrictionGui>());
    }
    *static_cast<std::vector<Ref<HeroSlotRestrictionGui>>*>(
        Engine::TypeOf<HeroSlotRestrictionsGui>().FindField("m_Restrictions")->At(cluster.get())) = icons;
    // Two weapon classes and a tier: the empty entry takes the first place, the next two show, the last hides.
    cluster->InitializeRestrictions(static_cast<WeaponType>(5), 2, ElementType::None, Faction::None);
    // The count includes the null entry: the mask 5 has two bits set, for two weapon classes, and
    // the tier makes three. Only two of these three have an icon object to show.
    EXPECT_EQ(cluster->initializedCount(), 3);
    EXPECT_TRUE(icons[1]->gameObject().activeSelf());
    EXPECT_TRUE(icons[2]->gameObject().activeSelf());
    EXPECT_FALSE(icons[3]->gameObject().activeSelf());
    Engine::DestroyImmediate(*holder);
}

TEST(CampaignDialogRules, RecordsOfTheDialogPlaceAndSizeThemselves) {
    // Boosted elements stand 100 apart, centred; a challenge line is as tall as its text within 58..110.
    EXPECT_FLOAT_EQ(BoostedElementRecordGui::PositionX(0, 3), -100);
    // The position is (index - (count - 1) / 2) * 100, so the middle one of three is at 0 and the
    // second of two at 50.
    EXPECT_FLOAT_EQ(BoostedElementRecordGui::PositionX(1, 3), 0);
    EXPECT_FLOAT_EQ(BoostedElementRecordGui::PositionX(2, 3), 100);
    EXPECT_FLOAT_EQ(BoostedElementRecordGui::PositionX(0, 1), 0);
    EXPECT_FLOAT_EQ(BoostedElementRecordGui::PositionX(1, 2), 50);
    EXPECT_FLOAT_EQ(ChallengeGuiRecord::RecordHeight(20), 58);
    // A line is 6 taller than its text before the limits apply: 70 gives 76, 20 gives 26 and is
    // raised to 58, and 400 gives 406 and is cut to 110.
    EXPECT_FLOAT_EQ(ChallengeGuiRecord::RecordHeight(70), 76);
    EXPECT_FLOAT_EQ(ChallengeGuiRecord::RecordHeight(400), 110);
    // The first two numbers are added and must reach the third: 18 + 2 makes 20, while 17 + 2 is
    // one short.
    EXPECT_TRUE(RewardCardGui::CompletesHero(18, 2, 20));
    EXPECT_FALSE(RewardCardGui::CompletesHero(17, 2, 20));
}

TEST(CampaignDialogRules, PowerTierAndTeamPlacementFollowTheTeam) {
    using PowerState = CampaignDialog::PowerState;
    // Both limits are inclusive. With 100 required and a factor of 1.5, power below 100 is too
    // low, 100 up to 149 is enough, and 150 is already recommended.
    EXPECT_EQ(CampaignDialog::PowerStateOf(100, 100, 1.5f), PowerState::Enough);
    EXPECT_EQ(CampaignDialog::PowerStateOf(150, 100, 1.5f), PowerState::Recommended);
    EXPECT_EQ(CampaignDialog::PowerStateOf(99, 100, 1.5f), PowerState::TooLow);
    // 1.1f is slightly more than 1.1, so its exact product with 100 lies just above 110 and only
    // rounding to float brings it to 110. A comparison in double could turn this case into Enough.
    EXPECT_EQ(CampaignDialog::PowerStateOf(110, 100, 1.1f), PowerState::Recommended) << "1.1 x 100 is 110";
    EXPECT_EQ(CampaignDialog::PowerStateOf(109, 100, 1.1f), PowerState::Enough);
    // A false first flag gives the no icon even though the second is true. The second flag only
    // chooses between the exclamation mark and the yes icon when the first is true.
    EXPECT_STREQ(CampaignDialog::TierIcon(false, true), "kelvo-menu-mission-detail-req-no");
    EXPECT_STREQ(CampaignDialog::TierIcon(true, false), "kelvo-menu-raid-exclamation-mark");
    EXPECT_STREQ(CampaignDialog::TierIcon(true, true), "kelvo-menu-mission-detail-req-yes");

    const auto leader = New<Hero>(), wingman = New<Hero>();
    std::array<Ref<Hero>, 3> team{leader, wingman, nullptr};
    // The leader chosen as the first wingman leaves the leader's slot empty.
    CampaignDialog::PlaceHero(team, 1, leader);
    // The leader moves and does not swap: the wingman who stood in slot 1 is replaced and leaves
    // the team, not moved to slot 0.
    EXPECT_EQ(team, (std::array<Ref<Hero>, 3>{nullptr, leader, nullptr}));
    // Slots run from 0 to 2, so 3 and -1 are both out of range and must leave the team as it was.
    CampaignDialog::PlaceHero(team, 3, wingman);
    CampaignDialog::PlaceHero(team, -1, wingman);
    EXPECT_EQ(team, (std::array<Ref<Hero>, 3>{nullptr, leader, nullptr}));
    // Placing null empties the slot. The other two are null already, so the whole team is empty
    // afterwards.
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
    // Only a count above zero limits the buttons, which is why 0 and -1 let even 3 and 10 wins
    // through.
    EXPECT_TRUE(CampaignQuickPlayButton::IsAvailable(0, 3));
    EXPECT_TRUE(CampaignQuickPlayButton::IsAvailable(-1, 10));
}

TEST(CampaignDialogRules, TheHeroSelectionTellsTapsFromHoldsAndDragsAndPlacesTheEmptyRecord) {
    using Overlay = CampaignHeroSelectOverlayGUI;
    // A drag must go beyond 40, so exactly 40 is still no drag. A hold is long from 0.5 on, with
    // 0.5 itself included.
    EXPECT_FALSE(Overlay::IsDrag({0, 0}, {40, 0}));
    EXPECT_TRUE(Overlay::IsDrag({0, 0}, {40.01f, 0}));
    EXPECT_TRUE(Overlay::IsLongHold(0.5));
    EXPECT_FALSE(Overlay::IsLongHold(0.49));
    // The flags are tested in the order Event, Active, LowTier, and the first true one names the
    // section. With none true the result is -1, so callers must check it before using it as an
    // index.
    EXPECT_EQ(Overlay::EmptyRecordSection(true, true, true), Overlay::Event);
    EXPECT_EQ(Overlay::EmptyRecordSection(false, true, true), Overlay::Active);
    EXPECT_EQ(Overlay::EmptyRecordSection(false, false, true), Overlay::LowTier);
    EXPECT_EQ(Overlay::EmptyRecordSection(false, false, false), -1);
    // The other modes' selection puts it before the usable heroes rather than the event's.
    EXPECT_EQ(MissionHeroSelectOverlayGUI::EmptyRecordSection(true, true), Overlay::Active);
    // With the second flag false, the first one alone leads to Event.
    EXPECT_EQ(MissionHeroSelectOverlayGUI::EmptyRecordSection(true, false), Overlay::Event);
    EXPECT_EQ(MissionHeroSelectOverlayGUI::EmptyRecordSection(false, false), -1);
}

TEST(CampaignDialogRules, AHeroThatMayNotGoIsExplainedByTheFirstReasonThatHolds) {
    using Refusal = CampaignHeroSelectOverlayGUI::Refusal;
    struct Case {
        bool locked, onRaid, modeRefuses;
        Refusal refusal;
    };
    // The checks run from left to right: locked wins over the raid, and the raid over the mode. A
    // hero that nothing holds back falls through to Details, the same answer as for a locked one.
    const Case cases[] = {
        {true, false, true, Refusal::Details},      // a locked hero shows what it takes to unlock it
        {false, true, true, Refusal::OnRaid},       // a raid holds it, whether or not it also rests
        {false, false, true, Refusal::ModeReason},  // only the mode's stamina holds it back
        {false, false, false, Refusal::Details},
    };
    // The three flags are printed one after the other as digits, so a failure in the second row
    // shows 011.
    for (const auto& c : cases)
        EXPECT_EQ(CampaignHeroSelectOverlayGUI::RefusalOf(c.locked, c.onRaid, c.modeRefuses), c.refusal)
            << c.locked << c.onRaid << c.modeRefuses;
}

TEST(CampaignDialogRules, AnAutoFillWithoutALeaderMayLeadToAnOffer) {
    const auto hero = New<Hero>();
    // The first entry of the list is the leader's place. An empty list and a list that starts with
    // null both count as having no leader, even if a wingman follows; a hero in the first place
    // rules the offer out.
    EXPECT_TRUE(New<MenuHeroesAutofilledEvent>(nullptr, std::vector<Ref<Hero>>{})->canShowOffer());
    EXPECT_TRUE(New<MenuHeroesAutofilledEvent>(nullptr, std::vector<Ref<Hero>>{nullptr, hero})->canShowOffer());
    EXPECT_FALSE(New<MenuHeroesAutofilledEvent>(nullptr, std::vector<Ref<Hero>>{hero})->canShowOffer());
}

TEST(CampaignDialogRules, TheNotEnoughStarsNoticeLightsTheStarsSoFarAndCountsTheDistrictsInColour) {
    struct Case {
        int32_t stars;
        std::string lit;
    };
    // The lit stars stop at three, so 5 stars still give three lit ones and never run past the
    // row.
    for (const Case& c : {Case{0, "---"}, Case{2, "**-"}, Case{3, "***"}, Case{5, "***"}}) {
        std::string lit;
        // Draws the row as text, with * for a lit star and - for any other sprite. The std::string
        // on the right makes this a comparison of characters, not of addresses.
        for (int i = 0; i < 3; ++i)
            lit +=
                NotEnoughStarsDialog::MissionStarSprite(i, c.stars) == std::string("kelvo-menu-victory-star-full-big")
                    ? '*'
                    : '-';
        EXPECT_EQ(lit, c.lit) << c.stars;
    }
    EXPECT_EQ(NotEnoughStarsDialog::DistrictStarsText("#FFEE49", 3, 9), "<color=#FFEE49>3</color> / 9");
    // Four-digit counts are written without a thousands separator.
    EXPECT_EQ(NotEnoughStarsDialog::DistrictStarsText("#FFEE49", 1200, 1500), "<color=#FFEE49>1200</color> / 1500");
}

TEST_F(CampaignTest, TheDialogShowsFirstWinRewardsUntilTheMissionHasAStarAtItsDifficulty) {
    UseMissions({{1, 1, 1, 1}, {2, 1, 1, 2}});
    const auto mission = manager->GetCampaign(1);
    ASSERT_TRUE(mission);
    // RewardsShown returns a reference, and the addresses are compared. This tells the reward
    // lists apart even if they hold equal content.
    EXPECT_EQ(&CampaignDialog::RewardsShown(*mission, Difficulty::Normal), &mission->firstWinRewards());
    EXPECT_EQ(&CampaignDialog::RewardsShown(*mission, Difficulty::Hard), &mission->firstWinHardRewards());
    Win(1, {1, 0, 0});
    // The one star was won at Normal, so only Normal moves on to the repeat rewards; Hard keeps
    // its first win rewards until it has a star of its own.
    EXPECT_EQ(&CampaignDialog::RewardsShown(*mission, Difficulty::Normal), &mission->rewards());
    EXPECT_EQ(&CampaignDialog::RewardsShown(*mission, Difficulty::Hard), &mission->firstWinHardRewards());
    // A win with no star counts as no win for the rewards shown.
    Win(2, {0, 0, 0});
    EXPECT_EQ(&CampaignDialog::RewardsShown(*manager->GetCampaign(2), Difficulty::Normal),
              &manager->GetCampaign(2)->firstWinRewards());
}

}  // namespace CampaignTests

namespace CampaignTests {

/// Quick wins of the campaign manager, with the energy and the wallet they spend.
class QuickWinTest : public CampaignTest {
protected:
    // The managers are constructed before any data arrives. The reply then sets 25 tickets and no
    // bucks, which are the starting values the tests count from, and the win at the end gives
    // mission 1 its three stars.
    void SetUp() override {
        CampaignTest::SetUp();
        sceneObject = Engine::GameObject::Create("Scene");
        sceneObject->SetActive(false);
        manager->Construct({container}, {configs}, {parsing}, {}, {}, {}, {energy}, {}, {wallet});
        // The qualified name picks the base's two-argument Construct, which hands over the scene
        // and the event aggregator, and not the manager's own. The subscription below uses the
        // same aggregator, so it hears what the manager publishes.
        manager->GameManager::Construct(sceneObject->AddComponent<Tarnwick::Core::Scene>(), core->eventAggregator());
        quickPlays = 0;
        // Only events that carry a campaign are counted, so an event without one would leave
        // quickPlays at 0 and fail the test.
        subscription = core->eventAggregator()->Subscribe<CampaignQuickPlayEvent>(
            [this](const Ref<CampaignQuickPlayEvent>& event) { quickPlays += event->campaign ? 1 : 0; });
        Receive(R"({"energy":{"amount":30,"max":60,"next":4102444800},"wallet":{"tickets":25,"soft":0}})");
        UseMissions({{1, 1, 1, 1}, {2, 1, 1, 2}});
        Win(1, {1, 1, 1});
    }
    void TearDown() override {
        sceneObject->SetActive(true);
        CampaignTest::TearDown();
    }
    int32_t tickets() const { return wallet->data()->GetCurrency(CurrencyType::QuickWinTicket); }

    Ref<Engine::GameObject> sceneObject;
    Engine::Disposable subscription;
    int quickPlays = 0;
};

TEST_F(QuickWinTest, AQuickWinSpendsThePlaysEnergyAndTicketsAndGrantsTheRolledRewardsOnce) {
    const auto mission = manager->GetCampaign(1);
    ASSERT_TRUE(mission);
    // Read here and not taken as the 30 from the reply, so that the check covers only what the
    // quick win itself spends.
    const int32_t energyBefore = energy->data()->energyNumber();
    manager->QuickPlayMission(mission, 3, false);
    EXPECT_EQ(energy->data()->energyNumber(), energyBefore - 3 * mission->energyCost());
    // A cost of 0 would let the ticket check below pass although nothing was spent, so the cost is
    // first required to be at least 1.
    ASSERT_GE(manager->normalDifficultyQuickWinCost(), 1);
    EXPECT_EQ(tickets(), 25 - 3 * manager->normalDifficultyQuickWinCost());
    EXPECT_EQ(manager->currentCampaign(), mission);
    const int32_t bucks = wallet->data()->GetCurrency(CurrencyType::Soft);
    EXPECT_GE(bucks, 30);  // three wins of 10..20 bucks
    EXPECT_LE(bucks, 60);
    ASSERT_FALSE(manager->lastCampaignRewards().empty());
    for (const auto& reward : manager->lastCampaignRewards()) EXPECT_TRUE(reward->claimed());
    // The rewards were already claimed by the quick win. Claiming them once more must skip them,
    // so the wallet keeps the same amount of bucks.
    manager->ClaimLastCampaignRewardsLocal();
    EXPECT_EQ(wallet->data()->GetCurrency(CurrencyType::Soft), bucks);
    // A quick win changes no stars, and the campaign hears of it.
    EXPECT_EQ(mission->normalStars(), 3);
    EXPECT_EQ(quickPlays, 1);
}

TEST_F(QuickWinTest, AnAdOrTutorialQuickWinSpendsNothingAndATutorialOneHoldsItsRequiredRewards) {
    const auto mission = manager->GetCampaign(1);
    const int32_t energyBefore = energy->data()->energyNumber();
    // The first call sets only the ad flag. The second leaves it off, sets the tutorial flag and
    // asks for 5 Frost cards and 500 bucks. Energy and tickets are checked after both, so neither
    // call may spend any.
    manager->QuickPlayMission(mission, 1, true);
    manager->QuickPlayMission(mission, 1, false, true, inventory->data()->GetCard("Frost"), 5, 500);
    EXPECT_EQ(energy->data()->energyNumber(), energyBefore);
    EXPECT_EQ(tickets(), 25);
    // Checked from below, since the wallet may also hold what the ad play before it paid.
    EXPECT_GE(wallet->data()->GetCurrency(CurrencyType::Soft), 500);
    // The amounts are summed, so the cards may come as one reward or be split over several, but
    // they must add up to exactly 5.
    int32_t frost = 0;
    for (const auto& reward : manager->lastCampaignRewards())
        if (reward->type() == RewardType::Card && reward->param() == "Frost") frost += reward->amount();
    EXPECT_EQ(frost, 5);
}

}  // namespace CampaignTests

namespace CampaignTests {

/// Makes no items: the dialog only reads the heroes' power and looks.
class NoItems : public Engine::Object, public IHeroItemsFactory {
public:
    static void Describe(Engine::Type<NoItems>& type) { type.Name("CampaignTests::NoItems"); }
    HeroItems CreateItems(Hero&) override { return {}; }
};

/// A player of level 12 of 30.
class Level12Player : public Engine::Object, public IHeroPlayerInfo {
public:
    static void Describe(Engine::Type<Level12Player>& type) { type.Name("CampaignTests::Level12Player"); }
    int32_t playerMaxLevel() const override { return 30; }
    int32_t playerLevel() const override { return 12; }
    int64_t installTimeStamp() const override { return 1000; }
};

/// Translates a key to itself.
class KeyLocalization : public Engine::Object, public Tarnwick::Core::ITimeLocalization {
public:
    static void Describe(Engine::Type<KeyLocalization>& type) { type.Name("CampaignTests::KeyLocalization"); }
    // The format arguments are dropped, so a localized text is just its key whatever values go
    // with it.
    std::string LocalizeFormat(std::string_view id, std::span<const Tarnwick::Core::FormatArg>) const override {
        return std::string(id);
    }
    std::string currentLanguageName() const override { return "English"; }
};

/// The mission dialog over mission 1 and the game's own roster, with three bare team slots: what the slots show is
/// what Play sends.
class DialogTeamTest : public CampaignTest {
protected:
    // The order matters: the services are bound before the hero manager is constructed with the
    // container, the heroes are loaded before the dialog can fill a team, and mission 1 is
    // selected before the dialog becomes active. The window, the campaign manager and the hero
    // manager share one event aggregator.
    void SetUp() override {
        CampaignTest::SetUp();
        Engine::ResourceIndex::SetRoots({definitions, ProjectRoot() / "content"});
        UseCards({{"Frost", "Hero", "false", ""},
                  {"IronCapsuleElectric", "Item", "false", ""},
                  {"Vex", "Hero", "false", ""}});
        Receive(R"({"energy":{"amount":30,"max":60,"next":4102444800},"cards":{"cards":{"Vex":500}}})");
        sceneObject = Engine::GameObject::Create("Scene");
        sceneObject->SetActive(false);
        auto scene = sceneObject->AddComponent<Tarnwick::Core::Scene>();
        const auto aggregator = core->eventAggregator();
        manager->GameManager::Construct(scene, aggregator);
        passives = sceneObject->AddComponent<PassiveSkillManager>();
        passives->Construct(configs, localization);
        heroes = sceneObject->AddComponent<HeroManager>();
        heroes->GameManager::Construct(scene, aggregator);
        container->BindAs<Tarnwick::Core::ITimeLocalization>(localization);
        container->BindAs<IHeroItemsFactory>(items);
        container->BindAs<IHeroPlayerInfo>(player);
        container->Bind(inventory);
        container->Bind(passives);
        container->Bind(heroes);
        heroes->Construct(container, configs);
        heroes->InitAsync().Forget();
        // Vex has by far the highest power but is still locked, as its record has no unlck value.
        // The test relies on both: the first team cannot include Vex, and the auto-fill has a
        // reason to take it once it is unlocked.
        LoadHeroes(R"({"Nolan":{"power":150},"Gray":{"power":154},"Vex":{"power":300}})");
        heroes->PlayerDataLoaded();
        select = sceneObject->AddComponent<SelectCampaignManager>();
        select->Construct({container}, {manager});
        select->GameManager::Construct(scene, aggregator);
        ASSERT_TRUE(select->InitAsync().IsDone());
        UseMissions({{1, 1, 1, 1}, {2, 1, 1, 2}});
        select->SelectCampaign(manager->GetCampaign(1), false);
        preselects = sceneObject->AddComponent<MissionPreselects>();
        preselects->Construct({heroes});

        dialogObject = Engine::GameObject::Create("Dialog");
        // The dialog stays inactive while its slots and managers are put in place, and
        // SetActive(true) comes last. Activating it earlier would start it without slots to show
        // or a mission to read.
        dialogObject->SetActive(false);
        dialog = dialogObject->AddComponent<CampaignDialog>();
        std::vector<Ref<MissionHeroGUI>> slots;
        // The slots are written into the dialog's m_Heroes field through the type's description.
        // The cast must match the declared type of that field exactly, because At gives an untyped
        // address that the compiler cannot check.
        for (int i = 0; i < 3; ++i) {
            auto slot = Engine::GameObject::Create("Slot");
            slot->transform().SetParent(&dialogObject->transform());
            slots.push_back(slot->AddComponent<MissionHeroGUI>());
        }
        *static_cast<std::vector<Ref<MissionHeroGUI>>*>(
            Engine::TypeOf<CampaignDialog>().FindField("m_Heroes")->At(dialog.get())) = slots;
        dialog->GUIWindow::Construct({}, aggregator, {});
        dialog->Construct(heroes, energy, manager, preselects, select, {}, {}, {}, {}, {}, {}, {}, {});
        dialogObject->SetActive(true);
    }
    // Goes backwards through the setup: the dialog is destroyed while the managers it was
    // constructed with still exist, then the hero manager is disposed. The hero manager was given
    // the container and is also bound in it, and UnbindAll ends the container's side of that ring.
    void TearDown() override {
        Engine::DestroyImmediate(*dialogObject);
        heroes->Dispose();
        container->UnbindAll();
        sceneObject->SetActive(true);
        Engine::DestroyImmediate(*sceneObject);
        CampaignTest::TearDown();
    }
    /// The heroes' records as the server sends them; the heroes stay and read the new records.
    void LoadHeroes(const std::string& records) {
        auto reply = New<GetKelvoDataResult>();
        reply->playerData =
            Engine::JsonSerializer::FromText<Ref<DatabasePlayerData>>(R"({"heroes":{"heroes":)" + records + "}}");
        heroes->ProcessPlayerData(reply);
    }
    // Reads the heroes back from the slots themselves and not from the dialog's team. An empty
    // slot adds a null entry, so the list keeps its positions and can be compared directly with
    // equippedHeroes.
    std::vector<Ref<Hero>> Shown() const {
        std::vector<Ref<Hero>> shown;
        for (const auto& slot : *static_cast<std::vector<Ref<MissionHeroGUI>>*>(
                 Engine::TypeOf<CampaignDialog>().FindField("m_Heroes")->At(dialog.get())))
            shown.push_back(slot->hero());
        return shown;
    }

    Ref<KeyLocalization> localization = New<KeyLocalization>();
    Ref<NoItems> items = New<NoItems>();
    Ref<Level12Player> player = New<Level12Player>();
    Ref<Engine::GameObject> sceneObject, dialogObject;
    Ref<PassiveSkillManager> passives;
    Ref<HeroManager> heroes;
    Ref<SelectCampaignManager> select;
    Ref<MissionPreselects> preselects;
    Ref<CampaignDialog> dialog;
};

TEST_F(DialogTeamTest, AHeroUnlockedWhileTheDialogIsOpenJoinsTheTeamTheSlotsShow) {
    ASSERT_EQ(dialog->currentCampaign(), manager->GetCampaign(1));
    ASSERT_TRUE(dialog->equippedHeroes()[0]);
    EXPECT_EQ(Shown(), dialog->equippedHeroes());
    const auto vex = heroes->GetHero("Vex");
    // Vex has to start locked, or its later place in the team would prove nothing about the
    // unlock.
    ASSERT_TRUE(vex && vex->isLockedHero());
    LoadHeroes(R"({"Nolan":{"power":150},"Gray":{"power":154},"Vex":{"power":300,"unlck":5}})");
    ASSERT_FALSE(vex->isLockedHero());
    // The new record alone has changed only the hero. This event is what tells the open dialog to
    // fill the team again, so it is published after the record is in place and isLockedHero
    // already gives false.
    core->eventAggregator()->Publish(New<HeroUnlockedEvent>(vex, true));
    // The auto-fill takes the stronger hero, and the slots show the very team that Play sends.
    const auto team = dialog->equippedHeroes();
    EXPECT_NE(std::find(team.begin(), team.end(), vex), team.end());
    EXPECT_EQ(Shown(), team);
    // The expected power is worked out anew from the team. Each hero counts with its power against
    // this mission's enemies plus the bonus, so the sum can differ from the plain power in the
    // records. Empty slots are skipped.
    int32_t power = 0;
    for (const auto& hero : team)
        if (hero) {
            const auto against = HeroPowerAgainst::Of(*hero, manager->GetCampaign(1)->enemyProbabilities());
            power += against.power + against.bonus;
        }
    EXPECT_EQ(dialog->teamPower(), power) << "the team power follows the new team";
}

}  // namespace CampaignTests
