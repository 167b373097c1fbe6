#pragma once
#include <cstdint>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/core/assets/DownloadEvents.h"
#include "framework/gui/windows/GUIOverlay.h"
#include "game/menu/shell/HintGui.h"

namespace Tarnwick::Core {
class AssetsLoader;
class EventAggregator;
}  // namespace Tarnwick::Core

namespace Kelvo {

class ConfirmDialog;

/// Covers the screen while content the player waits for comes down: a bar, the megabytes done of the total, a
/// cancel button when the download allows one, and the rotating hints. An error of the download queue asks to
/// retry or to hide the cover; the back key does nothing while it is up.
class DownloadingOverlay : public Tarnwick::Core::GUIOverlay {
public:
    static void Describe(Engine::Type<DownloadingOverlay>& type) {
        type.Name("Kelvo::DownloadingOverlay")
            .Base<Tarnwick::Core::GUIOverlay>()
            .Field("m_Background", &DownloadingOverlay::m_Background)
            .Field("m_ProgressSlider", &DownloadingOverlay::m_ProgressSlider)
            .Field("m_ProgressText", &DownloadingOverlay::m_ProgressText)
            .Field("m_CancelButton", &DownloadingOverlay::m_CancelButton)
            .Field("m_BottomTitle", &DownloadingOverlay::m_BottomTitle)
            .Field("m_BottomText", &DownloadingOverlay::m_BottomText)
            .Field("m_HintChangeTime", &DownloadingOverlay::m_HintChangeTime);
    }
    void Construct(Engine::Ref<Tarnwick::Core::EventAggregator> eventAggregator,
                   Engine::Optional<Engine::Ref<ConfirmDialog>> confirmDialog = {},
                   Engine::Optional<Engine::Ref<Tarnwick::Core::AssetsLoader>> assetsLoader = {});

    /// Shows the download with nothing of its size done yet.
    void ShowOverlay(Engine::Ref<Tarnwick::Core::AssetDownloadEvent> download);
    /// The long text id of an error kind, for the dialogs that explain it.
    static std::string errorDescription(Tarnwick::Core::AssetDownloadErrorType type);
    /// "<done> / <total>" in megabytes, the done part in azure.
    static std::string ProgressText(int64_t downloaded, int64_t total);

protected:
    void Show() override;
    void Hide() override;
    void FirstInitialize() override;
    void Initialize() override;
    void ConnectEvents() override;
    void Update() override;
    void OnDestroy() override;

private:
    void DrawProgress(float progress, int64_t downloaded, int64_t total);
    void OnProgress(const Engine::Ref<Tarnwick::Core::AssetDownloadProgressEvent>& event);
    void OnQueueError(const Engine::Ref<Tarnwick::Core::AssetDownloadError>& error);
    void CancelDownload();
    Engine::Task<> FitBackgroundNextFrame();

    Engine::Ref<Engine::RectTransform> m_Background;
    Engine::Ref<Engine::Slider> m_ProgressSlider;
    Engine::Ref<Engine::Text> m_ProgressText;
    Engine::Ref<Engine::Button> m_CancelButton;
    Engine::Ref<Engine::Text> m_BottomTitle;
    Engine::Ref<Engine::Text> m_BottomText;
    float m_HintChangeTime = 5;
    double m_RealTime = 0;
    HintRotation m_Hints;
    int64_t m_Bytes = 0;
    Engine::Ref<Tarnwick::Core::AssetDownloadEvent> m_DownloadEvent;
    Engine::Ref<Tarnwick::Core::EventAggregator> m_EventAggregator;
    Engine::Ref<ConfirmDialog> m_ConfirmDialog;
    Engine::Ref<Tarnwick::Core::AssetsLoader> m_AssetsLoader;
};

}  // namespace Kelvo
