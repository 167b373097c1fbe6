/*
 * Lays out one spoken line of a battle story and plays its entry, hold and exit. Initialize fills
 * the view from the line's data, Hide makes it invisible, and Animate starts Play, which waits out
 * the line's delay and picks the side or the centre movement. The movements are tweens gathered in
 * m_Tweens, while the delay and the hold count scene time. The waits share m_Data and m_PlayToken:
 * both are checked afterwards, so a stopped or restarted play ends there. m_IsAnimating goes up in
 * Play and comes down once the exit has run.
 */
#include "game/mission/hud/stories/BattleStoryGuiRecord.h"

#include <memory>

#include "engine/core/Time.h"
#include "engine/tasks/Wait.h"
#include "engine/ui/UiTweens.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "game/mission/hud/stories/StoryData.h"
#include "game/model/heroes/Hero.h"

namespace Kelvo {

KELVO_REGISTER(BattleStoryGuiRecord);

namespace {

using Position = StoryComment::Position;

/// The layout of a line whose portrait stands on one side.
struct SideLayout {
    float anchor;
    float portraitX;
    float quoteLeft;
    float quoteRight;
    Engine::HorizontalAlignment nameAlignment;
    float npcX;
};
// The two sides mirror each other: on the left the quote keeps 140 free beside the portrait and 18
// at the far edge, and on the right the two amounts change places and sign.
constexpr SideLayout kLeftSide{0, 2, 140, -18, Engine::HorizontalAlignment::Left, 62};
constexpr SideLayout kRightSide{1, -2, 18, -140, Engine::HorizontalAlignment::Right, -62};

// Both anchors get the same x, so the rect hangs from one vertical line and does not stretch with
// its parent's width; the vertical anchors stay as they were.
void SetAnchorX(Engine::RectTransform& rect, float x, bool pivotToo) {
    rect.SetAnchors({x, rect.anchorMin().y}, {x, rect.anchorMax().y});
    if (pivotToo) rect.SetPivot({x, rect.pivot().y});
}

}  // namespace

void BattleStoryGuiRecord::Construct(
    Engine::Optional<Engine::Ref<Tarnwick::Core::MenuTexturesLoader>> menuTexturesLoader,
    Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
    Engine::Optional<Engine::Ref<Tarnwick::Core::SoundsManager>> soundsManager) {
    m_MenuTexturesLoader = std::move(menuTexturesLoader.value);
    m_Localization = std::move(localization.value);
    m_SoundsManager = std::move(soundsManager.value);
}

void BattleStoryGuiRecord::Initialize(Engine::Ref<StoryData> data) {
    m_Data = std::move(data);
    if (!m_Data) return;
    // A line without a hero belongs to the non-player speaker, so picture and name switch
    // together; without localization the raw id is shown.
    const auto& hero = m_Data->hero();
    if (m_HeroRawImage) m_HeroRawImage->gameObject().SetActive(static_cast<bool>(hero));
    if (m_NpcImage) m_NpcImage->gameObject().SetActive(!hero);
    if (m_HeroName)
        m_HeroName->SetText(hero ? hero->name()
                                 : (m_Localization ? m_Localization->Localize(kNpcNameId) : std::string(kNpcNameId)));
    if (m_HeroQuote) m_HeroQuote->SetText(m_Data->text());
    if (hero && m_HeroRawImage && m_MenuTexturesLoader)
        m_MenuTexturesLoader->SetTexture(hero->textureAsset(), m_LoadedTexture, m_HeroRawImage);

    // A centred line also takes the left layout for its portrait, name and quote; only the place
    // of the whole record differs, in the switch at the end.
    const SideLayout& side = m_Data->position() == Position::Right ? kRightSide : kLeftSide;
    if (m_MaskRectTransform) {
        SetAnchorX(*m_MaskRectTransform, side.anchor, true);
        m_MaskRectTransform->SetAnchoredPosition({side.portraitX, m_MaskRectTransform->anchoredPosition().y});
    }
    if (m_HeroQuote) {
        auto& quote = m_HeroQuote->rectTransform();
        quote.SetOffsetMin({side.quoteLeft, quote.offsetMin().y});
        quote.SetOffsetMax({side.quoteRight, quote.offsetMax().y});
    }
    if (m_HeroName) m_HeroName->SetAlignment(side.nameAlignment, Engine::VerticalAlignment::Middle);
    if (m_NpcImage) {
        auto& npc = m_NpcImage->rectTransform();
        SetAnchorX(npc, side.anchor, false);
        npc.SetAnchoredPosition({side.npcX, npc.anchoredPosition().y});
    }
    if (!m_RectTransform) return;
    switch (m_Data->position()) {
        case Position::Left:
            SetAnchorX(*m_RectTransform, 0, true);
            m_RectTransform->SetAnchoredPosition({40, 150});
            break;
        case Position::Right:
            SetAnchorX(*m_RectTransform, 1, true);
            m_RectTransform->SetAnchoredPosition({-40, 150});
            break;
        default:
            SetAnchorX(*m_RectTransform, 0.5f, true);
            m_RectTransform->SetAnchoredPosition({0, 380});
    }
}

void BattleStoryGuiRecord::SetParent(Engine::RectTransform& parent) {
    transform().SetParent(&parent.transform(), false);
    transform().SetLocalScale({1, 1, 1});
}

void BattleStoryGuiRecord::Hide() {
    if (m_DialogCanvasGroup) m_DialogCanvasGroup->SetAlpha(0);
    if (m_HeroName) m_HeroName->SetAlpha(0);
}

// Follow-up tweens started in callbacks must pass through here too, or KillTweens would miss them.
Engine::Tween BattleStoryGuiRecord::Keep(Engine::Tween tween) { return m_Tweens.Keep(std::move(tween)); }

void BattleStoryGuiRecord::Animate(float dur, int32_t waitFrames) { Play(dur, waitFrames).Forget(); }

Engine::Task<> BattleStoryGuiRecord::WaitGameTime(double seconds) {
    // The end is fixed once as a point in scene time, so a scene clock that stands still holds the
    // wait as well.
    const double until = Engine::Time::sceneTime() + seconds;
    co_await Engine::Wait::Until([until] { return Engine::Time::sceneTime() >= until; });
}

// The answer is true only if the same play is still current after the hold. A killed name tween
// never sets settled, so a changed token is the other way out of the first wait. The flag is
// shared because the tween's callback and this task may each outlive the other.
Engine::Task<bool> BattleStoryGuiRecord::HoldOnceSettled(std::shared_ptr<bool> settled, int token, double seconds) {
    // The hold counts from the moment the name has come to rest; the entry runs in real time, the hold in game time.
    co_await Engine::Wait::Until([this, settled, token] { return *settled || token != m_PlayToken; });
    if (!m_Data || token != m_PlayToken) co_return false;
    co_await WaitGameTime(seconds);
    co_return m_Data&& token == m_PlayToken;
}

Engine::Task<> BattleStoryGuiRecord::Play(float dur, int32_t waitFrames) {
    m_IsAnimating = true;
    const int token = ++m_PlayToken;
    co_await WaitGameTime(m_Data ? m_Data->delay() : 0);
    // Stopped meanwhile, or stopped and played again: this play is over.
    if (!m_Data || token != m_PlayToken) co_return;
    const Position position = m_Data->position();
    if (m_SoundsManager && m_Sound) m_SoundsManager->PlayMenuSoundOnce(m_Sound);
    // A right-hand line starts at x 422, overshoots to -61 and settles at 0; the left-hand one
    // mirrors it.
    if (position == Position::Right)
        co_await SideEntry(422, -61, 0, dur, waitFrames);
    else if (position == Position::Left)
        co_await SideEntry(-422, 61, 0, dur, waitFrames);
    else
        co_await CentreEntry(dur, waitFrames);
}

void BattleStoryGuiRecord::FinishAfter(float seconds) {
    const int token = m_PlayToken;
    Engine::Weak<BattleStoryGuiRecord> self(this);
    Keep(Engine::Tween::DelayedCall(
        seconds,
        [self, token] {
            // Without the token test, a call left from an old play could end the animating state
            // of a newer one.
            if (auto record = self.Lock(); record && record->m_PlayToken == token) record->m_IsAnimating = false;
        },
        this));
}

// Times are multiples of u: with u at 0.05 the bubble takes 0.75 s to reach middleX and 0.35 s to
// come back to endX, and the name rests after (5 + 8 + 13) * 0.05 = 1.3 s.
Engine::Task<> BattleStoryGuiRecord::SideEntry(float startX, float middleX, float endX, float u, int32_t waitFrames) {
    const int token = m_PlayToken;
    if (!m_DialogCanvasGroup || !m_DialogRectTransform || !m_HeroName) {
        // With a part missing nothing will move, so the flag is lowered at once; otherwise a
        // caller polling isAnimating would wait for ever.
        m_IsAnimating = false;
        co_return;
    }
    auto& bubble = *m_DialogRectTransform;
    auto& name = m_HeroName->rectTransform();
    m_DialogCanvasGroup->SetAlpha(1);
    bubble.SetAnchoredPosition({startX, 0});
    m_HeroName->SetAlpha(0);
    name.SetAnchoredPosition({name.anchoredPosition().x, -42});
    Engine::Weak<BattleStoryGuiRecord> self(this);
    // The callback holds only a weak reference and looks the rect up again, so it does nothing if
    // the record or its bubble is gone by then.
    Keep(Engine::UiTweens::AnchoredX(bubble, middleX, 15 * u)).OnComplete([self, endX, u] {
        if (auto record = self.Lock(); record && record->m_DialogRectTransform)
            record->Keep(Engine::UiTweens::AnchoredX(*record->m_DialogRectTransform, endX, 7 * u));
    });
    Keep(Engine::UiTweens::Fade(*m_HeroName, 1, 5 * u).SetDelay(5 * u));
    auto settled = std::make_shared<bool>(false);
    Keep(Engine::UiTweens::AnchoredY(name, -107, 8 * u).SetDelay(5 * u)).OnComplete([self, u, settled] {
        if (auto record = self.Lock(); record && record->m_HeroName)
            record->Keep(Engine::UiTweens::AnchoredY(record->m_HeroName->rectTransform(), -79, 13 * u))
                .OnComplete([settled] { *settled = true; });
    });
    if (!co_await HoldOnceSettled(settled, token, waitFrames * u)) co_return;
    Keep(Engine::UiTweens::AnchoredY(bubble, 38, 8 * u));
    Keep(Engine::UiTweens::Fade(*m_DialogCanvasGroup, 0, 8 * u));
    Keep(Engine::UiTweens::AnchoredY(name, -26, 7 * u).SetDelay(5 * u));
    Keep(Engine::UiTweens::Fade(*m_HeroName, 0, 7 * u).SetDelay(5 * u));
    // The last exit tween ends at 12 units: the name waits 5 and moves for 7, while the bubble is
    // done after 8.
    FinishAfter(12 * u);
}

Engine::Task<> BattleStoryGuiRecord::CentreEntry(float u, int32_t waitFrames) {
    const int token = m_PlayToken;
    if (!m_DialogCanvasGroup || !m_DialogRectTransform || !m_HeroName) {
        m_IsAnimating = false;
        co_return;
    }
    auto& bubble = *m_DialogRectTransform;
    auto& name = m_HeroName->rectTransform();
    m_DialogCanvasGroup->SetAlpha(0);
    bubble.SetAnchoredPosition({bubble.anchoredPosition().x, -176});
    m_HeroName->SetAlpha(0);
    name.SetAnchoredPosition({name.anchoredPosition().x, -155});
    bubble.transform().SetLocalScale({1, 1, 1});
    Engine::Weak<BattleStoryGuiRecord> self(this);
    Keep(Engine::UiTweens::Fade(*m_DialogCanvasGroup, 1, 6 * u));
    Keep(Engine::UiTweens::AnchoredY(bubble, 34, 13 * u)).OnComplete([self, u] {
        if (auto record = self.Lock(); record && record->m_DialogRectTransform)
            record->Keep(Engine::UiTweens::AnchoredY(*record->m_DialogRectTransform, -38, 11 * u));
    });
    Keep(Engine::UiTweens::Fade(*m_HeroName, 1, 4 * u).SetDelay(4 * u));
    auto settled = std::make_shared<bool>(false);
    Keep(Engine::UiTweens::AnchoredY(name, -71, 14 * u).SetDelay(4 * u)).OnComplete([self, u, settled] {
        if (auto record = self.Lock(); record && record->m_HeroName)
            record->Keep(Engine::UiTweens::AnchoredY(record->m_HeroName->rectTransform(), -117, 9 * u))
                .OnComplete([settled] { *settled = true; });
    });
    // The swell starts at 27 units, when the name settles (4 + 14 + 9), and takes 14 + 15 = 29
    // more, so it plays during the hold. With both clocks running alike, a hold under 29 units
    // lets the exit begin before the swell is over.
    Keep(Engine::UiTweens::ScaleTo(bubble.transform(), {1.25f, 1.25f, 1}, 14 * u).SetDelay(27 * u))
        .OnComplete([self, u] {
            if (auto record = self.Lock(); record && record->m_DialogRectTransform)
                record->Keep(Engine::UiTweens::ScaleTo(record->m_DialogRectTransform->transform(), {1, 1, 1}, 15 * u));
        });
    if (!co_await HoldOnceSettled(settled, token, waitFrames * u)) co_return;
    Keep(Engine::UiTweens::AnchoredY(name, -93, 5 * u)).OnComplete([self, u] {
        if (auto record = self.Lock(); record && record->m_HeroName)
            record->Keep(Engine::UiTweens::AnchoredY(record->m_HeroName->rectTransform(), -63, 4 * u));
    });
    Keep(Engine::UiTweens::AnchoredY(bubble, -14, 5 * u)).OnComplete([self, u] {
        if (auto record = self.Lock(); record && record->m_DialogRectTransform)
            record->Keep(Engine::UiTweens::AnchoredY(*record->m_DialogRectTransform, 16, 4 * u));
    });
    Keep(Engine::UiTweens::Fade(*m_DialogCanvasGroup, 0, 9 * u));
    FinishAfter(9 * u);
}

void BattleStoryGuiRecord::KillTweens() { m_Tweens.KillAll(); }

void BattleStoryGuiRecord::StopAnimations() {
    m_Data = {};
    ++m_PlayToken;
    // The tweens die before the resets below, as a live one could overwrite them. The name goes
    // back to -79, the height where a side entry leaves it.
    KillTweens();
    if (m_DialogCanvasGroup) m_DialogCanvasGroup->SetAlpha(1);
    if (m_DialogRectTransform) {
        m_DialogRectTransform->SetAnchoredPosition({1, 1});
        m_DialogRectTransform->transform().SetLocalScale({1, 1, 1});
    }
    if (m_HeroName) {
        m_HeroName->SetAlpha(1);
        auto& name = m_HeroName->rectTransform();
        name.SetAnchoredPosition({name.anchoredPosition().x, -79});
    }
}

void BattleStoryGuiRecord::OnDisable() {
    if (m_HeroRawImage && m_MenuTexturesLoader)
        m_MenuTexturesLoader->SetTexture(std::nullopt, m_LoadedTexture, m_HeroRawImage);
    KillTweens();
}

}  // namespace Kelvo
