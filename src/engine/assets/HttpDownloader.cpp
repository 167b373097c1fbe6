#include "engine/assets/HttpDownloader.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <vector>

#include "engine/net/CertificateCheck.h"
#include "engine/net/CertificatePins.h"
#include "engine/net/CurlPinning.h"

namespace Engine {

namespace {

// A plain record without a destructor: copying it into the list copies the raw handle and file
// pointer, and Impl::Close has to release them. The shared pointer lets both copies refer to one
// check object, whose address stays the same when the vector grows.
struct Transfer {
    Ref<DownloadOperation> operation;
    CURL* easy = nullptr;
    std::FILE* file = nullptr;
    /// The check pinned to the address's origin, when there is one.
    std::shared_ptr<CertificateCheck> check = nullptr;
    curl_off_t received = 0;
    // Steady time, so a change of the system's clock cannot make a transfer look stalled.
    std::chrono::steady_clock::time_point lastProgress = std::chrono::steady_clock::now();
    /// Set once the transfer has ended, until the next pump hands it over.
    std::optional<CURLcode> ended = std::nullopt;
};

// Curl passes a size of 1, so the item count from fwrite equals the bytes written. A short count,
// as on a full disk, makes curl end the transfer with CURLE_WRITE_ERROR.
size_t WriteToFile(char* data, size_t size, size_t count, void* file) {
    return std::fwrite(data, size, count, static_cast<std::FILE*>(file));
}

// The fixed phrases are what callers match on, so several curl codes fold into one text; other
// codes keep curl's own wording.
std::string DescribeFailure(CURLcode code) {
    switch (code) {
        case CURLE_COULDNT_CONNECT:
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY:
            return "Cannot connect to destination host";
        case CURLE_OPERATION_TIMEDOUT:
            return "Request timeout";
        case CURLE_WRITE_ERROR:
            return "cannot write the downloaded file";
        default:
            return curl_easy_strerror(code);
    }
}

}  // namespace

struct HttpDownloader::Impl {
    CURLM* multi = curl_multi_init();
    std::vector<Transfer> running;
    FileDownloader files;
    double stallSeconds;

    Impl(double stall, int64_t fileBytesPerPump) : files(fileBytesPerPump), stallSeconds(stall) {}
    ~Impl() {
        // Operations still running are neither failed nor completed here; call AbortAll first if
        // their holders must hear of the end.
        for (Transfer& transfer : running) Close(transfer);
        curl_multi_cleanup(multi);
    }
    // The order matters: the easy handle leaves the multi handle before it is cleaned up, and the
    // file closes last because curl writes to it through the easy handle. The entry stays in the
    // list, so the caller must remove it.
    void Close(Transfer& transfer) {
        curl_multi_remove_handle(multi, transfer.easy);
        curl_easy_cleanup(transfer.easy);
        if (transfer.file) std::fclose(transfer.file);
        transfer.file = nullptr;
    }
    /// Marks the transfers that curl reports as ended.
    void CollectEnded() {
        int active = 0;
        curl_multi_perform(multi, &active);
        int left = 0;
        // Curl hands out each message once, so the result is stored in the entry; otherwise an end
        // seen by Settle would be lost to the next Pump.
        while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            auto found = std::find_if(running.begin(), running.end(),
                                      [&](const Transfer& transfer) { return transfer.easy == message->easy_handle; });
            if (found != running.end()) found->ended = message->data.result;
        }
    }
    /// Notes bytes received since the last look; true when the host has sent nothing for too long.
    bool Stalled(Transfer& transfer, std::chrono::steady_clock::time_point now) {
        curl_off_t received = 0;
        curl_easy_getinfo(transfer.easy, CURLINFO_SIZE_DOWNLOAD_T, &received);
        // Progress is timed at the look that notices it, not at arrival. With a limit of 20
        // seconds and new bytes last noticed at second 5, the transfer counts as stalled from
        // second 25. A long gap between looks does no harm if bytes came in meanwhile.
        if (received != transfer.received) {
            transfer.received = received;
            transfer.lastProgress = now;
        }
        // Slow is fine while bytes keep coming; a host that sends nothing for a while has timed out.
        return std::chrono::duration<double>(now - transfer.lastProgress).count() >= stallSeconds;
    }
    // Status and flush result are taken first because Close destroys the handle and the file. The
    // operation is resolved last, so whoever it notifies finds the file already closed. A curl
    // error outranks the status, and the status outranks a failed flush: a completed 404 reads
    // "HTTP/1.1 404", while 206 counts as success.
    void Finish(Transfer& transfer, CURLcode code) {
        long status = 0;
        curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
        const bool flushed = transfer.file && std::fflush(transfer.file) == 0;
        Close(transfer);
        if (code != CURLE_OK) return transfer.operation->Fail(DescribeFailure(code));
        if (status < 200 || status >= 300) return transfer.operation->Fail("HTTP/1.1 " + std::to_string(status));
        if (!flushed) return transfer.operation->Fail("cannot write the downloaded file");
        transfer.operation->Succeed();
    }
};

