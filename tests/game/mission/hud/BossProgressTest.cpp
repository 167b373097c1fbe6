/*
 * Builds the boss progress widgets of the mission HUD from bare scene objects, feeds them
 * reporters and reads back captions, texts, bar fills and the hit marker. The fixture hangs
 * widgets under one shared panel, and each test wires texts and bars into a widget's fields by
 * name before a reporter is set, since setting it already writes to them. Damage or healing then
 * goes to a body's health, and a few frames run before the result is read.
 */
#include <gtest/gtest.h>

#include "../enemies/EnemyFixture.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/mission/enemies/behaviours/titans/TitanBehaviourMonstrosity.h"
#include "game/mission/enemies/bosses/arena/ArenaBoss.h"
#include "game/mission/hud/progress/ArenaBossMissionProgressGui.h"
#include "game/mission/hud/progress/BossCaptionGui.h"
#include "game/mission/hud/progress/BossMissionProgressGui.h"
#include "game/mission/hud/progress/KillMissionProgressGui.h"
#include "game/mission/hud/progress/MissionProgressGui.h"
#include "game/mission/hud/progress/TitanBossHealthGui.h"
#include "game/mission/hud/progress/TitanBossHealthMissionProgressGui.h"
#include "game/mission/runtime/progress/ArenaBossProgressReporter.h"
#include "game/mission/runtime/progress/BubbleBossProgressReporter.h"
#include "game/mission/runtime/progress/HealthBasedProgressReporter.h"
#include "game/mission/runtime/progress/KillCountProgressReporter.h"
#include "game/mission/runtime/progress/MonstrosityTitanBossHealthReporter.h"

namespace HudTests {
using namespace MissionTests;

class BossProgressTest : public EnemyTest {
protected:
    // T is added after the RectTransform, so a widget can count on having one. The object becomes
    // a child of the shared panel, while TextOn and Bar hang their objects under the widget passed
    // as owner.
    template <class T>
    Ref<T> Widget(const char* name) {
        auto object = Engine::GameObject::Create(name, &panelRect->transform());
        object->AddComponent<Engine::RectTransform>();
        return object->AddComponent<T>();
    }
    Ref<Engine::Text> TextOn(Engine::Component& owner, const char* name) {
        return Engine::GameObject::Create(name, &owner.transform())->AddComponent<Engine::Text>();
    }
    // The width matters to the hit marker checks, which expect sizes and positions in units of the
    // bar: a tenth of a 600 wide bar is 60.
    Ref<Engine::Image> Bar(Engine::Component& owner, const char* name, float width) {
        auto object = Engine::GameObject::Create(name, &owner.transform());
        object->AddComponent<Engine::RectTransform>()->SetSizeDelta({width, 30});
        return object->AddComponent<Engine::Image>();
    }

