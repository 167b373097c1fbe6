/*
 * Declares the view of a single story line and the state one play of it needs. The owner parents
 * it, calls Initialize with a line, then Hide and Animate, and polls isAnimating to learn when the
 * line has gone; StopAnimations ends it early and readies the view for reuse. The view's parts are
 * the fields listed in Describe, while the services come through Construct and may be absent. The
 * private tasks lead from Play into one of the two entries, which also run the hold and the exit.
 */
#pragma once
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/tween/RealTimeTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/assets/MenuTexturesLoader.h"
#include "framework/core/sound/SoundsManager.h"

namespace Tarnwick::Core {
class LocalizationModule;
}

namespace Kelvo {

class StoryData;

/// One line of a battle story on the screen: a portrait or the non-player picture, a name and a quote in a
/// bubble that slides in from its side or pops up in the middle, holds and fades.
class BattleStoryGuiRecord : public Engine::Component {
public:
    static constexpr const char* kNpcNameId = "ID_NPCName";

    static void Describe(Engine::Type<BattleStoryGuiRecord>& type) {
        type.Name("Kelvo::BattleStoryGuiRecord")
            .Base<Engine::Component>()
            .Field("m_RectTransform", &BattleStoryGuiRecord::m_RectTransform)
            .Field("m_DialogCanvasGroup", &BattleStoryGuiRecord::m_DialogCanvasGroup)
            .Field("m_DialogRectTransform", &BattleStoryGuiRecord::m_DialogRectTransform)
            .Field("m_MaskRectTransform", &BattleStoryGuiRecord::m_MaskRectTransform)
            .Field("m_HeroRawImage", &BattleStoryGuiRecord::m_HeroRawImage)
            .Field("m_NpcImage", &BattleStoryGuiRecord::m_NpcImage)
            .Field("m_HeroQuote", &BattleStoryGuiRecord::m_HeroQuote)
            .Field("m_HeroName", &BattleStoryGuiRecord::m_HeroName)
            .Field("m_Sound", &BattleStoryGuiRecord::m_Sound);
    }
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::MenuTexturesLoader>> menuTexturesLoader,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::SoundsManager>> soundsManager);

    // Must come before Animate, since a play without data gives up before its entry. An empty
    // reference clears data() but leaves the shown content alone.
    void Initialize(Engine::Ref<StoryData> data);
    void SetParent(Engine::RectTransform& parent);
    /// Laid out but invisible.
    void Hide();
    // dur is the length of one time unit, not of the whole play, and waitFrames counts such units:
    // 0.05 and 40 give a hold of 2 seconds.
    void Animate(float dur, int32_t waitFrames);
    // Drops the data as well, so Initialize has to run again before the next Animate.
    void StopAnimations();
    bool isAnimating() const { return m_IsAnimating; }
    const Engine::Ref<StoryData>& data() const { return m_Data; }
    const Engine::Ref<Engine::Text>& quote() const { return m_HeroQuote; }
    const Engine::Ref<Engine::Text>& name() const { return m_HeroName; }
    const Engine::Ref<Engine::CanvasGroup>& dialog() const { return m_DialogCanvasGroup; }

protected:
    void OnDisable() override;

private:
    Engine::Task<> Play(float dur, int32_t waitFrames);
    Engine::Task<> SideEntry(float startX, float middleX, float endX, float dur, int32_t waitFrames);
    Engine::Task<> CentreEntry(float dur, int32_t waitFrames);
    // Gives false when the play was stopped or replaced, and the caller must then leave without
    // starting the exit.
    Engine::Task<bool> HoldOnceSettled(std::shared_ptr<bool> settled, int token, double seconds);
    Engine::Task<> WaitGameTime(double seconds);
    void KillTweens();
    Engine::Tween Keep(Engine::Tween tween);
    void FinishAfter(float seconds);

    Engine::Ref<Engine::RectTransform> m_RectTransform;
    Engine::Ref<Engine::CanvasGroup> m_DialogCanvasGroup;
    Engine::Ref<Engine::RectTransform> m_DialogRectTransform;
    Engine::Ref<Engine::RectTransform> m_MaskRectTransform;
    Engine::Ref<Engine::RawImage> m_HeroRawImage;
    Engine::Ref<Engine::Image> m_NpcImage;
    Engine::Ref<Engine::Text> m_HeroQuote;
    Engine::Ref<Engine::Text> m_HeroName;
    Tarnwick::Core::SoundsManager::Sound m_Sound;
    Engine::Ref<Tarnwick::Core::MenuTexturesLoader> m_MenuTexturesLoader;
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Ref<Tarnwick::Core::SoundsManager> m_SoundsManager;
    // Made with the record, so there is an object to pass from the first request on; Initialize
    // and OnDisable both hand it to the loader.
    Engine::Ref<Tarnwick::Core::MenuTexturesLoader::LoadedTexture> m_LoadedTexture =
        Engine::New<Tarnwick::Core::MenuTexturesLoader::LoadedTexture>();
    // Holds the tweens so that stopping or disabling the view can end them together.
    Engine::RealTimeTweens m_Tweens;
    Engine::Ref<StoryData> m_Data;
    // Each play has its own number: a view stopped and shown again in one frame must not let an old wait go on.
    int m_PlayToken = 0;
    bool m_IsAnimating = false;
};

}  // namespace Kelvo
