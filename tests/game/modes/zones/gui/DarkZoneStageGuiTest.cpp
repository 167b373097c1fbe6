/*
 * Checks a stage card and its cover, both in their resting look and while they animate. The
 * fixture loads a real one-stage ladder and wires a card to bare images. A test completes missions
 * in the data first and then calls Show, since the card takes its look from the data at that
 * point. Animations are scheduled with a duration and a delay, and moved on by running frames.
 * Several of them first put the card back to its earlier look, so the state right after the call
 * differs from the state Show left.
 */
#include "game/modes/zones/gui/DarkZoneStageGui.h"

#include <gtest/gtest.h>

#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/world/WorldFixture.h"
#include "framework/core/pools/GuiPool.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/model/rewards/RewardManagerGui.h"
#include "game/modes/zones/dark-zone/DarkZoneData.h"
#include "game/modes/zones/dark-zone/DarkZoneMission.h"
#include "game/modes/zones/gui/DarkZoneMissionRecord.h"
#include "game/modes/zones/gui/DarkZoneStageKeyRecord.h"
#include "game/modes/zones/gui/DarkZoneStageLockedGui.h"

namespace KelvoTests {
using namespace Kelvo;
using Engine::Ref;

/// A stage card of three mission records and three keys over a one-stage ladder, on frames of 1/30 s.
class DarkZoneStageGuiTest : public Engine::Testing::WorldTest {
protected:
    // Keeps hold of a record's images, which are private in the record itself, so that tests can
    // read their alpha and sprite.
    struct Record {
        Ref<DarkZoneMissionRecord> record;
        Ref<Engine::Image> key, emblem, check, border, pulse;
    };

    void SetUp() override {
        WorldTest::SetUp();
        auto raw = Engine::New<DarkZoneDataRaw>();
        auto stage = Engine::New<DarkZoneStageRaw>();
        stage->leaderWeaponType = "Sniper";
        for (int m = 0; m < 3; ++m) stage->missions.push_back(Engine::New<DarkZoneMissionRaw>());
        raw->stages.push_back(stage);
        auto services = Engine::New<DarkZoneMissionServices>();
        // The data and its services refer to each other: the services get the data here, and Setup
        // hands them to the data before Load builds the stage.
        services->data = data;
        DarkZoneData::Collaborators collaborators;
        collaborators.services = services;
        data->Setup(collaborators);
        data->Load(raw);

        card = Make("Card")->AddComponent<DarkZoneStageGui>();
        std::vector<Ref<DarkZoneMissionRecord>> missions;
        std::vector<Ref<DarkZoneStageKeyRecord>> keys;
        for (int i = 0; i < 3; ++i) {
            records.push_back(MakeRecord());
            missions.push_back(records.back().record);
            auto key = Make("Key")->AddComponent<DarkZoneStageKeyRecord>();
            plates.push_back(Image(*key, "m_ButtonBackground"));
            // The result is dropped because no test reads this image. The call is made to fill the
            // field.
            Image(*key, "m_KeySmall");
            keys.push_back(key);
        }
        Set(*card, "m_Missions", missions);
        Set(*card, "m_Keys", keys);
        inProgress = Part("m_InProgressPart");
        claimPart = Part("m_ClaimPart");
        claimedPart = Part("m_ClaimedPart");
        glow = Image(*card, "m_ClaimButtonAnimationImage");
        Image(*card, "m_FlashImage");
    }

