#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Completion.h"

namespace Tarnwick::Core {

/// The options of one download request. The caller may keep it to cancel the request; the loader turns
/// `askUser` off in it when the download is small enough to start unasked.
class DownloadArgs : public Engine::Object {
public:
    const Engine::CancellationSource& cancellationToken() const { return m_CancellationToken; }
    void SetCancellationToken(Engine::CancellationSource source) { m_CancellationToken = std::move(source); }

    bool askUser = true;
    bool canCancelOnError = true;
    bool canCancelInProgress = false;
    std::string debugName;
    std::string dialogText;
    std::string additionalText;
    /// Publishes nothing and skips the free-space refusal.
    bool backgroundDownload = false;
    bool disablePowerSaveMode = true;

private:
    Engine::CancellationSource m_CancellationToken;
};

/// What a progress display needs of a running download.
class IDownloadEvent {
public:
    virtual ~IDownloadEvent() = default;
    virtual int64_t size() const = 0;
    virtual bool canCancelDownload() const = 0;
    virtual void CancelDownload() = 0;
};

/// The question and progress handle of one foreground download: the listener answers `Ok` or `Cancel` once.
class AssetDownloadEvent : public Engine::Object, public IDownloadEvent {
public:
    AssetDownloadEvent(int64_t size, Engine::Ref<DownloadArgs> args);

    int64_t size() const override { return m_Size; }
    bool canCancelDownload() const override { return m_DownloadArguments->canCancelInProgress; }
    void CancelDownload() override;

    const Engine::Ref<DownloadArgs>& downloadArguments() const { return m_DownloadArguments; }
    const Engine::Completion<bool>& waitForInput() const { return m_WaitForInput; }
    float starTime() const { return m_StarTime; }
    const std::string& debugName() const { return m_DownloadArguments->debugName; }
    const std::string& dialogTextId() const { return m_DownloadArguments->dialogText; }
    const std::string& dialogTextAdditional() const { return m_DownloadArguments->additionalText; }
    bool askUser() const { return m_DownloadArguments->askUser; }

    /// Throws `CompletionError` when already answered.
    void Ok() { m_WaitForInput.Complete(true); }
    void Cancel() { m_WaitForInput.Complete(false); }
    void DownloadFinished() { Finished.Raise(); }

    /// Raised once the content is on the device.
    Engine::Event<> Finished;

private:
    Engine::Ref<DownloadArgs> m_DownloadArguments;
    Engine::Completion<bool> m_WaitForInput;
    int64_t m_Size;
    float m_StarTime;
};

/// A foreground request served by the background queue: cancelling only ends the caller's wait, so it can
/// always be offered.
class AssetDownloadEventQueued : public AssetDownloadEvent {
public:
    using AssetDownloadEvent::AssetDownloadEvent;
    bool canCancelDownload() const override { return true; }
};

/// The fraction done of a foreground download, published once a frame.
class AssetDownloadProgressEvent : public Engine::Object {
public:
    AssetDownloadProgressEvent(float progress, Engine::CancellationSource source)
        : cancellationTokenSource(std::move(source)), m_Progress(progress) {}
    float progress() const { return m_Progress; }

    Engine::CancellationSource cancellationTokenSource;

private:
    float m_Progress;
};

enum class AssetDownloadErrorType : int32_t {
    Unknown = 0,
    CanNotReachDestination = 1,
    TimeOut = 2,
    NotEnoughDiskSpace = 3
};
/// The kind's name, which listeners turn into a translation id.
const char* NameOf(AssetDownloadErrorType type);

/// Why a download cannot go on, and the player's answer: true to retry, false to cancel.
class AssetDownloadError : public Engine::Object {
public:
    /// Classifies the failure message: an unreachable host, or a time-out or abort (which wins).
    AssetDownloadError(std::string error, bool canRetry, bool canCancel);
    AssetDownloadError(AssetDownloadErrorType error, bool canRetry, bool canCancel)
        : errorType(error), m_CanRetry(canRetry), m_CanCancel(canCancel) {}

    const std::string& error() const { return m_Error; }
    const Engine::Completion<bool>& waitForInput() const { return m_WaitForInput; }
    bool canRetry() const { return m_CanRetry; }
    bool canCancel() const { return m_CanCancel; }
    /// Throws `CompletionError` when already answered.
    void Retry() { m_WaitForInput.Complete(true); }
    void Cancel() { m_WaitForInput.Complete(false); }

    AssetDownloadErrorType errorType = AssetDownloadErrorType::Unknown;

private:
    void ParseError();

    std::string m_Error;
    Engine::Completion<bool> m_WaitForInput;
    bool m_CanRetry;
    bool m_CanCancel;
};

}  // namespace Tarnwick::Core