HttpDownloader::HttpDownloader(double stallSeconds, int64_t fileBytesPerPump)
    : m_Impl(std::make_unique<Impl>(stallSeconds, fileBytesPerPump)) {}
HttpDownloader::~HttpDownloader() = default;

Ref<DownloadOperation> HttpDownloader::Start(const std::string& url, const std::filesystem::path& destination) {
    // These copies live in the inner downloader, so running() and Settle do not take them into
    // account.
    if (url.starts_with("file://")) return m_Impl->files.Start(url, destination);
    auto operation = New<DownloadOperation>();
    if (!url.starts_with("http://") && !url.starts_with("https://")) {
        operation->Fail("unsupported address: " + url);
        return operation;
    }
    // Mode "wb" empties an existing destination at once, before any byte has arrived.
    Transfer transfer{operation, curl_easy_init(), std::fopen(destination.c_str(), "wb")};
    if (!transfer.file) {
        curl_easy_cleanup(transfer.easy);
        operation->Fail("cannot write " + destination.string());
        return operation;
    }
    curl_easy_setopt(transfer.easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(transfer.easy, CURLOPT_WRITEFUNCTION, &WriteToFile);
    curl_easy_setopt(transfer.easy, CURLOPT_WRITEDATA, transfer.file);
    // Keeps curl from using signals for its timeouts, which would affect the whole process.
    curl_easy_setopt(transfer.easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(transfer.easy, CURLOPT_PROTOCOLS_STR, "http,https");
    if (auto pinned = CertificatePins::For(url)) {
        transfer.check = std::make_shared<CertificateCheck>(std::move(pinned));
        PinCurlTransfer(transfer.easy, *transfer.check);
    }
    curl_multi_add_handle(m_Impl->multi, transfer.easy);
    m_Impl->running.push_back(transfer);
    return operation;
}

void HttpDownloader::Pump() {
    m_Impl->files.Pump();
    m_Impl->CollectEnded();
    const auto now = std::chrono::steady_clock::now();
    // An ended transfer is finished before the stall test, so a result that came in late still
    // counts instead of turning into a timeout.
    std::erase_if(m_Impl->running, [&](Transfer& transfer) {
        if (transfer.ended) {
            m_Impl->Finish(transfer, *transfer.ended);
            return true;
        }
        curl_off_t total = 0;
        curl_easy_getinfo(transfer.easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
        // Runs before the fraction is set because it also refreshes the received count.
        const bool stalled = m_Impl->Stalled(transfer, now);
        // Curl reports -1 when the host gave no length; the fraction then stays as it was.
        if (total > 0)
            transfer.operation->SetFraction(static_cast<float>(transfer.received) / static_cast<float>(total));
        if (!stalled) return false;
        m_Impl->Close(transfer);
        transfer.operation->Fail("Request timeout");
        return true;
    });
}

bool HttpDownloader::Settle() {
    m_Impl->CollectEnded();
    const auto now = std::chrono::steady_clock::now();
    const bool settled = std::ranges::all_of(
        m_Impl->running, [&](Transfer& transfer) { return transfer.ended || m_Impl->Stalled(transfer, now); });
    // Waits at most one millisecond for network activity, so a caller looping on Settle does not
    // spin at full speed.
    if (!settled) curl_multi_poll(m_Impl->multi, nullptr, 0, 1, nullptr);
    return settled;
}

int HttpDownloader::running() const { return static_cast<int>(m_Impl->running.size()); }

void HttpDownloader::AbortAll() {
    m_Impl->files.AbortAll();
    for (Transfer& transfer : m_Impl->running) {
        m_Impl->Close(transfer);
        transfer.operation->Fail("Request aborted");
    }
    m_Impl->running.clear();
}

}  // namespace Engine