    // V's counterpart F is deduced from the value and the cast is unchecked, so the value must
    // have exactly the field's type, as the vectors of Ref passed for the missions and keys do.
    template <class T, class F>
    static void Set(T& holder, std::string_view name, F value) {
        *static_cast<F*>(Engine::TypeOf<T>().FindField(name)->At(&holder)) = std::move(value);
    }
    // Creates an image on an object of its own and stores it in the holder's field, so hiding one
    // image leaves the others' active flags alone.
    template <class T>
    Ref<Engine::Image> Image(T& holder, std::string_view name) {
        auto image = Make("Image")->AddComponent<Engine::Image>();
        Set(holder, name, image);
        return image;
    }
    // Writes into the card, so the card must exist before the first call.
    Ref<Engine::GameObject> Part(std::string_view name) {
        auto part = Make("Part");
        Set(*card, name, part);
        return part;
    }
    Record MakeRecord() {
        auto object = Make("Mission");
        Record r{object->AddComponent<DarkZoneMissionRecord>(), {}, {}, {}, {}, {}};
        Set(*r.record, "m_Button", object->AddComponent<Engine::Button>());
        r.key = Image(*r.record, "m_Key");
        r.emblem = Image(*r.record, "m_Emblem");
        r.check = Image(*r.record, "m_Check");
        r.border = Image(*r.record, "m_Border");
        r.pulse = Image(*r.record, "m_AnimationBorder");
        return r;
    }
    Ref<DarkZoneMission> Mission(int m) { return data->GetStage(0)->GetMission(m); }
    // Builds the card from the current state of stage 0. Calling it again on the same card is
    // allowed, and one test does so.
    void Show() { card->Initialize(nullptr, data->GetStage(0), {}, {}); }
    static bool Shown(const Ref<Engine::Image>& image) { return image->gameObject().activeSelf(); }

