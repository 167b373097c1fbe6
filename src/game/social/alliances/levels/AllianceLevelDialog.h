#pragma once
#include <functional>
#include <vector>

#include "game/social/alliances/gui/activities/AllianceActivityWindows.h"

namespace Engine {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class GuiPool;
}  // namespace Tarnwick::Core

namespace Kelvo::Alliances {
class AllianceLevel;
class AllianceManager;
}  // namespace Kelvo::Alliances

namespace Kelvo {

class AllianceLevelGuiRecord;
class GameRewardParsing;

/// The player's alliance's level, its experience towards the next, and every level with its rewards, scrolled to
/// the first one the player may claim. Each member claims a reached level's rewards once.
class AllianceLevelDialog : public AllianceActivityDialog {
public:
    static void Describe(Engine::Type<AllianceLevelDialog>& type);
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool,
                   Engine::Optional<Engine::Ref<Alliances::AllianceManager>> alliances,
                   Engine::Optional<Engine::Ref<GameRewardParsing>> rewardParsing);

    /// The row to scroll to: the first reached level with rewards not claimed yet; else the current level's
    /// number, which is the row after it.
    static int ScrollIndex(const std::vector<Engine::Ref<Alliances::AllianceLevel>>& levels, int32_t currentLevel,
                           const std::function<bool(const Alliances::AllianceLevel&)>& isClaimed);

protected:
    void Initialize() override;
    void ConnectEvents() override;
    void DisconnectEvents() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void ShowHeader();
    void ShowRows();
    void ClearRows();
    void ScrollTo(int index);
    void OnLevelClaimed(const Engine::Ref<Alliances::AllianceLevel>& level);
    void Claim(Engine::Ref<Alliances::AllianceLevel> level);

    Engine::Ref<Engine::Text> m_Level;
    Engine::Ref<Engine::Image> m_Progress;
    Engine::Ref<Engine::Text> m_ProgressText;
    Engine::Ref<Engine::RectTransform> m_ScrollContentGrid;
    float m_ItemHeight = 230;

    Engine::Ref<Tarnwick::Core::GuiPool> m_Pool;
    Engine::Ref<Alliances::AllianceManager> m_Alliances;
    Engine::Ref<GameRewardParsing> m_RewardParsing;
    std::vector<Engine::Ref<AllianceLevelGuiRecord>> m_Rows;
    bool m_Connected = false;
};

}  // namespace Kelvo
