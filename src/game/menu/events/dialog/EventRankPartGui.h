#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Engine {
class Button;
class CanvasGroup;
class Image;
class RectTransform;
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

class EventRankRewardsDialog;
class GameReward;
class AllianceEventLeaderBoardClientCache;
class LeaderBoardClientCache;
class RewardSwitcherGui;
namespace RegularEvents {
class EventsManager;
class RegularEvent;
class RegularEventRank;
}  // namespace RegularEvents

/// The rank part of the event dialog: the band the player's place holds now (or "not ranked yet"), a preview of
/// the rewards of that band or of the next better one, and once the event is over the claim of its end rewards.
class EventRankPartGui : public Engine::Component {
public:
    static void Describe(Engine::Type<EventRankPartGui>& type);
    void Construct(Engine::Ref<Tarnwick::Core::LocalizationModule> localization,
                   Engine::Ref<RegularEvents::EventsManager> eventsManager,
                   Engine::Optional<Engine::Ref<LeaderBoardClientCache>> leaderboards,
                   Engine::Optional<Engine::Ref<AllianceEventLeaderBoardClientCache>> allianceLeaderboards,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu);

    void Initialize(Engine::Ref<RegularEvents::RegularEvent> event);
    void InitializeRank();
    int32_t position() const { return m_Position; }
    int64_t count() const { return m_Count; }

private:
    void OnDisable() override;
    void Connect();
    void UpdatePosition();
    void InitializeRankIconAndName(const RegularEvents::RegularEventRank* rank);
    void InitializeRewards(const std::vector<Engine::Ref<GameReward>>& rewards, bool current, float alpha);
    void OnDataUpdated(const std::string& id);
    void OnEventStateChanged();
    void Update() override;
    void OnRewardsClicked();
    void OnClaimClicked();

    Engine::Ref<Engine::Text> m_TypeTitle;
    Engine::Ref<Engine::Image> m_RankIcon;
    Engine::Ref<Engine::Text> m_RankName;
    /// Where the rank's name starts: after the rank's icon, or where the icon would be.
    float m_NameLeftWithIcon = 0;
    float m_NameLeftWithoutIcon = 0;
    Engine::Ref<Engine::Button> m_RewardsButton;
    Engine::Ref<Engine::Image> m_RewardsButtonIcon;
    Engine::Ref<Engine::Button> m_ClaimButton;
    Engine::Ref<Engine::Text> m_RewardsTitle;
    Engine::Ref<Engine::CanvasGroup> m_RewardsGroup;
    Engine::Ref<RewardSwitcherGui> m_RewardSwitcher;

    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Ref<RegularEvents::EventsManager> m_EventsManager;
    Engine::Ref<LeaderBoardClientCache> m_Leaderboards;
    Engine::Ref<AllianceEventLeaderBoardClientCache> m_AllianceLeaderboards;
    Engine::Ref<Tarnwick::Core::GUIModule> m_GuiModule;
    Engine::Ref<Tarnwick::Core::GUIReference<EventRankRewardsDialog>> m_RankRewardsDialog;
    Engine::Ref<RegularEvents::RegularEvent> m_RegularEvent;
    int32_t m_Position = 0;
    int64_t m_Count = 0;
    bool m_ConnectedEvents = false;
    /// An event's state changed: the rank is read again on the next frame.
    bool m_RankOutdated = false;
};

}  // namespace Kelvo
