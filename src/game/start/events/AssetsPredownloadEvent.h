#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Time.h"
#include "engine/core/Type.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Completion.h"
#include "framework/core/assets/DownloadEvents.h"

namespace Kelvo {

/// The question before a mission whose content is still missing: download what this mission needs, everything
/// the game has left to download, or nothing. Once answered it stands for the chosen download.
class AssetsPredownloadEvent : public Engine::Object, public Tarnwick::Core::IDownloadEvent {
public:
    enum class CloseAction : int32_t { Download = 0, DownloadAll = 1, Close = 2 };

    static void Describe(Engine::Type<AssetsPredownloadEvent>& type) { type.Name("Kelvo::AssetsPredownloadEvent"); }
    AssetsPredownloadEvent(std::string dialogText, int64_t normalSize, int64_t batchSize,
                           std::optional<Engine::CancellationSource> cancellationTokenSource = {})
        : m_DialogText(std::move(dialogText)),
          m_NormalSize(normalSize),
          m_BatchSize(batchSize),
          m_CancellationTokenSource(std::move(cancellationTokenSource)),
          m_StarTime(static_cast<float>(Engine::Time::realtimeSinceStartup())) {}

    /// Bytes of the chosen download; 0 until the player has answered.
    int64_t size() const override { return m_Size; }
    bool canCancelDownload() const override { return m_CanCancelDownload; }
    /// Stops the download that follows the answer.
    void CancelDownload() override {
        if (m_CancellationTokenSource) m_CancellationTokenSource->Cancel();
    }

    const std::string& dialogText() const { return m_DialogText; }
    int64_t normalSize() const { return m_NormalSize; }
    int64_t batchSize() const { return m_BatchSize; }
    const Engine::Completion<CloseAction>& waitForInput() const { return m_WaitForInput; }
    float starTime() const { return m_StarTime; }

    // One answer a question: a second throws `CompletionError`.
    void Download() {
        m_CanCancelDownload = false;
        m_Size = m_NormalSize;
        m_WaitForInput.Complete(CloseAction::Download);
    }
    void DownloadBatch() {
        m_CanCancelDownload = true;
        m_Size = m_BatchSize;
        m_WaitForInput.Complete(CloseAction::DownloadAll);
    }
    void Cancel() {
        m_WaitForInput.Complete(CloseAction::Close);
        Cancelled.Raise();
    }
    void DownloadFinished() { Finished.Raise(); }

    /// Raised once the chosen download has completed.
    Engine::Event<> Finished;
    /// Raised when the player closed the question.
    Engine::Event<> Cancelled;
    /// The caller's name for the download.
    std::string debugName;

private:
    std::string m_DialogText;
    int64_t m_NormalSize;
    int64_t m_BatchSize;
    std::optional<Engine::CancellationSource> m_CancellationTokenSource;
    Engine::Completion<CloseAction> m_WaitForInput;
    int64_t m_Size = 0;
    bool m_CanCancelDownload = false;
    float m_StarTime;
};

}  // namespace Kelvo
