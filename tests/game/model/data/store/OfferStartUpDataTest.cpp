/*
 * Checks which start-up offer is chosen from those running, given a stored queue, a pointer to
 * whose turn it is and a history of showings. Choose returns the offer and fills the record to
 * keep next, and UpdateData puts that record back for the following choice. An offer in its last
 * hour goes before the queue unless the history holds it already.
 */
#include <gtest/gtest.h>

#include "game/model/data/store/OfferStartUpData.h"

namespace Kelvo {
namespace {

using Active = OfferStartUpData::Active;

Engine::Ref<OfferStartUpData> Record(std::vector<std::string> queue, std::string pointer) {
    auto data = Engine::New<OfferStartUpData>();
    OfferStartUpDataRaw raw;
    raw.offerList = std::move(queue);
    raw.pointer = std::move(pointer);
    data->UpdateData(raw);
    return data;
}

TEST(OfferStartUpDataTest, AnOfferAboutToEndComesFirstOnceThenTheQueueTakesTurns) {
    auto data = Record({"B", "A"}, "B");
    OfferStartUpDataRaw next;
    auto chosen = data->Choose({{"A", 1800}, {"B", 172800}}, next);
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->id, "A") << "nearly ending";
    EXPECT_EQ(next.pointer, "B") << "A is last in the list, so the turn wraps";
    ASSERT_EQ(next.history.size(), 1u);
    EXPECT_EQ(next.history[0]->timeTillEnd, 1800);

    // Feeding the record back carries the history over. Without it A, now at 1200 seconds, would
    // come first again.
    data->UpdateData(next);
    chosen = data->Choose({{"A", 1200}, {"B", 170000}}, next);
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->id, "B") << "A was shown as ending already";
    EXPECT_EQ(next.pointer, "A");
}

TEST(OfferStartUpDataTest, ThePointerFallsToTheNextRunningOfferAndNothingRunsGivesAnEmptyRecord) {
    struct Case {
        const char* what;
        std::vector<Active> active;
        std::optional<std::string> chosen;
    };
    // The queue is X, P, Y with the pointer at P, which is not running, so the search goes on to Y
    // and then wraps to X. X at 3601 seconds gets no precedence, and Y keeps its turn.
    const std::vector<Case> cases = {
        {"the one after the pointer", {{"X", 90000}, {"Y", 90000}}, "Y"},
        {"the first when none follows", {{"X", 90000}}, "X"},
        {"an hour left is nearly ending", {{"X", 90000}, {"Y", 3600}}, "Y"},
        {"an hour and a second is not", {{"X", 3601}, {"Y", 90000}}, "Y"},
        {"nothing runs", {}, std::nullopt},
    };
    for (const Case& c : cases) {
        const auto data = Record({"X", "P", "Y"}, "P");
        OfferStartUpDataRaw next;
        const auto chosen = data->Choose(c.active, next);
        EXPECT_EQ(chosen ? std::optional(chosen->id) : std::nullopt, c.chosen) << c.what;
    }
    const auto data = Record({"P"}, "P");
    OfferStartUpDataRaw next;
    data->Choose({}, next);
    EXPECT_TRUE(next.offerList.empty());
    EXPECT_TRUE(next.pointer.empty());
    EXPECT_TRUE(next.history.empty());
}

}  // namespace
}  // namespace Kelvo
