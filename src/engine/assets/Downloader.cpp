/*
 * Copies local files in slices, so that a copy runs over several frames like a download. Start
 * opens both files and queues the copy; each Pump then gives every queued copy one Step, which
 * moves bytes up to the budget and reports through the shared operation. A Step that returns true
 * has a finished operation, and Pump takes that copy off the queue.
 */
#include "engine/assets/Downloader.h"

#include <algorithm>
#include <system_error>

namespace Engine {

namespace fs = std::filesystem;

fs::path FileDownloader::PathOf(const std::string& url) {
    constexpr std::string_view scheme = "file://";
    if (!url.starts_with(scheme)) return {};
    return fs::path(url.substr(scheme.size()));
}

Ref<DownloadOperation> FileDownloader::Start(const std::string& url, const fs::path& destination) {
    auto operation = New<DownloadOperation>();
    const fs::path source = PathOf(url);
    std::error_code error;
    if (source.empty()) {
        // A failed start still returns an operation, already done and not queued, so the caller
        // finds the reason in the same place as for a later failure.
        operation->Fail("unsupported address: " + url);
        return operation;
    }
    if (!fs::is_regular_file(source, error)) {
        operation->Fail("not found: " + url);
        return operation;
    }
    Copy copy;
    copy.operation = operation;
    copy.size = static_cast<int64_t>(fs::file_size(source, error));
    copy.source.open(source, std::ios::binary);
    copy.target.open(destination, std::ios::binary | std::ios::trunc);
    if (!copy.source || !copy.target) {
        operation->Fail("cannot write " + destination.string());
        return operation;
    }
    m_Running.push_back(std::move(copy));
    return operation;
}

// With the default budget of 1048576 bytes, a file of 2500000 takes three steps, reporting about
// 0.42 and 0.84 before it succeeds. An empty file succeeds in its first step.
bool FileDownloader::Step(Copy& copy) {
    if (copy.operation->isDone()) return true;  // aborted
    std::vector<char> buffer(static_cast<size_t>(std::min<int64_t>(m_BytesPerPump, 1 << 20)));
    int64_t budget = m_BytesPerPump;
    while (budget > 0 && copy.copied < copy.size) {
        const auto want = static_cast<std::streamsize>(std::min<int64_t>(budget, static_cast<int64_t>(buffer.size())));
        copy.source.read(buffer.data(), want);
        const std::streamsize got = copy.source.gcount();
        if (got <= 0) break;
        copy.target.write(buffer.data(), got);
        copy.copied += got;
        budget -= got;
    }
    if (!copy.target) {
        copy.operation->Fail("write failed");
        return true;
    }
    if (copy.copied >= copy.size || copy.source.eof()) {
        // The target is closed before the operation reports its end, so whoever sees it done can
        // move the file.
        copy.target.close();
        if (copy.copied < copy.size) {
            copy.operation->Fail("the file shrank while it was read");
        } else {
            copy.operation->Succeed();
        }
        return true;
    }
    copy.operation->SetFraction(static_cast<float>(copy.copied) / static_cast<float>(copy.size));
    return false;
}

void FileDownloader::Pump() {
    std::erase_if(m_Running, [this](Copy& copy) { return Step(copy); });
}

void FileDownloader::AbortAll() {
    // Holders of an operation keep it after the queue is cleared, so it must be marked as failed
    // first or it would look as if it were still running.
    for (Copy& copy : m_Running) copy.operation->Fail("aborted");
    m_Running.clear();
}

}  // namespace Engine
