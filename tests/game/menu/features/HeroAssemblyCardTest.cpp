/*
 * Checks how a row of five hero views follows the element gauges of a hero assembly operation. The
 * fixture gives the operation data a loaded clock; the test then loads an operation from JSON,
 * passes its sorted gauges to ShowGauges and reads back which view objects are active.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../start/settings/DeviceRecordsFixture.h"
#include "engine/data/JsonSerializer.h"
#include "engine/scene/GameObject.h"
#include "game/liveops/operations/ElementGauge.h"
#include "game/menu/features/carousel/HeroAssemblyFeatureWidgetRecord.h"
#include "game/menu/features/carousel/HeroAssemblyWidgetHeroGui.h"
#include "game/model/data/core/ServerTime.h"
#include "game/model/data/progression/HeroAssemblyOperationData.h"
#include "game/model/records/core/ServerTimeData.h"

namespace HeroAssemblyCardTests {

using namespace Kelvo;
using Engine::New;
using Engine::Ref;

constexpr int64_t kNow = 1'800'000'000;

class HeroAssemblyCardTest : public StartTests::DeviceRecordsTest {
protected:
    void SetUp() override {
        DeviceRecordsTest::SetUp();
        auto time = New<ServerTimeData>();
        time->timestamp = kNow;
        // The clock gets its time before the data receives it, and the operation loaded later ends
        // 100 past that same timestamp, so it has not ended at load.
        clock->Load(time);
        data->SetServices({configurations, nullptr, nullptr, clock, events, nullptr});
        for (int i = 0; i < 5; ++i)
            views.push_back(
                Engine::GameObject::Create("Hero" + std::to_string(i))->AddComponent<HeroAssemblyWidgetHeroGui>());
    }
    void TearDown() override {
        // The data was given the base fixture's configurations and events, so it is disposed
        // before that fixture is torn down.
        data->Dispose();
        for (const auto& view : views) Engine::DestroyImmediate(view->gameObject());
        DeviceRecordsTest::TearDown();
    }
    // Gives one flag per view in creation order, so position i stands for "Hero" plus i.
    std::vector<bool> Shown() const {
        std::vector<bool> shown;
        for (const auto& view : views) shown.push_back(view->gameObject().activeSelf());
        return shown;
    }

    Ref<ServerTime> clock = New<ServerTime>();
    Ref<HeroAssemblyOperationData> data = New<HeroAssemblyOperationData>();
    std::vector<Ref<HeroAssemblyWidgetHeroGui>> views;
};

TEST_F(HeroAssemblyCardTest, TheViewsBeyondTheOperationsGaugesHideAndComeBackWithMoreGauges) {
    data->Load(Engine::JsonSerializer::FromText<Ref<HeroAssemblyOperationDataRaw>>(
        R"({"end":)" + std::to_string(kNow + 100) +
        R"(,"definitions":{"Toxic":{"h":"Rook","r":1},"Kinetic":{"h":"Rook","r":1}}})"));
    // Two definitions give two gauges, so views 0 and 1 show while 2 to 4 hide.
    ASSERT_EQ(data->guiSortedElementGauges().size(), 2u);
    HeroAssemblyFeatureWidgetRecord::ShowGauges(views, data->guiSortedElementGauges());
    EXPECT_EQ(Shown(), (std::vector<bool>{true, true, false, false, false}));
    // An empty list has to hide views that an earlier call showed, and the call after it proves
    // that the same views can return.
    HeroAssemblyFeatureWidgetRecord::ShowGauges(views, {});
    EXPECT_EQ(Shown(), (std::vector<bool>(5, false))) << "an operation without gauges shows no hero";
    HeroAssemblyFeatureWidgetRecord::ShowGauges(views, data->guiSortedElementGauges());
    EXPECT_EQ(Shown(), (std::vector<bool>{true, true, false, false, false}));
}

}  // namespace HeroAssemblyCardTests
