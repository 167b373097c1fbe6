#include "framework/core/assets/DownloadEvents.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace Tarnwick::Core {

AssetDownloadEvent::AssetDownloadEvent(int64_t size, Engine::Ref<DownloadArgs> args)
    : m_DownloadArguments(std::move(args)),
      m_Size(size),
      m_StarTime(static_cast<float>(Engine::Time::realtimeSinceStartup())) {}

void AssetDownloadEvent::CancelDownload() {
    Engine::CancellationSource source = m_DownloadArguments->cancellationToken();
    source.Cancel();
}

const char* NameOf(AssetDownloadErrorType type) {
    switch (type) {
        case AssetDownloadErrorType::CanNotReachDestination:
            return "CanNotReachDestination";
        case AssetDownloadErrorType::TimeOut:
            return "TimeOut";
        case AssetDownloadErrorType::NotEnoughDiskSpace:
            return "NotEnoughDiskSpace";
        case AssetDownloadErrorType::Unknown:
            break;
    }
    return "Unknown";
}

AssetDownloadError::AssetDownloadError(std::string error, bool canRetry, bool canCancel)
    : m_Error(std::move(error)), m_CanRetry(canRetry), m_CanCancel(canCancel) {
    ParseError();
}

void AssetDownloadError::ParseError() {
    errorType = AssetDownloadErrorType::Unknown;
    if (m_Error.find("Cannot connect") != std::string::npos || m_Error.find("destination host") != std::string::npos)
        errorType = AssetDownloadErrorType::CanNotReachDestination;
    std::string lower = m_Error;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : static_cast<char>(c);
    });
    for (const char* word : {"timeout", "time out", "abort"})
        if (lower.find(word) != std::string::npos) errorType = AssetDownloadErrorType::TimeOut;
}

}  // namespace Tarnwick::Core
