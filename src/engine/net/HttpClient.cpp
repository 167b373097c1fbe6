#include "engine/net/HttpClient.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <mutex>

#include "engine/core/Frame.h"
#include "engine/core/Log.h"
#include "engine/net/CertificateCheck.h"
#include "engine/net/CertificatePins.h"
#include "engine/net/CurlPinning.h"
#include "engine/platform/WholeFile.h"
#include "engine/tasks/Completion.h"

namespace Engine {

namespace {

void StartCurl() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

/// One request in flight, with everything curl points into until it ends.
struct Transfer {
    int id = 0;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    HttpRequest request;
    HttpClient::Callback done;
    HttpResponse response;
    bool started = false;
    // Polls that have found it ended.
    int polls = 0;
    char error[CURL_ERROR_SIZE] = {};
    std::unique_ptr<CertificateCheck> check;

    ~Transfer() {
        curl_slist_free_all(headers);
        if (easy) curl_easy_cleanup(easy);
    }
};

size_t CollectBody(char* data, size_t size, size_t count, void* user) {
    static_cast<Transfer*>(user)->response.body.append(data, size * count);
    return size * count;
}

size_t CollectHeader(char* data, size_t size, size_t count, void* user) {
    auto& headers = static_cast<Transfer*>(user)->response.headers;
    std::string_view line(data, size * count);
    // A new status line (after a "100 Continue") starts a new set of headers.
    if (line.starts_with("HTTP/")) headers.clear();
    auto colon = line.find(':');
    if (colon != std::string_view::npos) {
        auto trim = [](std::string_view text) {
            while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
            while (!text.empty() && (text.back() == '\r' || text.back() == '\n' || text.back() == ' '))
                text.remove_suffix(1);
            return std::string(text);
        };
        headers.emplace_back(trim(line.substr(0, colon)), trim(line.substr(colon + 1)));
    }
    return size * count;
}

/// A header that would break its line lets outside text add headers of its own; such a request is refused.
std::string BadHeader(const HttpFields& headers) {
    for (const auto& [name, value] : headers) {
        bool broken = name.empty() || name.find_first_of(":\r\n", 0) != std::string::npos ||
                      value.find_first_of("\r\n") != std::string::npos ||
                      (name + value).find('\0') != std::string::npos;
        if (broken) return fmt::format("header \"{}\" holds a line break or a colon in its name", name);
    }
    return {};
}

bool IsIdempotent(const std::string& method) { return method == "GET" || method == "HEAD" || method == "OPTIONS"; }

std::string ReadFile(const std::filesystem::path& path) {
    std::optional<std::string> content = WholeFile::Read(path);
    if (!content) throw std::runtime_error(fmt::format("cannot read {}", path.string()));
    return std::move(*content);
}

}  // namespace

struct HttpClient::Impl {
    CURLM* multi = nullptr;
    std::map<int, std::unique_ptr<Transfer>> transfers;
    int nextId = 1;
    int frameStep = -1;
    // Transfers curl runs now.
    int running = 0;
    bool inTurn = false;
    int pollsBeforeDelivery = 1;
    // Ended transfers that wait for the next poll to deliver them, by id and so in the order they were sent.
    std::map<int, std::unique_ptr<Transfer>> finished;

    /// Hands curl the transfers that may start: all of them, or in turn only the oldest once nothing runs.
    void StartWaiting() {
        for (auto& [id, transfer] : transfers) {
            if (transfer->started || !transfer->response.error.empty()) continue;
            if (inTurn && running > 0) return;
            curl_multi_add_handle(multi, transfer->easy);
            transfer->started = true;
            ++running;
        }
    }

    /// Runs the transfers and moves the ended ones to `finished`.
    void Advance() {
        StartWaiting();
        for (;;) {
            int stillRunning = 0;
            curl_multi_perform(multi, &stillRunning);
            const size_t before = finished.size();
            CollectEnded();
            if (finished.size() == before) return;
            // A transfer that ended lets the next one in turn start at once.
            StartWaiting();
        }
    }

    void CollectEnded() {
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            Transfer* transfer = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
            Finish(*transfer, message->data.result);
            curl_multi_remove_handle(multi, transfer->easy);
            --running;
            auto found = transfers.find(transfer->id);
            finished.emplace(transfer->id, std::move(found->second));
            transfers.erase(found);
        }
        // Requests that never started (an unreadable body file) end here too.
        for (auto it = transfers.begin(); it != transfers.end();) {
            if (it->second->started || it->second->response.error.empty()) {
                ++it;
                continue;
            }
            finished.emplace(it->first, std::move(it->second));
            it = transfers.erase(it);
        }
    }

