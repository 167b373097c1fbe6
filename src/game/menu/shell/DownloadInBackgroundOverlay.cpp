/*
 * Polls the download queue every frame and draws it in one of three looks: error, waiting for
 * Wi-Fi or progress. Update picks the state, ChangeState switches the looks, and m_ForcedUpdate
 * makes the next frame redraw even if the state is the same. Slide moves the record in or out;
 * m_RecordShown holds the side it rests on and is empty while it moves, so Update starts a slide
 * for a tutorial only from rest. A tap on the error opens a dialog that can retry it.
 */
#include "game/menu/shell/DownloadInBackgroundOverlay.h"

#include <algorithm>

#include "engine/ui/UiTweens.h"
#include "framework/core/assets/AssetsLoader.h"
#include "framework/core/assets/PreDownloadQueue.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "game/menu/dialogs/ConfirmDialog.h"
#include "game/menu/shell/DownloadingOverlay.h"

namespace Kelvo {

KELVO_REGISTER(DownloadInBackgroundOverlay);

using Tarnwick::Core::AssetDownloadError;
using Tarnwick::Core::AssetDownloadErrorType;

namespace {

constexpr float kRecordSlideSeconds = 0.3f;

// A megabyte is 1048576 bytes here, so 1572864 bytes give 1.5. The division runs in double and is
// narrowed only at the end, which keeps large byte counts precise.
float InMegabytes(int64_t bytes) { return static_cast<float>(static_cast<double>(bytes) / 1048576.0); }

}  // namespace

void DownloadInBackgroundOverlay::Construct(
    Engine::Optional<Engine::Ref<Tarnwick::Core::AssetsLoader>> assetsLoader,
    Engine::Optional<Engine::Ref<ConfirmDialog>> confirmDialog,
    Engine::Optional<Engine::Ref<MenuTutorialQuickWin>> quickWinTutorial,
    Engine::Optional<Engine::Ref<MenuTutorialQuickWinHard>> quickWinHardTutorial,
    Engine::Optional<Engine::Ref<MenuTutorialHardMode>> hardModeTutorial,
    Engine::Optional<Engine::Ref<MenuTutorialUnlockFrostHero>> frostTutorial) {
    m_AssetsLoader = std::move(assetsLoader.value);
    m_ConfirmDialog = std::move(confirmDialog.value);
    // Tutorials that were not supplied are dropped here, so MenuTutorialRuns can call every entry
    // without a null check.
    for (Engine::Ref<MenuTutorial> tutorial :
         {quickWinTutorial.value.As<MenuTutorial>(), quickWinHardTutorial.value.As<MenuTutorial>(),
          hardModeTutorial.value.As<MenuTutorial>(), frostTutorial.value.As<MenuTutorial>()})
        if (tutorial) m_MenuTutorials.push_back(std::move(tutorial));
}

std::string DownloadInBackgroundOverlay::ProgressText(int64_t downloaded, int64_t total) {
    using Tarnwick::Core::NumberFormatting;
    return NumberFormatting::Format(InMegabytes(downloaded)) + " / " + NumberFormatting::Format(InMegabytes(total)) +
           " MB";
}

std::string DownloadInBackgroundOverlay::ErrorId(AssetDownloadErrorType type) const {
    // A kind missing from the map gets the general network text.
    const auto found = m_ErrorId.find(type);
    return found == m_ErrorId.end() ? "ID_DownloadErrorNetwork" : found->second;
}

void DownloadInBackgroundOverlay::Show() {
    // The forced update and the byte count of -1, which matches no real count, make the first
    // frame after showing rewrite the look and the text even if the queue has not moved since.
    m_ForcedUpdate = true;
    m_Downloaded = -1;
    GUIOverlay::Show();
    Slide(true);
}

void DownloadInBackgroundOverlay::Hide() {
    GUIOverlay::Hide();
    Slide(false);
}

void DownloadInBackgroundOverlay::FirstInitialize() {
    m_ErrorButton->onClick.Add(this, &DownloadInBackgroundOverlay::OnErrorClicked);
}

void DownloadInBackgroundOverlay::ConnectEvents() {
    // The subscription is handed to disposables(), which is why DisconnectEvents removes only the
    // dialog handler by hand.
    if (m_AssetsLoader && m_AssetsLoader->queue())
        disposables().Add(m_AssetsLoader->queue()->error().Subscribe(
            // A new error only asks for a redraw: the next frame shows it.
            [this](const Engine::Ref<AssetDownloadError>&) { m_ForcedUpdate = true; }));
    m_GuiModule->dialogStateMachine.StateChanged.Add(this, &DownloadInBackgroundOverlay::OnDialogStateChanged);
}

void DownloadInBackgroundOverlay::DisconnectEvents() {
    if (m_GuiModule)
        m_GuiModule->dialogStateMachine.StateChanged.Remove(this, &DownloadInBackgroundOverlay::OnDialogStateChanged);
}

void DownloadInBackgroundOverlay::OnDialogStateChanged() {
    // A dialog opening above the record would hide it: the record moves over it.
    if (!m_GuiModule->isDialogInIdleState()) transform().SetAsLastSibling();
}

void DownloadInBackgroundOverlay::Update() {
    const auto& queue = m_AssetsLoader ? m_AssetsLoader->queue() : Engine::Ref<Tarnwick::Core::PreDownloadQueue>();
    // Without a queue the look stays as it is, but the sliding below still works.
    if (queue) {
        const Engine::Ref<AssetDownloadError> error = queue->error().value();
        // An error outranks the wait for Wi-Fi: the wait is shown only while there is no error.
        if (!error && queue->waitingForWifi()) {
            ChangeState(State::NoWiFi);
        } else if (!error) {
            ChangeState(State::Downloading);
            const int64_t total = queue->totalSize();
            // An unknown or empty total gives 0 instead of a division by zero; 50 of 200 bytes
            // give 0.25.
            const float ratio =
                total > 0 ? static_cast<float>(static_cast<double>(queue->downloadedSize()) / total) : 0.0f;
            // The clamp keeps the bar within its range: 210 of 200 bytes would be 1.05 and is
            // drawn as 1.
            DrawProgress(std::clamp(ratio, 0.0f, 1.0f), queue->downloadedSize(), total);
        } else if (m_CurrentState != State::Error || m_ForcedUpdate) {
            // Reached on entering the error state or when forced, so the text is not localized
            // every frame. As m_CurrentState starts as Error, an error already present in the very
            // first frame is drawn only because Show set the flag.
            ChangeState(State::Error);
            m_Error = error;
            m_ErrorText->SetText(localization->Localize(ErrorId(error->errorType)));
        }
    }
    // Cleared only after drawing, because ChangeState and the error branch both read it.
    m_ForcedUpdate = false;
    // No slide starts while another runs; a tutorial that begins or ends meanwhile is noticed once
    // the record rests.
    if (!m_RecordShown) return;
    const bool tutorial = MenuTutorialRuns();
    if (!*m_RecordShown && !tutorial)
        Slide(true);
    else if (*m_RecordShown && tutorial)
        Slide(false);
}

void DownloadInBackgroundOverlay::ChangeState(State state) {
    if (state == m_CurrentState && !m_ForcedUpdate) return;
    m_CurrentState = state;
    m_ErrorLook->SetActive(state == State::Error);
    m_WaitingForWifiLook->SetActive(state == State::NoWiFi);
    m_DownloadingLook->SetActive(state == State::Downloading);
}

void DownloadInBackgroundOverlay::DrawProgress(float progress, int64_t downloaded, int64_t total) {
    m_Progress->SetValue(progress, false);
    // The queue is read every frame; the text is written only when its bytes move.
    if (downloaded == m_Downloaded) return;
    m_Downloaded = downloaded;
    m_ProgressText->SetText(ProgressText(downloaded, total));
}

void DownloadInBackgroundOverlay::Slide(bool in) {
    KillSlide();
    // Stays empty until the tween completes and stores the side reached.
    m_RecordShown.reset();
    // The callback holds a weak handle, so the tween neither keeps the overlay alive nor touches
    // one that is gone.
    Engine::Weak<DownloadInBackgroundOverlay> self(this);
    m_RecordTween = Engine::UiTweens::AnchoredX(*m_RectTransform, in ? kShownX : kHiddenX, kRecordSlideSeconds)
                        .SetUpdate(true)
                        .OnComplete([self, in] {
                            if (auto overlay = self.Lock()) overlay->m_RecordShown = in;
                        });
}

void DownloadInBackgroundOverlay::KillSlide() {
    if (m_RecordTween.IsActive()) m_RecordTween.Kill();
    m_RecordTween = {};
}

bool DownloadInBackgroundOverlay::MenuTutorialRuns() const {
    // With no tutorials this is false, so the record does not step aside.
    return std::any_of(m_MenuTutorials.begin(), m_MenuTutorials.end(),
                       [](const Engine::Ref<MenuTutorial>& tutorial) { return tutorial->isRunning(); });
}

void DownloadInBackgroundOverlay::OnErrorClicked() {
    if (!m_Error || !m_ConfirmDialog) return;
    // The answer works on this copy, so a retry goes to the error the player was shown even if
    // m_Error has changed since. An error that already has its answer is not retried again.
    const Engine::Ref<AssetDownloadError> error = m_Error;
    auto answer = [error](bool retry) {
        if (retry && !error->waitForInput().IsDone()) error->Retry();
    };
    m_ConfirmDialog->ShowDialog(ConfirmDialog::ConfirmData::CreateTwoButtonsDialog(
        localization->Localize("ID_Error"),
        localization->Localize(DownloadingOverlay::errorDescription(error->errorType)), answer,
        localization->Localize("ID_Retry"), localization->Localize("ID_Hide"), true));
}

void DownloadInBackgroundOverlay::OnDisable() {
    KillSlide();
    GUIOverlay::OnDisable();
}

void DownloadInBackgroundOverlay::OnDestroy() {
    if (m_ErrorButton) m_ErrorButton->onClick.Remove(this, &DownloadInBackgroundOverlay::OnErrorClicked);
    GUIOverlay::OnDestroy();
}

}  // namespace Kelvo
