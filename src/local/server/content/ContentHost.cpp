/*
 * Serves GET requests from one folder. Answer checks the method, then the failure mode, and then
 * has FileOf map the key to a file. FileOf checks the key's text with IsSafeKey before it touches
 * the disk.
 */
#include "local/server/content/ContentHost.h"

#include <algorithm>

namespace Kelvo::Local {

namespace fs = std::filesystem;

void ContentHost::Register(HttpServer& server) {
    // The route captures this, so the host must outlive the server's use of it.
    server.AddRoute(std::string(kRoute), [this](const ServerRequest& request) { return Answer(request); });
}

bool ContentHost::IsSafeKey(std::string_view key) {
    if (key.empty() || key.front() == '/') return false;
    size_t start = 0;
    // The <= gives "a/" a last pass at start 2, where the empty part is refused.
    while (start <= key.size()) {
        const size_t end = std::min(key.find('/', start), key.size());
        const std::string_view part = key.substr(start, end - start);
        if (part.empty() || part.front() == '.') return false;
        // Without the cast, UTF-8 bytes would be negative where char is signed, and so refused.
        for (const char c : part)
            if (c == '\\' || c == ':' || static_cast<unsigned char>(c) < 0x20) return false;
        start = end + 1;
    }
    return true;
}

fs::path ContentHost::FileOf(std::string_view key) const {
    if (!IsSafeKey(key)) return {};
    std::error_code error;
    const fs::path root = fs::weakly_canonical(m_Folder, error);
    const fs::path file = fs::weakly_canonical(m_Folder / fs::path(key), error);
    if (error || !fs::is_regular_file(file, error)) return {};
    // A link inside the folder must not lead out of it either.
    const auto [rootEnd, fileIt] = std::mismatch(root.begin(), root.end(), file.begin(), file.end());
    if (rootEnd != root.end()) return {};
    return file;
}

ServerReply ContentHost::Answer(const ServerRequest& request) const {
    if (request.method != "GET") return ServerReply::Text(405, "only GET is served");
    switch (m_Failure.load()) {
        case Failure::Stall: {
            ServerReply reply;
            reply.stall = true;
            return reply;
        }
        case Failure::ServerError:
            return ServerReply::Text(503, "the content host is failing");
        case Failure::None:
            break;
    }
    const fs::path file = FileOf(std::string_view(request.path).substr(kRoute.size()));
    // Unsafe keys and missing files get the same 404.
    if (file.empty()) return ServerReply::Text(404, "no such content");
    ServerReply reply;
    reply.file = file;
    reply.contentType = file.extension() == ".json" ? "application/json" : "application/octet-stream";
    reply.bytesPerSecond = m_BytesPerSecond;
    return reply;
}

}  // namespace Kelvo::Local
