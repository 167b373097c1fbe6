#pragma once
#include <vector>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include "game/menu/tutorial/menu/MenuTutorialHardMode.h"
#include "game/menu/tutorial/menu/MenuTutorialQuickWin.h"
#include "game/menu/tutorial/menu/MenuTutorialQuickWinHard.h"
#include "game/menu/tutorial/menu/MenuTutorialUnlockFrostHero.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/core/assets/DownloadEvents.h"
#include "framework/gui/windows/GUIOverlay.h"

namespace Tarnwick::Core {
class AssetsLoader;
}

namespace Kelvo {

class ConfirmDialog;

/// The small record at the screen's edge that reports the background download queue: the megabytes done of the
/// total with a bar, a wait for Wi-Fi, or a short error whose button explains it and offers a retry. It stays above
/// the dialogs that open while it is up, steps aside while a menu tutorial runs, and the back key passes it by.
class DownloadInBackgroundOverlay : public Tarnwick::Core::GUIOverlay {
public:
    enum class State : int32_t { Error = 0, NoWiFi = 1, Downloading = 2 };
    static constexpr float kShownX = -20;
    static constexpr float kHiddenX = 282;

    static void Describe(Engine::Type<DownloadInBackgroundOverlay>& type) {
        type.Name("Kelvo::DownloadInBackgroundOverlay")
            .Base<Tarnwick::Core::GUIOverlay>()
            .Field("m_RectTransform", &DownloadInBackgroundOverlay::m_RectTransform)
            .Field("m_ErrorLook", &DownloadInBackgroundOverlay::m_ErrorLook)
            .Field("m_WaitingForWifiLook", &DownloadInBackgroundOverlay::m_WaitingForWifiLook)
            .Field("m_DownloadingLook", &DownloadInBackgroundOverlay::m_DownloadingLook)
            .Field("m_ErrorText", &DownloadInBackgroundOverlay::m_ErrorText)
            .Field("m_ErrorButton", &DownloadInBackgroundOverlay::m_ErrorButton)
            .Field("m_ProgressText", &DownloadInBackgroundOverlay::m_ProgressText)
            .Field("m_Progress", &DownloadInBackgroundOverlay::m_Progress);
    }
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::AssetsLoader>> assetsLoader,
                   Engine::Optional<Engine::Ref<ConfirmDialog>> confirmDialog,
                   Engine::Optional<Engine::Ref<MenuTutorialQuickWin>> quickWinTutorial = {},
                   Engine::Optional<Engine::Ref<MenuTutorialQuickWinHard>> quickWinHardTutorial = {},
                   Engine::Optional<Engine::Ref<MenuTutorialHardMode>> hardModeTutorial = {},
                   Engine::Optional<Engine::Ref<MenuTutorialUnlockFrostHero>> frostTutorial = {});

    bool isIncludedInBackButtonSystem() const override { return false; }
    State currentState() const { return m_CurrentState; }
    /// Whether the record is in view; none while it slides.
    std::optional<bool> recordShown() const { return m_RecordShown; }
    /// "<done> / <total> MB", each in megabytes with at most two decimals.
    static std::string ProgressText(int64_t downloaded, int64_t total);
    /// The record's short text of an error kind.
    std::string ErrorId(Tarnwick::Core::AssetDownloadErrorType type) const;

protected:
    void OnDestroy() override;
    void OnDisable() override;
    void Show() override;
    void Hide() override;
    void FirstInitialize() override;
    void ConnectEvents() override;
    void DisconnectEvents() override;

private:
    void Update() override;
    void ChangeState(State state);
    void DrawProgress(float progress, int64_t downloaded, int64_t total);
    void Slide(bool in);
    void KillSlide();
    void OnErrorClicked();
    void OnDialogStateChanged();
    /// Whether one of the menu tutorials that need the record's corner runs.
    bool MenuTutorialRuns() const;

    Engine::Ref<Engine::RectTransform> m_RectTransform;
    Engine::Ref<Engine::GameObject> m_ErrorLook;
    Engine::Ref<Engine::GameObject> m_WaitingForWifiLook;
    Engine::Ref<Engine::GameObject> m_DownloadingLook;
    Engine::Ref<Engine::Text> m_ErrorText;
    Engine::Ref<Engine::Button> m_ErrorButton;
    Engine::Ref<Engine::Text> m_ProgressText;
    Engine::Ref<Engine::Slider> m_Progress;
    Engine::Ref<Tarnwick::Core::AssetsLoader> m_AssetsLoader;
    /// The menu lessons the record makes way for.
    std::vector<Engine::Ref<MenuTutorial>> m_MenuTutorials;
    Engine::Ref<ConfirmDialog> m_ConfirmDialog;
    State m_CurrentState = State::Error;
    bool m_ForcedUpdate = false;
    Engine::Ref<Tarnwick::Core::AssetDownloadError> m_Error;
    int64_t m_Downloaded = -1;
    Engine::Tween m_RecordTween;
    std::optional<bool> m_RecordShown;
    std::map<Tarnwick::Core::AssetDownloadErrorType, std::string> m_ErrorId = {
        {Tarnwick::Core::AssetDownloadErrorType::Unknown, "ID_DownloadErrorNetwork"},
        {Tarnwick::Core::AssetDownloadErrorType::CanNotReachDestination, "ID_DownloadErrorNetwork"},
        {Tarnwick::Core::AssetDownloadErrorType::TimeOut, "ID_DownloadErrorNetwork"},
        {Tarnwick::Core::AssetDownloadErrorType::NotEnoughDiskSpace, "ID_DownloadErrorDisk"},
    };
};

}  // namespace Kelvo
