/*
 * Checks that the leaderboard grid draws rows of the record class it is bound with, although its
 * pool lends two classes. The fixture sets one pool over two row templates and puts one pooled
 * grid under a scroll view. DrawnRows binds the grid, fills it and collects the runtime class of
 * the rows handed to its callback. The test runs it twice on the same grid and clears the rows
 * after each run.
 */
#include "game/modes/arena/gui/ArenaLeaderBoardGrid.h"

#include <gtest/gtest.h>

#include <typeinfo>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "framework/core/pools/GuiPool.h"
#include "framework/core/scenes/Scene.h"
#include "framework/core/scenes/SceneInstaller.h"
#include "framework/gui/scroll/GUIPooledGrid.h"
#include "game/modes/arena/gui/ArenaLeaderBoardPlayerRecordGui.h"
#include "game/modes/arena/gui/HolidayArenaLeaderBoardPlayerRecordGui.h"

namespace Kelvo {
namespace {

/// A menu pool that lends both kinds of leaderboard row, and a grid whose view holds three rows.
class ArenaLeaderBoardGridTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Ref<Engine::Scene> engineScene = Engine::SceneManager::Create("Arena Leaderboard Grid Test");
        Engine::SceneManager::SetActive(*engineScene);
        poolRoot = Engine::GameObject::Create("Scene Root");
        poolRoot->SetActive(false);
        auto scene = poolRoot->AddComponent<Tarnwick::Core::Scene>();
        poolRoot->AddComponent<Tarnwick::Core::SceneInstaller>()->InstallBindings(*engineScene,
                                                                                  *engineScene->container());
        pool = poolRoot->AddComponent<Tarnwick::Core::GuiPool>();
        pool->pools = {
            Engine::New<Tarnwick::Core::BasicGuiPool>(Template<ArenaLeaderBoardPlayerRecordGui>("Row")),
            Engine::New<Tarnwick::Core::BasicGuiPool>(Template<HolidayArenaLeaderBoardPlayerRecordGui>("Holiday Row"))};
        pool->Construct(scene);

        auto view = Engine::GameObject::Create("View", &root->transform());
        view->AddComponent<Engine::RectTransform>()->SetSizeDelta({920, 240});
        auto scroll = view->AddComponent<Engine::ScrollRect>();
        auto content = Engine::GameObject::Create("Content", &view->transform());
        auto contentRect = content->AddComponent<Engine::RectTransform>();
        contentRect->SetSizeDelta({920, 0});
        scroll->SetContent(contentRect);
        grid = content->AddComponent<Tarnwick::Core::GUIPooledGrid>();
        grid->SetScrollView(scroll);
        // Rows of 80 in a view 240 high fit exactly three at a time, as many as DrawnRows fills
        // in. With taller rows or a lower view some records could stay undrawn, and the counts of
        // 3 would fail.
        grid->SetRecordHeight(80);
    }
    template <class TRecord>
    Engine::Ref<Engine::Component> Template(const char* name) {
        templates.push_back(Engine::Ref<Engine::GameObject>(new Engine::GameObject(name)));
        templates.back()->AddComponent<Engine::RectTransform>();
        // The type that AddComponent returns depends on TRecord, so the template keyword is needed
        // for As to be read as a member template.
        return templates.back()->AddComponent<TRecord>().template As<Engine::Component>();
    }
    /// Binds the grid to rows of `TRecord`, fills it with three and gives the classes of the rows drawn.
    template <class TRecord>
    std::vector<const std::type_info*> DrawnRows() {
        std::vector<const std::type_info*> drawn;
        // typeid on a reference gives the class of the object behind it, so a holiday row reports
        // its own class although the parameter is the arena row. The callback writes to a local
        // vector, so rows must be drawn before DrawnRows returns.
        rows.Bind<TRecord>(grid, pool, [&drawn](ArenaLeaderBoardPlayerRecordGui& record, size_t) {
            drawn.push_back(&typeid(record));
            return true;
        });
        rows.InitializeLeaderBoardRecords(3);
        return drawn;
    }

    Engine::Ref<Engine::GameObject> root = Engine::New<Engine::GameObject>("Screen");
    Engine::Ref<Engine::GameObject> poolRoot;
    std::vector<Engine::Ref<Engine::GameObject>> templates;
    Engine::Ref<Tarnwick::Core::GuiPool> pool;
    Engine::Ref<Tarnwick::Core::GUIPooledGrid> grid;
    ArenaLeaderBoardGrid rows;
};

// Each mode's rows come from its own pool: the holiday arena's grid draws holiday rows, the arena's its own.
TEST_F(ArenaLeaderBoardGridTest, RowsAreOfTheRecordClassTheGridIsBoundWith) {
    const auto holiday = DrawnRows<HolidayArenaLeaderBoardPlayerRecordGui>();
    ASSERT_EQ(holiday.size(), 3u);
    // Compares the type_info objects by value, since equal types need not share one address.
    for (const auto* type : holiday) EXPECT_EQ(*type, typeid(HolidayArenaLeaderBoardPlayerRecordGui));
    // Both runs share the grid and the pool, so the holiday rows go before the grid is bound to
    // the other class.
    rows.Clear();
    const auto arena = DrawnRows<ArenaLeaderBoardPlayerRecordGui>();
    ASSERT_EQ(arena.size(), 3u);
    for (const auto* type : arena) EXPECT_EQ(*type, typeid(ArenaLeaderBoardPlayerRecordGui));
    rows.Clear();
}

}  // namespace
}  // namespace Kelvo