    // This initializer runs while the fixture is constructed, before SetUp, so Make has to work
    // with what the base class constructor has prepared.
    Ref<Engine::RectTransform> panelRect = [this] {
        auto rect = Make("Panel")->AddComponent<Engine::RectTransform>();
        rect->SetSizeDelta({720, 120});
        return rect;
    }();
};

TEST_F(BossProgressTest, EachBossReporterShowsInItsOwnWidgetUnderACaptionWithItsNameAndRule) {
    auto panel = panelRect->gameObject().AddComponent<MissionProgressGui>();
    auto boss = Widget<BossMissionProgressGui>("Boss");
    auto bubble = Widget<BubbleBossMissionProgressGui>("Bubble");
    auto arena = Widget<ArenaBossMissionProgressGui>("Arena Boss");
    auto titan = Widget<TitanBossHealthMissionProgressGui>("Titan");
    auto monstrosity = Widget<MonstrosityBossMissionProgressGui>("Monstrosity");
    auto kills = Widget<KillMissionProgressGui>("Kills");
    // Both titan widgets need a health display of their own, placed on the same object. The
    // widget's type is deduced here, which is why the call to AddComponent needs the template
    // keyword.
    auto withDisplay = [this](auto& widget) {
        auto health = widget.gameObject().template AddComponent<TitanBossHealthGui>();
        Set(*health, "m_HealthText", TextOn(widget, "Hit Points"));
        Set(widget, "m_TitanBossHealthGui", health);
    };
    withDisplay(*titan);
    withDisplay(*monstrosity);
    auto caption = Widget<BossCaptionGui>("Caption");
    Set(*caption, "m_Name", TextOn(*caption, "Name"));
    Set(*caption, "m_Rule", TextOn(*caption, "Rule"));
    Set(*panel, "m_BossCaption", caption);
    const std::vector<Ref<BaseMissionProgressGui>> widgets{boss, bubble, arena, titan, monstrosity, kills};
    Set(*panel, "m_MissionProgresses", widgets);

    // Taking the base type lets one helper serve reporters of different classes. For "Riot" it
    // sets ID_BossName_Riot as the name and ID_BossRule_Riot as the rule.
    auto named = [](Ref<MissionProgressReporter> reporter, const char* kind) {
        reporter->SetTexts(std::string("ID_BossName_") + kind, std::string("ID_BossRule_") + kind);
        return reporter;
    };
    // The kill reporter goes in without texts, as the case of a mission that has no boss to name.
    const std::vector<std::pair<Ref<MissionProgressReporter>, Ref<BaseMissionProgressGui>>> cases{
        {named(New<HealthBasedProgressReporter>(), "Riot"), boss},
        {named(New<BubbleBossProgressReporter>(), "Spawner"), bubble},
        {named(New<ArenaBossProgressReporter>(), "Arena"), arena},
        {named(New<TitanBossHealthReporter>(), "Rocket"), titan},
        {named(New<MonstrosityTitanBossHealthReporter>(), "Monstrosity"), monstrosity},
        {New<KillCountProgressReporter>(), kills},
    };
    // One panel goes through all six reporters in turn, so a switch has to hide the previous
    // widget as well as show the new one. No frame runs in between: the change must be complete
    // when SetProgressReporter returns.
    for (const auto& [reporter, shown] : cases) {
        panel->SetProgressReporter(reporter, true);
        for (const auto& widget : widgets)
            EXPECT_EQ(widget->isActive(), widget == shown)
                << reporter->GetType().name << " in " << widget->GetType().name;
        // An empty name id marks a reporter without a boss, and the caption's object must then be
        // off. Its texts are not looked at in that case.
        const bool isBoss = !reporter->nameId().empty();
        EXPECT_EQ(caption->gameObject().activeSelf(), isBoss) << reporter->GetType().name;
        if (!isBoss) continue;
        EXPECT_EQ(caption->nameText()->text(), reporter->nameId()) << "untranslated without a localization";
        EXPECT_EQ(caption->ruleText()->text(), reporter->ruleId());
    }
}

// Reporters made without a boss give the widgets zero health out of zero. The two bars answer in
// opposite ways: the arena bar measures damage and reads full, the titan bar reads empty.
TEST_F(BossProgressTest, ATitanOrArenaBossStillToComeShowsNothingLostAndAFullOrEmptyBar) {
    auto arena = Widget<ArenaBossMissionProgressGui>("Arena Boss");
    auto damage = TextOn(*arena, "Damage"), number = TextOn(*arena, "Number");
    auto arenaBar = Bar(*arena, "Bar", 540);
    Set(*arena, "m_DamageText", damage);
    Set(*arena, "m_BossMultiplierText", number);
    Set(*arena, "m_Progress", arenaBar);
    // The arena texts and bar are read straight after this call, so SetReporter itself has to
    // write them without waiting for a frame.
    arena->SetReporter(New<ArenaBossProgressReporter>());
    EXPECT_EQ(damage->text(), "0 / 0");
    EXPECT_EQ(number->text(), "1") << "the first boss";
    EXPECT_FLOAT_EQ(arenaBar->fillAmount(), 1) << "no boss has health left: the bar of damage is full";

    auto titan = Widget<TitanBossHealthMissionProgressGui>("Titan");
    auto health = titan->gameObject().AddComponent<TitanBossHealthGui>();
    auto hp = TextOn(*titan, "Hit Points"), hearts = TextOn(*titan, "Hearts"), time = TextOn(*titan, "Time");
    auto fill = Bar(*titan, "Fill", 540);
    Set(*health, "m_HealthText", hp);
    Set(*health, "m_HeartsBrokenNumberText", hearts);
    Set(*health, "m_TimeText", time);
    Set(*health, "m_ProgressFill", fill);
    Set(*titan, "m_TitanBossHealthGui", health);
    titan->SetReporter(New<TitanBossHealthReporter>());
    Frames(2);
    EXPECT_EQ(hp->text(), "0");
    EXPECT_EQ(hearts->text(), "") << "no heart broken yet";
    EXPECT_EQ(time->text(), "00:00") << "no timer";
    EXPECT_FLOAT_EQ(fill->fillAmount(), 0);
}

TEST_F(BossProgressTest, TheArenaBossBarFillsWithTheDamageToItsLifeAndAComebackRewritesTheWholeHealth) {
    auto arena = Widget<ArenaBossMissionProgressGui>("Arena Boss");
    auto damage = TextOn(*arena, "Damage");
    auto bar = Bar(*arena, "Bar", 540);
    Set(*arena, "m_DamageText", damage);
    Set(*arena, "m_Progress", bar);
    // The boss component joins the object that owns the health, so damage done through body.health
    // is what the boss's reporter passes on to the bar.
    auto body = MakeBody("Boss", {0, 3, 40});
    auto boss = body.health->gameObject().AddComponent<ArenaBoss>();
    arena->SetReporter(New<ArenaBossProgressReporter>(boss));
    EXPECT_FLOAT_EQ(bar->fillAmount(), 0) << "a whole boss, no damage yet";
    body.health->DoDamage(Hit(25));
    Frames(1);
    EXPECT_FLOAT_EQ(bar->fillAmount(), 0.25f);
    EXPECT_EQ(damage->text(), "25 / 100");
    // More health to wear down while the damage dealt stays the same, as when the boss comes back.
    body.health->maxHP(125);
    // Health goes from 75 back to 100 while the maximum is now 125, so the damage stays 25. Only
    // the total and the share change: 25 / 125 is 0.2, down from 0.25.
    body.health->Heal(25, true);
    Frames(1);
    EXPECT_EQ(damage->text(), "25 / 125");
    EXPECT_NEAR(bar->fillAmount(), 0.2f, 1e-6);
}

TEST_F(BossProgressTest, ATitansHitFlashesFromOneHundredthOfItsHealth) {
    // The limit itself counts: losing 5 of 1000 stays quiet, losing exactly 10 flashes. A gain
    // never flashes, and a maximum of 0 gives false even though 10 points were lost.
    for (auto [before, after, max, flashes] :
         {std::tuple{1000, 995, 1000, false}, {1000, 990, 1000, true}, {500, 600, 1000, false}, {10, 0, 0, false}})
        EXPECT_EQ(TitanBossHealthGui::ProcessHpChanged(before, after, max), flashes) << before << " to " << after;
}

TEST_F(BossProgressTest, ABossHitFlashesOverTheShareJustLostAndAHealMovesTheBarWithoutOne) {
    auto body = MakeBody("Boss");
    auto boss = Widget<BossMissionProgressGui>("Boss");
    // The hit marker starts with no width, so a width read later must come from a hit.
    auto healthBar = Bar(*boss, "Health", 600), armorBar = Bar(*boss, "Armor", 600), hit = Bar(*boss, "Hit", 0);
    Set(*boss, "m_HealthProgress", healthBar);
    Set(*boss, "m_ArmorProgress", armorBar);
    Set(*boss, "m_HitImage", hit);
    boss->SetReporter(New<HealthBasedProgressReporter>(body.health, nullptr, ElementType::None));
    EXPECT_FLOAT_EQ(healthBar->fillAmount(), 1);
    EXPECT_FLOAT_EQ(armorBar->fillAmount(), 1) << "no armour shows a full bar";

    body.health->DoDamage(Hit(10));
    Frames(1);
    EXPECT_FLOAT_EQ(healthBar->fillAmount(), 0.9f) << "the bar drops at once";
    EXPECT_NEAR(hit->rectTransform().size().x, 60, 1e-3) << "a tenth of the bar";
    // The bar is centred on 0, so its left end lies at -300 and a fill of 0.9 ends at 540 - 300 =
    // 240. The marker starts there and covers the 60 units just lost.
    EXPECT_NEAR(hit->rectTransform().anchoredPosition().x, 0.9f * 600 - 300, 1e-3) << "from the bar's new end";

    Frames(30);
    body.health->Heal(5, false);
    Frames(1);
    EXPECT_FLOAT_EQ(healthBar->fillAmount(), 0.95f);
    EXPECT_NEAR(hit->rectTransform().size().x, 60, 1e-3) << "the heal plays no new hit";
    // Health falls from 95 to 85, but the marker compares with the 0.9 shown before the heal: (0.9
    // - 0.85) * 600 = 30. Measuring from the healed 0.95 would give 60.
    body.health->DoDamage(Hit(10));
    Frames(1);
    EXPECT_NEAR(hit->rectTransform().size().x, 30, 1e-3) << "measured from the lowest value shown before the heal";

    // The HUD shows again after a pause: the health already lost is no new hit.
    Frames(30);
    // Hiding and initializing again must take the present 0.85 as the new starting point. Counted
    // from a full bar, the loss so far would show as a marker of 0.15 * 600 = 90, so the old width
    // of 30 proves that no hit was played.
    boss->BeforeHide();
    boss->Initialize();
    Frames(1);
    EXPECT_NEAR(hit->rectTransform().size().x, 30, 1e-3) << "no hit flashes over all the health lost so far";
    EXPECT_FLOAT_EQ(healthBar->fillAmount(), 0.85f);
    // Health drops from 85 to 70, and 0.15 of 600 is 90.
    body.health->DoDamage(Hit(15));
    Frames(1);
    EXPECT_NEAR(hit->rectTransform().size().x, 90, 1e-3) << "the next hit is measured from the bar as shown";
}

}  // namespace HudTests