    Ref<DarkZoneData> data = Engine::New<DarkZoneData>();
    Ref<DarkZoneStageGui> card;
    std::vector<Record> records;
    std::vector<Ref<Engine::Image>> plates;
    Ref<Engine::GameObject> inProgress, claimPart, claimedPart;
    Ref<Engine::Image> glow;
};

TEST_F(DarkZoneStageGuiTest, RecordsShowWonOpenAndLockedMissionsAndOnlyTheOpenOnePulses) {
    Mission(0)->SetCompleted();
    Show();
    // The tie holds references, so these three names are the fixture's records and not copies.
    const auto& [won, open, locked] = std::tie(records[0], records[1], records[2]);
    EXPECT_TRUE(Shown(won.check));
    EXPECT_FALSE(Shown(won.key));
    EXPECT_FALSE(Shown(won.emblem)) << "the tick takes the mark's place";
    EXPECT_EQ(won.border->sprite(), "kelvo-menu-mission-3stars");
    EXPECT_FALSE(won.record->isPulsing());
    EXPECT_TRUE(open.record->isPulsing());
    EXPECT_FLOAT_EQ(open.key->alpha(), 1.0f);
    EXPECT_FALSE(locked.record->isPulsing());
    EXPECT_FLOAT_EQ(locked.key->alpha(), 0.3f) << "a locked mission's key is dim";
    EXPECT_FLOAT_EQ(locked.emblem->alpha(), 0.3f);
    EXPECT_FLOAT_EQ(open.emblem->alpha(), 1.0f);
    EXPECT_FLOAT_EQ(locked.border->alpha(), 0.3f);
    // Key plates follow the number of wins: one win shows the first plate and leaves the second
    // hidden.
    EXPECT_TRUE(Shown(plates[0]));
    EXPECT_FALSE(Shown(plates[1]));
    EXPECT_TRUE(inProgress->activeSelf());
    EXPECT_FALSE(claimPart->activeSelf());

    card->BeforeHide();
    EXPECT_FALSE(open.record->isPulsing()) << "a hidden card holds no running tween";
}

TEST_F(DarkZoneStageGuiTest, TheLastKeyFlashesTheRowAndShowsTheClaimOnlyAfterItsFlashBegins) {
    // Completed but not claimed, which is the state in which the card shows its claim part.
    for (int m = 0; m < 3; ++m) Mission(m)->SetCompleted();
    Show();
    EXPECT_TRUE(claimPart->activeSelf());
    EXPECT_TRUE(card->isHighlighting());
    Show();
    EXPECT_TRUE(card->isHighlighting()) << "a second build keeps the one highlight";

    // The screen replays the third win: the card goes back to two keys until the flash.
    const float dur = 1.0f / 60, delay = 0.35f;
    // The mission is given by index, so 2 is the third one, while AnimateKey below takes the key's
    // number, 3.
    const float finish = card->AnimateDarkZoneFinish(2, dur, delay);
    EXPECT_FLOAT_EQ(finish, 20 * dur);
    const float end = card->AnimateKey(3, dur, finish + delay);
    // With these values finish is 20/60 = 0.333 s, key is 0.167 + 0.333 + 0.35 = 0.85 s, and end
    // is 0.033 + 0.85 + 0.05 = 0.933 s.
    const float key = 10 * dur + finish + delay;
    EXPECT_FLOAT_EQ(end, 2 * dur + key + 0.05f);
    EXPECT_FALSE(claimPart->activeSelf());
    EXPECT_TRUE(inProgress->activeSelf());
    EXPECT_FALSE(Shown(plates[2]));
    // 0.883 s times 30 is 26.5, cut to 26 frames or 0.867 s, just short of the flash.
    Frames(static_cast<int>((2 * dur + key) * 30));
    EXPECT_FALSE(claimPart->activeSelf()) << "not before the flash";
    // Four more frames make 30, or 1 s, which is past the end at 0.933 s.
    Frames(4);
    EXPECT_TRUE(claimPart->activeSelf());
    EXPECT_FALSE(inProgress->activeSelf());
    EXPECT_TRUE(Shown(records[2].check)) << "the won mission ends ticked";
    EXPECT_FALSE(Shown(records[2].emblem));
    EXPECT_EQ(records[2].border->sprite(), "kelvo-menu-mission-3stars");

    // A first or second key schedules nothing on the card.
    EXPECT_FLOAT_EQ(card->AnimateKey(1, dur, 0), 10 * dur);
}

TEST_F(DarkZoneStageGuiTest, AnUnlockLightsTheNextMissionAndThenItPulses) {
    Mission(0)->SetCompleted();
    Show();
    card->AnimateDarkZoneUnlock(1, 1.0f / 60, 0.2f);
    // Show had left this mission open and pulsing. The unlock first takes it back to the dim,
    // locked look, so that there is something to light up.
    EXPECT_FALSE(records[1].record->isPulsing());
    EXPECT_FLOAT_EQ(records[1].key->alpha(), 0.3f);
    // 20 frames are 0.667 s, enough for the 0.2 s delay and the lighting that follows it.
    Frames(20);
    EXPECT_TRUE(records[1].record->isPulsing());
    EXPECT_FLOAT_EQ(records[1].border->alpha(), 1.0f);
    EXPECT_FLOAT_EQ(records[1].emblem->alpha(), 1.0f) << "the mark lights with the key";
}

TEST_F(DarkZoneStageGuiTest, ACoverFadesOnlyWhenItChangesAndAHiddenScreenEndsTheFade) {
    auto coverObject = Make("Cover");
    // The cover starts switched off, so the first Initialize(false) asks for the state it already
    // has.
    coverObject->SetActive(false);
    const auto group = coverObject->AddComponent<Engine::CanvasGroup>();
    const auto cover = Make("Owner")->AddComponent<DarkZoneStageLockedGui>();
    Set(*cover, "m_CanvasGroup", group);
    cover->Initialize(false);
    EXPECT_FALSE(cover->isFading()) << "hiding a hidden cover starts nothing";
    cover->Initialize(true);
    EXPECT_TRUE(coverObject->activeSelf());
    EXPECT_TRUE(cover->isFading());
    // 8 frames are 0.267 s, by which time the fade in has finished.
    Frames(8);
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
    EXPECT_TRUE(group->blocksRaycasts()) << "it keeps taps off the card";
    cover->Initialize(true);
    EXPECT_FALSE(cover->isFading());
    cover->Initialize(false);
    EXPECT_TRUE(cover->isFading());
    // No frame runs between starting the fade out and this call, so the cover can be off below
    // only because BeforeHide completes the fade itself.
    cover->BeforeHide();
    EXPECT_FALSE(coverObject->activeSelf()) << "the fade ended at once, and the faded cover is off";
}

}  // namespace KelvoTests
