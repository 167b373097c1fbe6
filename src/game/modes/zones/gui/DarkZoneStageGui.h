#pragma once
#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace Tarnwick::Core {
class GUIMenu;
class GUIModule;
class LocalizationModule;
template <class T>
class GUIReference;
}  // namespace Tarnwick::Core

namespace Kelvo {

class DarkZoneManager;
class DarkZoneRewardDialog;
class DarkZoneRewardLockedDialog;
class RewardManagerGui;
class DialogCache;
class DarkZoneMission;
class DarkZoneStageBase;
class NewDarkZoneOpenedEvent;

/// The card of one dark-zone stage: its three missions with their state (locked, open, won) and a key for each
/// won one, the stage reward and its claim button once every key is won. A tap on an open mission hands it to the
/// card's owner.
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
                   Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization = {});

    using MissionTapped = std::function<void(const Engine::Ref<DarkZoneMission>&)>;
    void Initialize(Engine::Ref<DarkZoneManager> manager, Engine::Ref<DarkZoneStageBase> stage, MissionTapped onMission,
                    std::function<void()> onClaimed);
    /// The key of a mission just won pops in and the mission it opened pulses; gives when that has ended.
    float AnimateOpened(const NewDarkZoneOpenedEvent& opened);
    void FinishAnimations();

private:
    void OnEnable() override;
    void OnDisable() override;
    void Refresh();
    void ShowMission(size_t index);
    void OnMission(size_t index);
    void OnMission0() { OnMission(0); }
    void OnMission1() { OnMission(1); }
    void OnMission2() { OnMission(2); }
    void OnClaimClicked();
    /// The stage's rewards and, on the first claim, the bonus tokens, revealed by the reward dialog, which grants
    /// them; true when the dialog took them.
    bool ShowRewardDialog();
    /// A reward still waiting for keys says how many are missing.
    void OnKeysAreaClicked();
    /// The record of the stage's mission, or none when the mission is of another stage.
    Engine::Button* RecordOf(const Engine::Ref<DarkZoneMission>& mission) const;

    std::vector<Engine::Ref<Engine::Button>> m_MissionButtons;
    std::vector<Engine::Ref<Engine::Text>> m_MissionNames;
    std::vector<Engine::Ref<Engine::Text>> m_MissionStates;
    std::vector<Engine::Ref<Engine::Image>> m_Keys;
    Engine::Ref<Engine::Button> m_KeysAreaButton;
    Engine::Ref<Tarnwick::Core::GUIModule> m_GuiModule;
    Engine::Ref<DialogCache> m_DialogCache;
    Engine::Ref<Tarnwick::Core::GUIReference<DarkZoneRewardLockedDialog>> m_RewardLockedDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<DarkZoneRewardDialog>> m_RewardDialog;
    Engine::Ref<RewardManagerGui> m_RewardManager;
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Ref<Engine::Text> m_RewardText;
    Engine::Ref<Engine::Button> m_ClaimButton;
    Engine::Ref<Engine::Text> m_ClaimedText;

    Engine::Ref<DarkZoneManager> m_Manager;
    Engine::Ref<DarkZoneStageBase> m_Stage;
    MissionTapped m_OnMission;
    std::function<void()> m_OnClaimed;
    std::vector<Engine::Tween> m_TweenList;
    bool m_Connected = false;
};

}  // namespace Kelvo
