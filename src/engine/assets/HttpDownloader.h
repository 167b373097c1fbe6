#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "engine/assets/Downloader.h"

namespace Engine {

/// Fetches http and https addresses straight into their destination files, moving on each time it is pumped
/// and reporting the fraction received. Failures read as the catalogue's callers expect them: "Cannot connect
/// to destination host", "Request timeout", "Request aborted", or the HTTP status line. file:// addresses are
/// copied as by `FileDownloader`.
class HttpDownloader : public Downloader {
public:
    /// `stallSeconds`: a transfer that receives nothing for that long fails as timed out. `fileBytesPerPump`: how
    /// much of a file:// address each pump copies.
    explicit HttpDownloader(double stallSeconds = 20, int64_t fileBytesPerPump = 1 << 20);
    ~HttpDownloader() override;

    Ref<DownloadOperation> Start(const std::string& url, const std::filesystem::path& destination) override;
    void Pump() override;
    void AbortAll() override;
    /// Transfers over HTTP that have not been handed over.
    int running() const;
    /// Moves the transfers on without handing any over; true once each has ended or stalled. A virtual clock
    /// waits for it, so that the next pump hands every one over in the same frame, however long they took.
    bool Settle();

private:
    struct Impl;
    std::unique_ptr<Impl> m_Impl;
};

}  // namespace Engine
