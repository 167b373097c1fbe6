/*
 * Declares the component that stands for one mission on the map, split between its own layout and
 * the motion it leaves to m_Node. Callers configure it through Initialize and then start the
 * separate animation calls, while the private SetUp methods divide the layout by concern. The
 * mission, its look, the difficulty and the play callback have fields here, so they outlast the
 * call that brings them. The pulse is not tracked here: both pulse getters ask m_Node for it.
 */
#pragma once
#include <functional>
#include <vector>

#include "engine/core/Curve.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "game/modes/campaign/CampaignMissionBase.h"
#include "game/modes/campaign/map/records/MissionNodeAnimation.h"

namespace Engine {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class LocalizationModule;
class SoundEntryBase;
class SoundsManager;
}  // namespace Tarnwick::Core

namespace Kelvo {

class CampaignMission;
class GameModesUnlockManager;
class MissionLook;
class ScaledTextRectTransform;

/// One mission node on a campaign map (online or offline): its state (locked, open, finished, with its stars), the hero
/// or boss it brings, the mode it unlocks, the pulse of the frontier mission, and the animations of a finish and an
/// unlock, which count their durations in frames of `dur` seconds.
class CampaignGuiRecord : public Engine::Component {
public:
    using Difficulty = CampaignMissionBase::Difficulty;
    using PlayCampaign = std::function<void(Engine::Ref<CampaignMissionBase>)>;
    static void Describe(Engine::Type<CampaignGuiRecord>& type);
    // All three services come wrapped in Optional, so each of the references may be empty and
    // needs a test before use.
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::SoundsManager>> soundsManager,
                   Engine::Optional<Engine::Ref<GameModesUnlockManager>> gameModesUnlockManager,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization);

    void Initialize(Engine::Ref<CampaignMissionBase> mission, Engine::Ref<MissionLook> lookDefinition,
                    Difficulty difficulty, PlayCampaign playCampaign, bool isCurrent, bool showUnlocks);
    void AnimateMode(Difficulty difficulty, bool instant, float dur);
    // MissionNodeAnimation::StartFinish reads such a pair of counts as a half-open range: 1 and 3
    // bring in the stars at indexes 1 and 2. There the delay is in plain seconds, while dur is the
    // length of one step.
    void AnimateCampaignFinished(int beforeGameStars, int afterGameStars, float delay, float dur);
    // In MissionNodeAnimation an unlock with a padlock lasts 48 steps after the delay, 28 of
    // shaking and 20 of bursting, which is 0.8 seconds at a dur of 1/60.
    void AnimateUnlockCampaign(float delay, float dur);
    void TutorialStopPulsate();

    const Engine::Ref<MissionLook>& missionLook() const { return m_Look; }
    const Engine::Ref<CampaignMissionBase>& mission() const { return m_Mission; }
    /// The running pulse, or none.
    Engine::Tween synchronizationTween() const { return m_Node.synchronizationTween(); }
    Engine::Ref<Engine::RectTransform> rectTransform;

    // Read by the tests and the screen's checks.
    bool showsLock() const;
    bool showsCheck() const;
    int shownStars() const;
    // Follows the scale tween of the animation border alone; a purple glow that loops without that
    // border does not count as pulsing.
    bool pulsing() const { return m_Node.synchronizationTween().IsActive(); }

private:
    void OnDisable() override;
    void OnDestroy() override;
    void OnClicked();
    void SetSize(bool isBig);
    void SetUpState(bool isLocked, bool isFinished, int stars);
    void SetUpUnlocks(bool isFinished);
    void SetUpMiddleIcon();
    void SetAnimation(bool isCurrent);
    void StopPulse();
    void AnimateCheck(bool isFullStars);
    // The animation keeps the Parts it was last given, so a reference replaced in this record
    // reaches it only through another SetParts.
    MissionNodeAnimation::Parts NodeParts() const;

    Engine::Ref<Engine::Button> m_Button;
    Engine::Ref<Engine::Image> m_Completed;
    Engine::Ref<Engine::RectTransform> m_UnlocksInfoPart;
    Engine::Ref<ScaledTextRectTransform> m_UnlocksInfoText;
    Engine::Ref<Engine::Image> m_SmallGlow;
    Engine::Ref<Engine::Image> m_BigGlow;
    Engine::Ref<Engine::Image> m_PurpleGlow;
    Engine::AnimationCurve m_GlowAlphaCurve = Engine::AnimationCurve::UnitEaseInOut();
    Engine::AnimationCurve m_BorderAlphaCurve = Engine::AnimationCurve::UnitEaseInOut();
    Engine::Ref<Engine::RectTransform> m_ScaleAbleObject;
    Engine::Ref<Engine::Image> m_AnimationBorder;
    Engine::Ref<Engine::Image> m_HardGlow;
    Engine::Ref<Engine::Image> m_Border;
    Engine::Ref<Engine::Image> m_UnlockBorder;
    Engine::Ref<Engine::Image> m_BossIcon;
    Engine::Ref<Engine::Text> m_MissionNumber;
    Engine::Ref<Engine::Image> m_HeroMask;
    Engine::Ref<Engine::Image> m_HeroCutout;
    Engine::Ref<Engine::RectTransform> m_HeroTypeRectTransform;
    Engine::Ref<Engine::Image> m_HeroTypeIcon;
    std::vector<Engine::Ref<Engine::RectTransform>> m_StarParents;
    // Indexed from 0, so a count of n stars covers the indexes 0 to n - 1.
    std::vector<Engine::Ref<Engine::Image>> m_Stars;
    Engine::Ref<Engine::Image> m_Locked;
    Engine::Ref<Tarnwick::Core::SoundEntryBase> m_MissionGlowSound;
    Engine::Ref<Tarnwick::Core::SoundEntryBase> m_FinishedMission;
    Engine::Ref<Tarnwick::Core::SoundEntryBase> m_UnlockedMission;
    Engine::Ref<Tarnwick::Core::SoundEntryBase> m_StarSound;

    Engine::Ref<GameModesUnlockManager> m_GameModesUnlockManager;
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;

    Engine::Ref<CampaignMissionBase> m_Mission;
    Engine::Ref<MissionLook> m_Look;
    Difficulty m_Difficulty = Difficulty::Normal;
    // May be empty, and calling an empty std::function throws, so test it first.
    PlayCampaign m_PlayCampaign;
    bool m_ClickConnected = false;
    bool m_IsInTutorial = false;
    bool m_ShowUnlocks = false;
    // Kept apart from the lists inside m_Node, whose Stop methods do not touch these tweens.
    std::vector<Engine::Tween> m_HardTweenList;
    // Held by value, and its callbacks capture its raw address, so the record must stay at one
    // address while a tween runs.
    MissionNodeAnimation m_Node;
};

}  // namespace Kelvo
