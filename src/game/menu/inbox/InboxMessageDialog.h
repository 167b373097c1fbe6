#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "framework/gui/windows/GUIDialog.h"

namespace Engine {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class LayoutElement;
class ScrollRect;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class GUIPooledGrid;
class GuiPool;
}  // namespace Tarnwick::Core

namespace Kelvo {

class ClientMessage;
class DialogCache;
class GameReward;
class InboxGuiManager;
class InboxManager;

/// One inbox message: its icon, title, sender, long text and the time left, and when it carries rewards their tiles
/// with the claim button. The claim goes to the server through the inbox; the reward dialog grants on the device.
class InboxMessageDialog : public Tarnwick::Core::GUIDialog {
public:
    static void Describe(Engine::Type<InboxMessageDialog>& type);
    void Construct(Engine::Ref<DialogCache> dialogCache, Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool,
                   Engine::Ref<InboxManager> inboxManager, Engine::Ref<InboxGuiManager> inboxGuiManager);

    /// Days of the countdown: a message that lasts longer shows no expiry.
    static constexpr int64_t kLongestCountdown = 86400000;
    /// The heights the long text's panel leaves to the rest: the screen's margin, the title, sender and expiry,
    /// and the rewards with their claim button, or the space that stands for them.
    static constexpr float kScreenMargin = 60.f;
    static constexpr float kFixedParts = 196.f;
    static constexpr float kRewardsPart = 832.f;
    static constexpr float kNoRewards = 102.f;
    static constexpr float kTextPadding = 48.f;
    static constexpr float kShortestText = 180.f;

protected:
    void FirstInitialize() override;
    void Initialize() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Engine::Task<> LayOut(bool hasRewards);
    void FillRewards();
    void WriteCountdown(bool force);
    /// The dialog machine rests and no other dialog lies over this one.
    bool isOnTop() const;
    void OpenTappedLink();
    void OnClaim();
    void OnClose();
    Engine::Ref<Engine::GameObject> RentTile(int index);
    void ReleaseTile(const Engine::Ref<Engine::GameObject>& item);

    Engine::Ref<Engine::Text> m_TitleText;
    Engine::Ref<Engine::Text> m_SourceText;
    Engine::Ref<Engine::Image> m_MessageIcon;
    Engine::Ref<Engine::Text> m_ContentText;
    Engine::Ref<Engine::LayoutElement> m_MessageLayout;
    Engine::Ref<Engine::ScrollRect> m_MessageScroll;
    Engine::Ref<Engine::GameObject> m_RewardsPart;
    Engine::Ref<Engine::CanvasGroup> m_RewardCanvasGroup;
    Engine::Ref<Engine::Text> m_RewardTitle;
    Engine::Ref<Tarnwick::Core::GUIPooledGrid> m_RewardPooledGrid;
    Engine::Ref<Engine::Button> m_ClaimButton;
    Engine::Ref<Engine::GameObject> m_ClaimButtonBackground;
    Engine::Ref<Engine::Text> m_ClaimButtonTitle;
    Engine::Ref<Engine::Text> m_ExpiresInText;
    Engine::Ref<Engine::Button> m_CloseButton;

    Engine::Ref<DialogCache> m_DialogCache;
    Engine::Ref<Tarnwick::Core::GuiPool> m_Pool;
    Engine::Ref<InboxManager> m_InboxManager;
    Engine::Ref<InboxGuiManager> m_InboxGuiManager;
    Engine::Ref<ClientMessage> m_Message;
    std::vector<Engine::Ref<GameReward>> m_Rewards;
    int32_t m_ShownExpireTime = -1;
    bool m_UpdatingExpireTime = false;
};

}  // namespace Kelvo
