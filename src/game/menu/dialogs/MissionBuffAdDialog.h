#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "framework/gui/windows/GUIDialog.h"

namespace Engine {
class Button;
class GameObject;
class Text;
}  // namespace Engine

namespace Kelvo {

class AdvertisementManager;
class ArenaManager;
class ArenaPlayButtonGui;
class IMission;

/// One buff the player can earn for watching an ad: its label and the ad's button with its icon.
class MissionBuffAdButton : public Engine::Component {
public:
    static void Describe(Engine::Type<MissionBuffAdButton>& type);
    void Initialize(const std::string& text);
    const Engine::Ref<Engine::Button>& button() const { return m_WatchAdButton; }

private:
    Engine::Ref<Engine::Text> m_BuffText;
    Engine::Ref<Engine::Button> m_WatchAdButton;
    Engine::Ref<Engine::GameObject> m_WatchAdIcon;
};

/// Offers to play a mission again, plainly or with a buff bought by watching an ad: more weapon damage, more hit
/// points or no reloading. The opener hears the choice as a number: 0 a plain replay, the buff (1 to 3) once the ad
/// has paid out, -1 when the dialog was closed. It hears at most one answer a showing. An arena run's plain replay
/// is the arena's own play button, with the boss or the wave the next run starts from and its entry.
class MissionBuffAdDialog : public Tarnwick::Core::GUIDialog {
public:
    static constexpr int kClosed = -1;
    static constexpr int kReplay = 0;
    static constexpr int kDamage = 1;
    static constexpr int kHealth = 2;
    static constexpr int kNoReload = 3;
    using ClickAction = std::function<void(int)>;

    static void Describe(Engine::Type<MissionBuffAdDialog>& type);
    void Construct(Engine::Optional<Engine::Ref<AdvertisementManager>> advertisementManager,
                   Engine::Optional<Engine::Ref<ArenaManager>> arenaManager);

    void ShowDialog(ClickAction clickAction, Engine::Ref<IMission> mission);

protected:
    void OnDestroy() override;
    void OnDisable() override;
    void OnBack() override { OnCloseClicked(); }
    void FirstInitialize() override;
    void Initialize() override;
    void ConnectEvents() override;
    void DisconnectEvents() override;

private:
    void SetLabels();
    void ShowReplayButton();
    void WatchAdFor(int reward);
    void OnDamageClicked() { WatchAdFor(kDamage); }
    void OnHealthClicked() { WatchAdFor(kHealth); }
    void OnReloadClicked() { WatchAdFor(kNoReload); }
    void OnReplayClicked();
    void OnCloseClicked();
    void OnAdClosed(const std::string& placement, bool rewarded);
    /// Hides the dialog and hands the answer over, once.
    void Answer(int value);

    Engine::Ref<MissionBuffAdButton> m_DamageAdButton;
    Engine::Ref<MissionBuffAdButton> m_HealthAdButton;
    Engine::Ref<MissionBuffAdButton> m_ReloadAdButton;
    Engine::Ref<Engine::Button> m_ReplayButton;
    Engine::Ref<ArenaPlayButtonGui> m_ArenaReplayButtonGui;
    Engine::Ref<Engine::Button> m_CloseButton;

    Engine::Ref<AdvertisementManager> m_AdvertisementManager;
    Engine::Ref<ArenaManager> m_ArenaManager;
    ClickAction m_ClickedAction;
    int m_Reward = kReplay;
    Engine::Ref<IMission> m_Mission;
    bool m_ButtonsConnected = false;
};

}  // namespace Kelvo
