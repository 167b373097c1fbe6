/*
 * Runs the hero level section against a real nanobot manager and roster, so that a press spends
 * nanobots, raises experience and level, and then animates texts and bars. SetUp builds the widget
 * tree by hand and writes the parts into their fields by name; after that Stock fills the nanobot
 * counts and Show loads the hero and initialises the widget, in that order. Presses are raised on
 * the buttons' onClick and so run the handlers attached there. Counts, experience and level are
 * checked right after a press, the final texts and bars once Frames has let the animation end.
 */
#include "engine/data/JsonSerializer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "game/menu/heroes/upgrade/HeroUpgradeScreenParts.h"
#include "game/model/data/core/NanobotsData.h"
#include "game/model/heroes/HeroesFixture.h"

namespace HeroesTests {

/// The upgrade screen's level section with its nanobot panel and four nanobot records, over the fixture's roster
/// (levels of 400 and 900 experience, three levels in all) and a player at the top level.
class HeroLevelWidgetTest : public HeroesTest {
protected:
    static constexpr float kFrame = 1.f / 60.f;
    void SetUp() override {
        HeroesTest::SetUp();
        // One nanobot1 is worth 30 experience and one nanobot2 150; the counts expected in both
        // tests follow from these amounts. The sheet is written before the nanobot manager is
        // initialised.
        WriteSheet("Nanobots", "id,amount\nnanobot1,30\nnanobot2,150\n");
        player->maxLevel = 3;
        player->level = 3;
        container->Bind(configurations);
        nanobots = sceneObject->AddComponent<NanobotManager>();
        // Qualified because NanobotManager has a Construct of its own with other parameters, which
        // hides the base one. Both are called, the base first.
        nanobots->GameManager::Construct(scene, aggregator);
        nanobots->Construct(container, playerManager);
        // Not awaited. The tests go straight on to Stock, which uses data() with no frame run in
        // between, so the data has to exist by then.
        nanobots->InitAsync().Forget();

        auto object = Child(nullptr, "Level");
        widget = object->AddComponent<HeroLevelAndExperienceGui>();
        auto panelObject = Child(object.get(), "Panel");
        // The section starts with its panel closed. The test of the maximum level never opens it
        // and levels up from the button alone.
        panelObject->SetActive(false);
        panel = panelObject->AddComponent<HeroLevelUpOverlayGui>();
        Set(*panel, "m_CanvasGroup", panelObject->AddComponent<Engine::CanvasGroup>());
        std::vector<Ref<NanobotRecordGui>> records;
        for (const char* name : {"I", "II", "III", "IV"}) {
            auto recordObject = Child(panelObject.get(), name);
            auto record = recordObject->AddComponent<NanobotRecordGui>();
            Set(*record, "m_Button", recordObject->AddComponent<Engine::Button>());
            record->Construct(nanobots, {});
            records.push_back(record);
        }
        Set(*panel, "m_NanobotRecords", records);
        panel->Construct(nanobots, {}, {}, {}, {}, {}, {}, {});

        Set(*widget, "m_HasButton", true);
        levelUp = Child(object.get(), "Button")->AddComponent<Engine::Button>();
        Set(*widget, "m_LevelUpButton", levelUp);
        Set(*widget, "m_HeroLevelUpOverlayGui", panel);
        level = BoundText(*object, "m_HeroLevel");
        // Both bars are kept in one vector, the white one first, so that the test can demand the
        // same fill of them.
        for (const char* field : {"m_ExperienceProgressBarWhite", "m_ExperienceProgressBar"}) {
            auto bar = Child(object.get(), field)->AddComponent<Engine::Image>();
            Set(*widget, field, bar);
            bars.push_back(bar);
        }
        experience = BoundText(*object, "m_ExperienceProgress");
        widget->Construct(nanobots, manager, {}, {}, {localization}, {}, {}, {}, {}, {});
    }
    static Ref<Engine::GameObject> Child(Engine::GameObject* parent, const char* name) {
        auto child = Engine::GameObject::Create(name, parent ? &parent->transform() : nullptr);
        child->AddComponent<Engine::RectTransform>();
        return child;
    }
    // Writes through a pointer cast to F*, with F deduced from the argument, so the value must
    // have exactly the field's type: a bool field needs true, not 1, and a Ref field a Ref of the
    // same class. The name must be one that the type describes, as the lookup's result is
    // dereferenced at once.
    template <class T, class F>
    static void Set(T& holder, std::string_view name, F value) {
        *static_cast<F*>(Engine::TypeOf<T>().FindField(name)->At(&holder)) = std::move(value);
    }
    // Needs the widget to exist already, since the text goes straight into its field.
    Ref<Engine::Text> BoundText(Engine::GameObject& parent, const char* field) {
        auto text = Child(&parent, field)->AddComponent<Engine::Text>();
        Set(*widget, field, text);
        return text;
    }
    // Takes the inner object alone: {"nanobot1":20} is loaded as {"nanoBots":{"nanobot1":20}}.
    void Stock(const std::string& json) {
        nanobots->data()->Load(Engine::JsonSerializer::FromText<Ref<NanoBotsDataRaw>>(R"({"nanoBots":)" + json + "}"));
    }
    // The roster comes first because HeroOf looks the hero up in it. The level in the JSON counts
    // from zero: a stored 1 is shown as "2".
    void Show(const std::string& nolan) {
        LoadRoster(R"({"Nolan":)" + nolan + "}");
        widget->FirstInitialize();
        widget->Initialize(HeroOf("Nolan"));
    }
    /// A record's own button, as the player presses it.
    void UseOne(size_t kind) {
        // The kind is a position counted from zero, so 0 is the record named "I". The list and the
        // button are read back from the fields that SetUp wrote.
        auto records = *static_cast<std::vector<Ref<NanobotRecordGui>>*>(
            Engine::TypeOf<HeroLevelUpOverlayGui>().FindField("m_NanobotRecords")->At(panel.get()));
        auto button = *static_cast<Ref<Engine::Button>*>(
            Engine::TypeOf<NanobotRecordGui>().FindField("m_Button")->At(records[kind].get()));
        button->onClick.Raise();
    }

