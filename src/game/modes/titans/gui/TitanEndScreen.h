#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Curve.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "game/modes/campaign/endscreen/MissionEndScreenBase.h"

namespace Tarnwick::Core {
class GUIMenu;
template <class T>
class GUIReference;
}  // namespace Tarnwick::Core

namespace Kelvo {

class BrokenHeartGuiRecord;
class DialogCache;
class GameReward;
class Hero;
class ScreenCache;
class TitanEndScreenHero;
class TitanRewardDialog;
class TitanScreen;
class TitansScreen;
namespace Alliances {
class TitanData;
class TitansManager;
}  // namespace Alliances

/// After a titan fight: the titan's hearts drop one by one to what it has left, the fight's rewards drop in, and
/// the three heroes show the titan stamina the fight took. From here the player fights again with the same team
/// or goes back to the titan, claiming its reward when it is done.
class TitanEndScreen : public MissionEndScreenBase {
public:
    /// The lit stamina pips of each hero slot.
    std::vector<int32_t> staminaShown() const;
    static void Describe(Engine::Type<TitanEndScreen>& type);
    void Construct(Engine::Optional<Engine::Ref<Alliances::TitansManager>> titansManager,
                   Engine::Optional<Engine::Ref<ScreenCache>> screenCache,
                   Engine::Optional<Engine::Ref<DialogCache>> dialogCache,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu);

    int32_t startHearts() const { return m_StartHearts; }
    int32_t endHearts() const { return m_EndHearts; }
    int32_t contributionHearts() const { return m_ContributionHearts; }
    /// The hearts a titan showed before a fight: what it has left plus what the fight broke, never more than it
    /// had when the fight began.
    static int32_t StartHearts(int32_t actualHearts, int32_t contribution, int32_t statsStartHearts);

private:
    void FirstInitialize() override;
    void Initialize() override;
    void HideForPresentation() override;
    void Present() override;
    void StopPresentation() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnBack() override { OnContinueClicked(); }
    void ConnectEvents() override;
    void DisconnectEvents() override;

    void ShowHeartsCount(int32_t hearts);
    /// The share of the hearts bar that `hearts` fill.
    float HeartsFill(int32_t hearts) const;
    /// The burst of heart `index` broken, over the hearts counter.
    void BreakHeart(int index);
    /// The hearts icon and counter swell and settle back for the heart that breaks after `delay` seconds.
    void SwellHearts(float delay);
    void ReturnBrokenHearts();
    /// The leader's record and the two wingmen's, in the team's order.
    std::array<Engine::Ref<TitanEndScreenHero>, 3> heroRecords() const { return {m_Leader, m_WingMan1, m_WingMan2}; }
    void ShowHeroes();
    void UpdateButtons();
    void OnStatusChanged();
    void OnContinueClicked();
    void OnReplayClicked();
    Engine::Task<> Replay();
    void Claim();

    Engine::Ref<Engine::Text> m_HeartsTitle;
    Engine::Ref<Engine::Image> m_HeartsBar;
    Engine::Ref<Engine::Text> m_HeartsCount;
    Engine::Ref<Engine::RectTransform> m_HeartsIcon;
    Engine::Ref<Engine::RectTransform> m_BrokenHeartsParent;
    Engine::Ref<Engine::Text> m_RarityText;
    Engine::Ref<Engine::Image> m_TitanIcon;
    Engine::Ref<Engine::CanvasGroup> m_HeroesCanvasGroup;
    Engine::Ref<TitanEndScreenHero> m_Leader;
    Engine::Ref<TitanEndScreenHero> m_WingMan1;
    Engine::Ref<TitanEndScreenHero> m_WingMan2;
    Engine::Ref<Engine::Button> m_ReplayButton;
    /// From 0 through the full swell and back: the scale tweens run to 1.5 along it.
    Engine::AnimationCurve m_HeartScaleCurve{{{0, 0}, {0.5f, 1}, {1, 0}}};

    Engine::Ref<Alliances::TitansManager> m_TitansManager;
    Engine::Ref<ScreenCache> m_ScreenCache;
    Engine::Ref<DialogCache> m_DialogCache;
    Engine::Ref<Tarnwick::Core::GUIReference<TitanScreen>> m_TitanScreen;
    Engine::Ref<Tarnwick::Core::GUIReference<TitansScreen>> m_TitansScreen;
    Engine::Ref<Tarnwick::Core::GUIReference<TitanRewardDialog>> m_RewardDialog;

    Engine::Ref<Alliances::TitanData> m_Titan;
    std::vector<Engine::Ref<GameReward>> m_Rewards;
    std::vector<Engine::Ref<BrokenHeartGuiRecord>> m_BrokenHearts;
    int32_t m_StartHearts = 0;
    int32_t m_EndHearts = 0;
    int32_t m_ContributionHearts = 0;
    int32_t m_MaxHearts = 0;
    bool m_Replaying = false;
    bool m_Connected = false;
};

}  // namespace Kelvo
