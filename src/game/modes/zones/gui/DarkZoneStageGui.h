#pragma once
#include <functional>
#include <vector>

#include "engine/core/Curve.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Tween.h"
#include "game/menu/tasks/RewardStrip.h"
#include "game/modes/zones/dark-zone/DarkZoneStageBase.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace Tarnwick::Core {
class GUIMenu;
class GUIModule;
class GUIPooledGrid;
class GuiPool;
class LocalizationModule;
template <class T>
class GUIReference;
}  // namespace Tarnwick::Core

namespace Kelvo {

class DarkZoneManager;
class DarkZoneMission;
class DarkZoneMissionRecord;
class DarkZoneRewardDialog;
class DarkZoneRewardLockedDialog;
class DarkZoneStageKeyRecord;
class DialogCache;
class RewardManagerGui;

/// The card of one zone stage: its three missions with their state (locked, open, won), a row of keys lit for the
/// won ones, the stage reward and its claim button once every key is won. A tap on an open mission hands it to
/// the card's owner. The owner plays a win on the card: the mission's finish, its key, the next mission's unlock.
class DarkZoneStageGui : public Engine::Component {
public:
    static void Describe(Engine::Type<DarkZoneStageGui>& type);
    /// The title of a claimed stage's reward dialog: the first claim's bonus tokens are the dark zone's, also on an
    /// abyssal stage.
    static const char* ClaimTitleId(bool abyssal, bool withBonus);
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule = {},
                   Engine::Optional<Engine::Ref<DialogCache>> dialogCache = {},
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu = {},
                   Engine::Optional<Engine::Ref<RewardManagerGui>> rewardManager = {},
                   Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization = {},
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool = {});

    using MissionTapped = std::function<void(const Engine::Ref<DarkZoneMission>&)>;
    void Initialize(Engine::Ref<DarkZoneManager> manager, Engine::Ref<DarkZoneStageBase> stage, MissionTapped onMission,
                    std::function<void()> afterClaimDelegate);
    /// Stops every animation of the card, its keys and its missions.
    void BeforeHide();
    void SetInteractable(bool setActive);
    void SetKeysButton(bool shouldBeActive);

    /// The won mission at this index plays its finish; gives its length.
    float AnimateDarkZoneFinish(int darkZoneMissionFinishIndex, float dur, float delay);
    /// The mission at this index lights up and starts to pulse.
    void AnimateDarkZoneUnlock(int darkZoneMissionUnlockIndex, float dur, float delay);
    /// Key `keyNumber` (from 1) lights; the last one flashes the row and shows the claim. Gives when it has ended.
    float AnimateKey(int keyNumber, float dur, float delay);
    /// A short flash over the key row.
    void AnimateKeyFlash();

    bool isHighlighting() const { return !m_HighlightTweenList.empty(); }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Refresh();
    void SetLook(DarkZoneStageBase::StageState state, bool claimed, int32_t completedKeys);
    void StartHighlight();
    void StopHighlight();
    void StopFlash();
    void OnClaimClicked();
    /// The card turns to its claimed look once the reward dialog has come up over it, and then tells its owner.
    Engine::Task<> ShowClaimedOnceTheRewardIsUp();
    /// The stage's rewards and, on the first claim, the bonus tokens, revealed by the reward dialog, which grants
    /// them; true when the dialog took them.
    bool ShowRewardDialog();
    /// A reward still waiting for keys says how many are missing.
    void OnKeysAreaClicked();
    DarkZoneMissionRecord* Record(int index) const;

    std::vector<Engine::Ref<DarkZoneMissionRecord>> m_Missions;
    std::vector<Engine::Ref<DarkZoneStageKeyRecord>> m_Keys;
    Engine::Ref<Engine::Button> m_KeysAreaButton;
    Engine::Ref<Engine::GameObject> m_InProgressPart;
    Engine::Ref<Engine::GameObject> m_ClaimPart;
    Engine::Ref<Engine::Button> m_ClaimButton;
    Engine::Ref<Engine::Image> m_ClaimButtonAnimationImage;
    Engine::Ref<Engine::GameObject> m_ClaimedPart;
    Engine::Ref<Engine::Image> m_FlashImage;
    Engine::AnimationCurve m_FlashCurve = Engine::AnimationCurve({{0, 0, 0, 0}, {0.3f, 1, 0, 0}, {1, 0, 0, 0}});
    /// The stage reward, a card each; the card prefab is drawn smaller to fit the strip.
    Engine::Ref<Tarnwick::Core::GUIPooledGrid> m_PooledGrid;
    float m_RewardCardScale = 1;
    RewardStrip m_Rewards;

    Engine::Ref<Tarnwick::Core::GUIModule> m_GuiModule;
    Engine::Ref<DialogCache> m_DialogCache;
    Engine::Ref<Tarnwick::Core::GUIReference<DarkZoneRewardLockedDialog>> m_RewardLockedDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<DarkZoneRewardDialog>> m_RewardDialog;
    Engine::Ref<RewardManagerGui> m_RewardManager;
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Ref<Tarnwick::Core::GuiPool> m_Pool;

    Engine::Ref<DarkZoneManager> m_Manager;
    Engine::Ref<DarkZoneStageBase> m_Stage;
    MissionTapped m_OnMission;
    std::function<void()> m_AfterClaimDelegate;
    Engine::Tween m_DelayTween;
    std::vector<Engine::Tween> m_FlashTweenList;
    std::vector<Engine::Tween> m_HighlightTweenList;
    bool m_Connected = false;
};

}  // namespace Kelvo
