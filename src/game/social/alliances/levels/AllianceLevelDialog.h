#pragma once
#include <functional>
#include <vector>

#include "framework/gui/windows/GUIDialog.h"

namespace Engine {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class GUIMenu;
class GuiPool;
template <class T>
class GUIReference;
}  // namespace Tarnwick::Core

namespace Kelvo::Alliances {
class AllianceLevel;
class AllianceManager;
}  // namespace Kelvo::Alliances

namespace Kelvo {

class AllianceLevelGuiRecord;
class GameRewardParsing;
class RewardDialog;
class RewardManagerGui;

/// The player's alliance's level, its experience towards the next, and every level with its rewards, scrolled to
/// the first one the player may claim. Each member claims a reached level's rewards once.
class AllianceLevelDialog : public Tarnwick::Core::GUIDialog {
public:
    static void Describe(Engine::Type<AllianceLevelDialog>& type);
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool,
                   Engine::Optional<Engine::Ref<Alliances::AllianceManager>> alliances,
                   Engine::Optional<Engine::Ref<GameRewardParsing>> rewardParsing,
                   Engine::Optional<Engine::Ref<RewardManagerGui>> rewardManager,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu);

    /// The row to scroll to: the first reached level with rewards not claimed yet; else the current level's
    /// number, which is the row after it.
    static int ScrollIndex(const std::vector<Engine::Ref<Alliances::AllianceLevel>>& levels, int32_t currentLevel,
                           const std::function<bool(const Alliances::AllianceLevel&)>& isClaimed);

protected:
    void FirstInitialize() override;
    void Initialize() override;
    void ConnectEvents() override;
    void DisconnectEvents() override;
    void OnBack() override { OnClose(); }
    void OnDisable() override;
    void OnDestroy() override;

private:
    void ShowHeader();
    void ShowRows();
    void ClearRows();
    void ScrollTo(int index);
    void OnLevelClaimed(const Engine::Ref<Alliances::AllianceLevel>& level);
    void Claim(Engine::Ref<Alliances::AllianceLevel> level);
    void OnClose();

    Engine::Ref<Engine::Text> m_Level;
    Engine::Ref<Engine::Image> m_Progress;
    Engine::Ref<Engine::Text> m_ProgressText;
    Engine::Ref<Engine::RectTransform> m_ScrollContentGrid;
    float m_ItemHeight = 230;
    Engine::Ref<Engine::Button> m_CloseButton;

    Engine::Ref<Tarnwick::Core::GuiPool> m_Pool;
    Engine::Ref<Alliances::AllianceManager> m_Alliances;
    Engine::Ref<GameRewardParsing> m_RewardParsing;
    Engine::Ref<RewardManagerGui> m_RewardManager;
    Engine::Ref<Tarnwick::Core::GUIReference<RewardDialog>> m_RewardDialog;
    std::vector<Engine::Ref<AllianceLevelGuiRecord>> m_Rows;
    bool m_Connected = false;
};

}  // namespace Kelvo