    void Configure(Transfer& transfer) {
        HttpRequest& request = transfer.request;
        CURL* easy = transfer.easy;
        curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(easy, CURLOPT_PRIVATE, &transfer);
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer.error);
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        auto timeout = static_cast<long>(request.timeoutSeconds * 1000);
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, timeout > 0 ? timeout : 1L);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, CollectBody);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
        curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, CollectHeader);
        curl_easy_setopt(easy, CURLOPT_HEADERDATA, &transfer);
        if (request.method == "POST") {
            curl_easy_setopt(easy, CURLOPT_POST, 1L);
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.data());
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        } else if (request.method != "GET") {
            curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request.method.c_str());
        }
        // A request on a reused connection that the peer closed meanwhile is sent again, unasked, on a new one;
        // the server may already have applied it. Only a request that may run twice takes that risk.
        if (!IsIdempotent(request.method)) curl_easy_setopt(easy, CURLOPT_FRESH_CONNECT, 1L);
        // Large bodies would otherwise wait a second for a "100 Continue" that small servers never send.
        transfer.headers = curl_slist_append(transfer.headers, "Expect:");
        for (const auto& [name, value] : request.headers)
            transfer.headers = curl_slist_append(transfer.headers, fmt::format("{}: {}", name, value).c_str());
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer.headers);
        // A request with no check of its own takes the one pinned to its origin, when there is one.
        if (!request.validateCertificate) request.validateCertificate = CertificatePins::For(request.url);
        if (request.validateCertificate) {
            transfer.check = std::make_unique<CertificateCheck>(request.validateCertificate);
            PinCurlTransfer(easy, *transfer.check);
        }
    }

    void Finish(Transfer& transfer, CURLcode result) {
        long status = 0;
        curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
        transfer.response.status = static_cast<int>(status);
        if (result != CURLE_OK) {
            bool refused = transfer.check && !transfer.check->failure().empty();
            transfer.response.error = refused             ? transfer.check->failure()
                                      : transfer.error[0] ? transfer.error
                                                          : curl_easy_strerror(result);
        }
    }

    void Deliver(std::unique_ptr<Transfer> transfer) {
        if (!transfer->done) return;
        try {
            transfer->done(transfer->response);
        } catch (const std::exception& error) {
            Log::Exception(error, "an HTTP callback");
        }
    }
};

HttpClient::HttpClient() : m_Impl(std::make_unique<Impl>()) {
    StartCurl();
    m_Impl->multi = curl_multi_init();
}

HttpClient::~HttpClient() {
    if (m_Impl->frameStep >= 0) Frame::Remove(m_Impl->frameStep);
    for (auto& [id, transfer] : m_Impl->transfers)
        if (transfer->started) curl_multi_remove_handle(m_Impl->multi, transfer->easy);
    m_Impl->transfers.clear();
    m_Impl->finished.clear();
    curl_multi_cleanup(m_Impl->multi);
}

HttpClient& HttpClient::Shared() {
    static HttpClient* shared = [] {
        auto* client = new HttpClient();
        client->JoinFrame();
        return client;
    }();
    return *shared;
}

void HttpClient::JoinFrame() {
    if (m_Impl->frameStep < 0) m_Impl->frameStep = Frame::Add(FramePhase::Input, [this] { Poll(); });
}

int HttpClient::Send(HttpRequest request, Callback done) {
    auto transfer = std::make_unique<Transfer>();
    transfer->id = m_Impl->nextId++;
    transfer->done = std::move(done);
    transfer->request = std::move(request);
    int id = transfer->id;
    // Failures found before sending are reported on the next poll, like any other, so callers see one path.
    transfer->response.error = BadHeader(transfer->request.headers);
    try {
        if (transfer->response.error.empty() && !transfer->request.bodyFile.empty())
            transfer->request.body = ReadFile(transfer->request.bodyFile);
    } catch (const std::exception& error) {
        transfer->response.error = error.what();
    }
    transfer->easy = curl_easy_init();
    m_Impl->Configure(*transfer);
    m_Impl->transfers.emplace(id, std::move(transfer));
    m_Impl->StartWaiting();
    return id;
}

Task<HttpResponse> HttpClient::SendAsync(HttpRequest request, CancellationToken cancellation) {
    Completion<HttpResponse> completion;
    if (cancellation.IsCancellationRequested()) {
        completion.Cancel();
        return completion.task();
    }
    auto registration = std::make_shared<CancellationRegistration>();
    int id = Send(std::move(request), [completion, registration](const HttpResponse& response) mutable {
        registration->Dispose();
        if (response.cancelled)
            completion.TryCancel();
        else
            completion.TryComplete(response);
    });
    *registration = cancellation.Register([this, id] { Cancel(id); });
    return completion.task();
}

void HttpClient::Cancel(int id) {
    std::unique_ptr<Transfer> transfer;
    if (auto found = m_Impl->transfers.find(id); found != m_Impl->transfers.end()) {
        transfer = std::move(found->second);
        m_Impl->transfers.erase(found);
        if (transfer->started) {
            curl_multi_remove_handle(m_Impl->multi, transfer->easy);
            --m_Impl->running;
        }
    } else if (auto ended = m_Impl->finished.find(id); ended != m_Impl->finished.end()) {
        transfer = std::move(ended->second);
        m_Impl->finished.erase(ended);
    } else {
        return;
    }
    m_Impl->StartWaiting();
    transfer->response = HttpResponse();
    transfer->response.error = "cancelled";
    transfer->response.cancelled = true;
    m_Impl->Deliver(std::move(transfer));
}

void HttpClient::Poll() {
    m_Impl->Advance();
    std::map<int, std::unique_ptr<Transfer>> finished;
    for (auto it = m_Impl->finished.begin(); it != m_Impl->finished.end();) {
        if (++it->second->polls < m_Impl->pollsBeforeDelivery) {
            ++it;
            continue;
        }
        finished.emplace(it->first, std::move(it->second));
        it = m_Impl->finished.erase(it);
    }
    // Callbacks run last, so that they may send or cancel requests of their own.
    for (auto& [id, transfer] : finished) m_Impl->Deliver(std::move(transfer));
    m_Impl->StartWaiting();
}

void HttpClient::SendInTurn(bool inTurn) {
    m_Impl->inTurn = inTurn;
    m_Impl->StartWaiting();
}

void HttpClient::DeliverAfterPolls(int polls) { m_Impl->pollsBeforeDelivery = std::max(1, polls); }

bool HttpClient::Settle() {
    m_Impl->Advance();
    return m_Impl->transfers.empty();
}

size_t HttpClient::pending() const { return m_Impl->transfers.size() + m_Impl->finished.size(); }

}  // namespace Engine