    Ref<Tarnwick::Core::LocalizationModule> localization = New<Tarnwick::Core::LocalizationModule>();
    Ref<NanobotManager> nanobots;
    Ref<HeroLevelAndExperienceGui> widget;
    Ref<HeroLevelUpOverlayGui> panel;
    Ref<Engine::Button> levelUp;
    Ref<Engine::Text> level, experience;
    std::vector<Ref<Engine::Image>> bars;
};

TEST_F(HeroLevelWidgetTest, AfterASingleNanobotTheLevelUpSpendsByTheNewNeed) {
    Stock(R"({"nanobot1":20})");
    Show(R"({"level":0,"xp":0})");
    // The plan for the first level takes 14 nanobots; one fed by hand leaves a need of 370, which 13 cover.
    panel->Show(HeroOf("Nolan"));
    UseOne(0);
    EXPECT_EQ(HeroOf("Nolan")->experience(), 30);
    EXPECT_EQ(nanobots->data()->GetNanobotCount(Nanobot::Id1), 19);
    // Thirteen nanobots add 390 to the 30 already there. The level takes 400 of these 420, so 20
    // carry over and 19 - 13 = 6 nanobots remain. Spending the first plan of 14 would leave 50
    // experience and 5 nanobots.
    levelUp->onClick.Raise();
    EXPECT_EQ(HeroOf("Nolan")->level(), 2);
    EXPECT_EQ(HeroOf("Nolan")->experience(), 20);
    EXPECT_EQ(nanobots->data()->GetNanobotCount(Nanobot::Id1), 6);
}

// The step from the second level to the third needs 900 experience, exactly six nanobots of 150,
// so 4 of the 10 remain.
TEST_F(HeroLevelWidgetTest, TheLevelUpToTheMaximumLevelStillAnimatesTheLevelAndEndsMaxedOut) {
    Stock(R"({"nanobot2":10})");
    Show(R"({"level":1,"xp":0})");
    EXPECT_EQ(level->text(), "2");
    levelUp->onClick.Raise();
    EXPECT_TRUE(HeroOf("Nolan")->isMaxLevel());
    EXPECT_EQ(nanobots->data()->GetNanobotCount(Nanobot::Id2), 4);
    // The hero is at the maximum already; the widget catches up during these 120 frames of 1/60,
    // which make two seconds.
    Frames(120, kFrame);
    EXPECT_EQ(level->text(), "3");
    // The counters of the five nanobots before the last no longer write over the maximum-level look.
    EXPECT_EQ(experience->text(), localization->Localize("ID_MaxedOut"));
    for (const auto& bar : bars) EXPECT_FLOAT_EQ(bar->fillAmount(), 1);
}

}  // namespace HeroesTests
