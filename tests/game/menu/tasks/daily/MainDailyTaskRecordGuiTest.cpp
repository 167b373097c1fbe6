#include "game/menu/tasks/daily/MainDailyTaskRecordGui.h"

#include <gtest/gtest.h>

#include <string>

#include "../TaskCardFixture.h"
#include "engine/data/JsonSerializer.h"
#include "engine/inject/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/assets/AssetsLoader.h"
#include "framework/core/events/EventAggregator.h"
#include "framework/core/startup/Core.h"
#include "framework/core/startup/ModuleManager.h"
#include "framework/gui/module/GUIModule.h"
#include "game/menu/chrome/unlocks/GameModesUnlockManager.h"
#include "game/model/cards/CardInventory.h"
#include "game/model/dailytasks/DailyTask.h"
#include "game/model/dailytasks/DailyTaskServices.h"
#include "game/model/dailytasks/DailyTasks.h"
#include "game/model/dailytasks/DailyTasksFactory.h"
#include "game/model/data/progression/DailyTasksData.h"
#include "game/model/energy/EnergyManager.h"
#include "game/model/heroes/HeroManager.h"
#include "game/model/wallet/Wallet.h"
#include "game/start/ads/AdvertisementManager.h"
#include "game/start/login/PlayerManager.h"

namespace MainDailyTaskRecordGuiTests {

using namespace Kelvo;
using Engine::New;
using Engine::Ref;

class MainDailyTaskRecordGuiTest : public TaskCardTests::TaskCardTest {
protected:
    void SetUp() override {
        TaskCardTest::SetUp();
        auto modules = Engine::GameObject::Create("Modules");
        auto core = modules->AddComponent<Tarnwick::Core::Core>();
        gui = modules->AddComponent<Tarnwick::Core::GUIModule>();
        gui->Construct(core);
        gui->Init(*modules->AddComponent<Tarnwick::Core::ModuleManager>());
        container = New<Engine::Container>();
        container->Bind(New<Tarnwick::Core::EventAggregator>());
        auto parsing = New<GameRewardParsing>();
        parsing->Construct(New<Wallet>(), New<CardInventory>(), New<EnergyManager>());
        container->Bind(parsing);
        container->Bind(New<DailyTasks>());
        container->Bind(New<PlayerManager>());
        container->Bind(New<GameModesUnlockManager>());
        container->Bind(New<AdvertisementManager>());
        data = container->Create<DailyTasksData>(New<DailyTasksFactory>(container));

        holder = Engine::GameObject::Create("MainTask");
        record = holder->AddComponent<DailyTaskRecordGui>();
        main = holder->AddComponent<MainDailyTaskRecordGui>();
        count = Part<Engine::Text>("Count");
        fill = Part<Engine::Image>("Fill");
        tick = Part<Engine::Image>("Tick");
        Put(*record, "m_ProgressText", count);
        Put(*record, "m_ProgressFill", fill);
        Put(*main, "m_Record", record);
        Put(*main, "m_ProgressTick", tick);
        main->Construct({gui}, {}, {}, {});
    }
    void TearDown() override {
        gui->Dispose();
        TaskCardTest::TearDown();
    }
    /// The day's main task, out of 4, at that count.
    Ref<DailyTask> MainAt(int32_t value, bool claimed = false) {
        data->Load(Engine::JsonSerializer::FromText<Ref<DailyTasksDataRaw>>(
            R"({"main":{"type":"main","tx":4,"val":)" + std::to_string(value) + R"(,"claimed":)" +
            (claimed ? "true" : "false") + R"(},"tasks":[]})"));
        return data->mainTask();
    }
    void Show(const Ref<DailyTask>& task) {
        main->Initialize(task, [](Ref<DailyTask>) {});
    }

    Ref<Tarnwick::Core::GUIModule> gui;
    Ref<Engine::Container> container;
    Ref<DailyTasksData> data;
    Ref<Engine::GameObject> holder;
    Ref<DailyTaskRecordGui> record;
    Ref<MainDailyTaskRecordGui> main;
    Ref<Engine::Text> count;
    Ref<Engine::Image> fill;
    Ref<Engine::Image> tick;
};

TEST(MainDailyTaskRecordGuiCount, ClimbsFromTheShownValueAndRoundsHalvesToEven) {
    struct Step {
        int32_t from, to;
        float t;
        int32_t shown;
    };
    for (const Step& step : {Step{0, 1, 0, 0}, Step{0, 1, 0.5f, 0}, Step{0, 3, 0.5f, 2}, Step{1, 2, 0.5f, 1},
                             Step{2, 4, 0.25f, 2}, Step{2, 4, 0.75f, 4}, Step{0, 4, 1, 4}})
        EXPECT_EQ(MainDailyTaskRecordGui::CountAt(step.from, step.to, step.t), step.shown)
            << step.from << " to " << step.to << " at " << step.t;
}

TEST_F(MainDailyTaskRecordGuiTest, ACountThatRoseBehindADialogClimbsOnlyOnceTheDialogHasClosed) {
    Show(MainAt(0));
    EXPECT_NE(count->text().find("0</color> / 4"), std::string::npos) << count->text();
    gui->visibleDialogs.emplace_back();
    Show(MainAt(1));
    EXPECT_TRUE(main->isAnimating());
    RunFrames(60);
    EXPECT_NE(count->text().find("0</color> / 4"), std::string::npos) << "climbed behind the dialog";

    gui->visibleDialogs.clear();
    RunFrames(10);
    EXPECT_TRUE(main->isAnimating()) << "0.6 s climb, not a jump";
    RunFrames(40);
    EXPECT_FALSE(main->isAnimating());
    EXPECT_NE(count->text().find("1</color> / 4"), std::string::npos) << count->text();
    EXPECT_FLOAT_EQ(fill->fillAmount(), 0.25f);

    // With no dialog up the count is drawn at once.
    Show(MainAt(2));
    EXPECT_FALSE(main->isAnimating());
    EXPECT_NE(count->text().find("2</color> / 4"), std::string::npos) << count->text();
}

TEST_F(MainDailyTaskRecordGuiTest, AClaimedMainTaskEmptiesItsBarAndShowsTheTick) {
    Show(MainAt(4));
    EXPECT_FALSE(tick->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(fill->fillAmount(), 1.0f);
    Show(MainAt(4, true));
    EXPECT_TRUE(tick->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(fill->fillAmount(), 0.0f);
    EXPECT_EQ(count->text(), "ID_Completed");
}

}  // namespace MainDailyTaskRecordGuiTests
