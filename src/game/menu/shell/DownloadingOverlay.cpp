/*
 * Covers the screen during a content download and keeps its bar and byte count current from two
 * sources: progress events, and the assets loader's current queued request, polled in Update. Both
 * end in DrawProgress, and while a request is queued the polled numbers are drawn over those of
 * the events. Queue errors open a two-button dialog whose answer either retries the request or
 * hides the overlay. ShowOverlay stores the download before the GUI module shows the overlay,
 * because Initialize reads it to decide on the cancel button.
 */
#include "game/menu/shell/DownloadingOverlay.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Screen.h"
#include "engine/tasks/Wait.h"
#include "framework/core/assets/AssetsLoader.h"
#include "framework/core/events/EventAggregator.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "game/menu/dialogs/ConfirmDialog.h"
#include "game/menu/presets/KelvoColors.h"
#include "game/menu/shell/LoadingOverlay.h"

namespace Kelvo {

KELVO_REGISTER(DownloadingOverlay);

using Tarnwick::Core::AssetDownloadError;
using Tarnwick::Core::AssetDownloadErrorType;

void DownloadingOverlay::Construct(Engine::Ref<Tarnwick::Core::EventAggregator> eventAggregator,
                                   Engine::Optional<Engine::Ref<ConfirmDialog>> confirmDialog,
                                   Engine::Optional<Engine::Ref<Tarnwick::Core::AssetsLoader>> assetsLoader) {
    m_EventAggregator = std::move(eventAggregator);
    // Both optional references may be empty: without a dialog, queue errors are ignored here, and
    // without a loader the bar moves by events alone.
    m_ConfirmDialog = std::move(confirmDialog.value);
    m_AssetsLoader = std::move(assetsLoader.value);
}

std::string DownloadingOverlay::errorDescription(AssetDownloadErrorType type) {
    switch (type) {
        case AssetDownloadErrorType::CanNotReachDestination:
            return "ID_DownloadError_CanNotReachDestination";
        case AssetDownloadErrorType::TimeOut:
            return "ID_DownloadError_TimeOut";
        case AssetDownloadErrorType::NotEnoughDiskSpace:
            return "ID_DownloadError_NotEnoughDiskSpace";
        case AssetDownloadErrorType::Unknown:
            // Falls out to the shared fallback, which also covers a value outside the listed
            // kinds.
            break;
    }
    return "ID_DownloadError_Unknown";
}

std::string DownloadingOverlay::ProgressText(int64_t downloaded, int64_t total) {
    using Tarnwick::Core::NumberFormatting;
    return "<color=" + KelvoColors::azureString() + ">" + NumberFormatting::FormatMegaBytes(downloaded) +
           "</color> / " + NumberFormatting::FormatMegaBytes(total);
}

void DownloadingOverlay::ShowOverlay(Engine::Ref<Tarnwick::Core::AssetDownloadEvent> download) {
    m_DownloadEvent = std::move(download);
    // OnProgress turns an event's fraction into bytes with this size; a null download counts as 0
    // bytes.
    m_Bytes = m_DownloadEvent ? m_DownloadEvent->size() : 0;
    m_GuiModule->ShowOverlay(Engine::Ref<Tarnwick::Core::GUIOverlay>(this));
    // Clears the bar and count left by an earlier download.
    DrawProgress(0, 0, m_Bytes);
}

void DownloadingOverlay::DrawProgress(float progress, int64_t downloaded, int64_t total) {
    if (m_ProgressSlider) m_ProgressSlider->SetValue(progress, false);
    if (m_ProgressText) m_ProgressText->SetText(ProgressText(downloaded, total));
}

void DownloadingOverlay::Show() {
    GUIOverlay::Show();
    FitBackgroundNextFrame().Forget();
    m_RealTime = Engine::Time::realtimeSinceStartup();
}

void DownloadingOverlay::Hide() {
    GUIOverlay::Hide();
    // Cuts to tenths without rounding up: 12.37 s becomes 123.7, then 123, then 12.3.
    const float seconds = std::trunc(static_cast<float>(Engine::Time::realtimeSinceStartup() - m_RealTime) * 10) / 10;
    Engine::Log::Info("Downloading Overlay Hiding after {}s", seconds);
}

void DownloadingOverlay::FirstInitialize() { m_CancelButton->onClick.Add(this, &DownloadingOverlay::CancelDownload); }

void DownloadingOverlay::Initialize() {
    // Decided afresh for the current download; with none, the button is hidden.
    m_CancelButton->gameObject().SetActive(m_DownloadEvent && m_DownloadEvent->canCancelDownload());
    m_Hints.Begin(m_BottomTitle.get(), *m_BottomText, *localization, m_HintChangeTime);
}

void DownloadingOverlay::ConnectEvents() {
    disposables().Add(m_EventAggregator->Subscribe<Tarnwick::Core::AssetDownloadProgressEvent>(
        this, &DownloadingOverlay::OnProgress));
    if (m_AssetsLoader && m_AssetsLoader->queue())
        disposables().Add(m_AssetsLoader->queue()->error().Subscribe(
            [this](const Engine::Ref<AssetDownloadError>& error) { OnQueueError(error); }));
}

void DownloadingOverlay::OnProgress(const Engine::Ref<Tarnwick::Core::AssetDownloadProgressEvent>& event) {
    const float progress = std::clamp(event->progress(), 0.0f, 1.0f);
    // The byte count is an estimate from the fraction: 0.25 of 40,000,000 gives 10,000,000 done.
    DrawProgress(progress, static_cast<int64_t>(progress * static_cast<float>(m_Bytes)), m_Bytes);
}

void DownloadingOverlay::Update() {
    if (m_AssetsLoader && m_AssetsLoader->queue()) {
        if (const auto& queued = m_AssetsLoader->queue()->actualQueuedRequest) {
            // A total of 0 draws as nothing done rather than as a division by zero.
            const float ratio =
                queued->size > 0 ? static_cast<float>(queued->downloaded()) / static_cast<float>(queued->size) : 0.0f;
            // The clamp holds only the bar: 130 of 120 bytes gives about 1.08, drawn as a full
            // bar, while the text still gets the unclamped 130.
            DrawProgress(std::clamp(ratio, 0.0f, 1.0f), queued->downloaded(), queued->size);
        }
    }
    m_Hints.Tick(*this, *m_BottomText, *localization, m_HintChangeTime, isBusy());
}

void DownloadingOverlay::OnQueueError(const Engine::Ref<AssetDownloadError>& error) {
    if (!error || !m_ConfirmDialog) return;
    // The dialog's answer may come after the overlay is gone, so the callback holds it weakly; the
    // error is held strongly so that Retry still has it.
    Engine::Weak<DownloadingOverlay> self(this);
    // The hide leaves the error unanswered: the queue waits, and the background record can still answer it.
    auto answer = [error, self](bool retry) {
        if (retry) {
            // The same error can be answered elsewhere while the dialog is open, so Retry is
            // called only if it still waits.
            if (!error->waitForInput().IsDone()) error->Retry();
        } else if (auto overlay = self.Lock()) {
            overlay->m_GuiModule->HideOverlay(Engine::Ref<Tarnwick::Core::GUIOverlay>(overlay.get()));
        }
    };
    m_ConfirmDialog->ShowDialog(ConfirmDialog::ConfirmData::CreateTwoButtonsDialog(
        localization->Localize("ID_Error"), localization->Localize(errorDescription(error->errorType)), answer,
        localization->Localize("ID_Retry"), localization->Localize("ID_Hide"), true));
}

void DownloadingOverlay::CancelDownload() {
    if (m_DownloadEvent) m_DownloadEvent->CancelDownload();
    m_GuiModule->HideOverlay(Engine::Ref<Tarnwick::Core::GUIOverlay>(this));
}

Engine::Task<> DownloadingOverlay::FitBackgroundNextFrame() {
    co_await Engine::Wait::NextFrame();
    if (!m_Background) co_return;
    auto rect = gameObject().GetComponent<Engine::RectTransform>();
    // Uses the overlay's own width, or the screen's when it has no RectTransform.
    LoadingOverlay::FitBackground(*m_Background,
                                  rect ? rect->rect().width : static_cast<float>(Engine::Screen::width()));
}

void DownloadingOverlay::OnDestroy() {
    // Undoes the Add of FirstInitialize, with the same object and method.
    if (m_CancelButton) m_CancelButton->onClick.Remove(this, &DownloadingOverlay::CancelDownload);
    GUIOverlay::OnDestroy();
}

}  // namespace Kelvo
