#pragma once
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "local/server/http/HttpServer.h"

namespace Kelvo::Local {

/// The host of the game's remote content: serves the files of one folder (bundles and remote catalogues)
/// under "/content/". A script can slow it down, make it stall or make it answer with a server error;
/// stopping the server makes it unreachable. Keys that would lead out of the folder are refused.
class ContentHost {
public:
    enum class Failure { None, Stall, ServerError };
    /// The path under which the files are served.
    static constexpr std::string_view kRoute = "/content/";

    explicit ContentHost(std::filesystem::path folder) : m_Folder(std::move(folder)) {}

    /// Adds the content route to a server.
    void Register(HttpServer& server);
    /// The address that catalogues of this host are read from: the server's address and "/content/".
    static std::string BaseUrl(const HttpServer& server) { return server.address() + "/content/"; }

    void SetBytesPerSecond(int64_t bytesPerSecond) { m_BytesPerSecond = bytesPerSecond; }
    void SetFailure(Failure failure) { m_Failure = failure; }
    /// The file a key names, or empty when the key is unsafe or names no file.
    std::filesystem::path FileOf(std::string_view key) const;
    /// Safe keys are relative paths of plain names: no "..", ".", empty or hidden parts, no backslash.
    static bool IsSafeKey(std::string_view key);

private:
    ServerReply Answer(const ServerRequest& request) const;

    std::filesystem::path m_Folder;
    std::atomic<int64_t> m_BytesPerSecond = 0;
    std::atomic<Failure> m_Failure = Failure::None;
};

}  // namespace Kelvo::Local
