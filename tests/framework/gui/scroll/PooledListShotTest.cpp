/*
 * Draws two pooled lists into one PNG and checks that scrolling far down creates few objects. Each
 * grid gets an item count, a callback that supplies the object for an index and one that takes an
 * object back. Returned objects wait in a stash per list, and Rent empties that stash before it
 * instantiates the prefab. The test fills both lists, jumps the board to its middle, runs two
 * frames, checks which rows exist and then writes the picture.
 */
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneFile.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRenderFixture.h"
#include "framework/gui/scroll/GUIPooledGrid.h"

namespace Engine {
using Tarnwick::Core::GUIPooledGrid;

/// Two pooled lists from the widget prefabs, a leaderboard of 1,000 rows and a grid of reward slots, drawn for
/// people to look at; the rows come from a small pool and only those in view exist.
class PooledListShotTest : public UiRenderTest {
protected:
    void TearDown() override {
        SceneFile::ForgetPrefabs();
        UiRenderTest::TearDown();
    }
    Ref<GUIPooledGrid> List(float y) {
        Ref<GameObject> prefab = SceneFile::Prefab("prefabs/gui/widgets/pooled_list");
        // The load can fail without logging an error, so the message reads the front of the list
        // only when there is one.
        EXPECT_TRUE(prefab) << (errors.empty() ? "" : errors.front());
        Ref<GameObject> list = Instantiate(*prefab, &canvasObject->transform());
        list->GetComponent<RectTransform>()->SetAnchoredPosition({0, y});
        return list->GetComponentInChildren<GUIPooledGrid>();
    }
    Ref<GameObject> Rent(const char* prefab, std::vector<Ref<GameObject>>& stash) {
        // A reused object still shows the texts and sprite of its last index, so both callers set
        // each of those again after renting.
        if (!stash.empty()) {
            Ref<GameObject> row = stash.back();
            stash.pop_back();
            return row;
        }
        // Counts instantiations only, for both lists together; reuse leaves it alone.
        ++made;
        return Instantiate(*SceneFile::Prefab(prefab), nullptr);
    }
    static void SetText(GameObject& row, const char* path, const std::string& text) {
        // Only direct children are compared, by their whole name. A name that matches none changes
        // nothing and reports nothing.
        for (size_t i = 0; i < row.transform().childCount(); ++i)
            if (GameObject& child = row.transform().GetChild(i).gameObject(); child.name() == path)
                child.GetComponent<Text>()->SetText(text);
    }
    int made = 0;
};

TEST_F(PooledListShotTest, LeaderboardAndRewardGrid) {
    static const char* const names[] = {"Kara Blade", "Old Mercer", "Vex", "Dr. Ilse Varga", "Tomas", "Juno Reyes"};
    std::vector<Ref<GameObject>> rows, slots;
    Ref<GUIPooledGrid> board = List(450);
    board->Initialize(
        1000,
        [&](int i) {
            Ref<GameObject> row = Rent("prefabs/gui/widgets/pooled_row", rows);
            // Index 481 shows rank 482, the name at 481 % 6 = 1, "Old Mercer", and the score
            // 250000 - 83213 = 166787. The last row still scores above zero: 250000 - 999 * 173 =
            // 77173.
            SetText(*row, "Rank", std::to_string(i + 1));
            SetText(*row, "Name", names[i % 6]);
            SetText(*row, "Score", std::to_string(250000 - i * 173));
            return row;
        },
        [&](const Ref<GameObject>& row) { rows.push_back(row); });
    Ref<GUIPooledGrid> rewards = List(-450);
    rewards->SetMaxGroupedItems(4);
    rewards->SetRecordHeight(200);
    static const char* const rims[] = {"slot_common", "slot_rare", "slot_epic", "slot_legendary"};
    rewards->Initialize(
        400,
        [&](int i) {
            Ref<GameObject> slot = Rent("prefabs/ui/slot", slots);
            // Slot 5 gets rim 5 % 4 = 1, "slot_rare", and the amount 300.
            slot->GetComponent<Image>()->SetSprite(rims[i % 4]);
            SetText(*slot, "Amount", std::to_string((i + 1) * 50));
            return slot;
        },
        [&](const Ref<GameObject>& slot) { slots.push_back(slot); });
    // Scroll the board into its middle: rows 480 and on.
    board->rectTransform().SetAnchoredPosition(board->rectTransform().anchoredPosition() + Vector2(0, 48000));
    // The jump of 48000 for 480 rows means 100 units a row, and it is added to the position the
    // board already had.
    board->ForceChangePosition();
    Frames(2);
    const size_t liveRows = board->GetActiveRecords<RectTransform>().size();
    EXPECT_LE(liveRows, 9u);
    // Row 0 has scrolled out of view, so its index has no object.
    EXPECT_EQ(board->GetItemOnIndex(0), nullptr);
    EXPECT_TRUE(board->GetItemOnIndex(481));
    Draw().WritePng((ShotsFolder() / "gui-pooled-lists.png").string());
    // The lists hold 1,400 items between them, so a total this small is only possible if objects
    // exist for the visible part alone.
    EXPECT_LE(made, 40);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace Engine
