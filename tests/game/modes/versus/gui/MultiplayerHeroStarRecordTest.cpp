/*
 * Builds five stars one at a time, gives each its place in the row and checks that a single call
 * for tier 3 and ascension 1 picks the right sprite, width and glow. No row object stands above
 * the stars, so m_Number is what tells one from the next.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../../../framework/core/FrameworkFixture.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/modes/versus/gui/MultiplayerHeroInfoPart.h"

namespace VersusTests {

using Kelvo::MultiplayerHeroStarRecord;

class MultiplayerHeroStarRecordTest : public FrameworkTests::FrameworkTest {};

// Writes a field by its name through reflection. The cast is unchecked, so T, deduced from the
// argument, must be the field's exact type; that is why the star number is cast from size_t to
// int32_t first.
template <class T>
void SetField(MultiplayerHeroStarRecord& star, const char* name, T value) {
    *static_cast<T*>(Engine::TypeOf<MultiplayerHeroStarRecord>().FindField(name)->At(&star)) = std::move(value);
}

// A hero of tier 3 and ascension 1 on a row of five: the first star ascended with its glow, two gold, two gray.
TEST_F(MultiplayerHeroStarRecordTest, ARowShowsTheTierAndTheAscension) {
    struct Expected {
        const char* sprite;
        bool effect;
        float width;
    };
    const std::vector<Expected> row{{MultiplayerHeroStarRecord::kAscendSprite, true, 26},
                                    {MultiplayerHeroStarRecord::kStarSprite, false, 20},
                                    {MultiplayerHeroStarRecord::kStarSprite, false, 20},
                                    {MultiplayerHeroStarRecord::kGraySprite, false, 20},
                                    {MultiplayerHeroStarRecord::kGraySprite, false, 20}};
    // The table counts from 0 and the stars from 1: row[0] is star 1, within ascension 1, row[2]
    // is star 3, the last within tier 3, and row[3] is star 4, gray.
    for (size_t k = 0; k < row.size(); ++k) {
        SCOPED_TRACE(k + 1);
        auto star = Engine::GameObject::Create("Star")->AddComponent<MultiplayerHeroStarRecord>();
        auto image = Engine::GameObject::Create("Image")->AddComponent<Engine::Image>();
        auto effect = Engine::GameObject::Create("Effect")->AddComponent<Engine::Image>();
        SetField(*star, "m_StarImage", image);
        SetField(*star, "m_EffectImage", effect);
        SetField(*star, "m_Number", static_cast<int32_t>(k + 1));
        // Hidden first, so that the check of activeSelf shows InitializeStar itself turned the
        // star on.
        star->gameObject().SetActive(false);
        star->InitializeStar(3, 1);
        EXPECT_TRUE(star->gameObject().activeSelf());
        EXPECT_EQ(image->sprite(), row[k].sprite);
        EXPECT_EQ(image->rectTransform().sizeDelta().x, row[k].width);
        EXPECT_EQ(effect->gameObject().activeSelf(), row[k].effect);
    }
}

}  // namespace VersusTests
