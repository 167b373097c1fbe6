#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace Kelvo::Local {

/// What `kelvo-server` is told on its command line: the port, the database and the address it listens on.
struct ServerOptions {
    static constexpr const char* kLoopback = "127.0.0.1";

    uint16_t port = 8640;
    std::string database = "kelvo-server.db";
    /// An IPv4 address; any but the loopback's own is served over TLS only.
    std::string listen = kLoopback;

    /// Whether requests arrive in the clear: only on 127.0.0.1, which no other machine reaches.
    bool plain() const { return listen == kLoopback; }
    /// Reads the command line into `options`: the port and the database as options or as the two bare positions
    /// of old. Gives the program's exit code when it is to end at once (after `--help`, or a bad value, which it
    /// names).
    static std::optional<int> Parse(int argc, const char* const* argv, ServerOptions& options);
};

}  // namespace Kelvo::Local
