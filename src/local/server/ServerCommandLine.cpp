#include "local/server/ServerCommandLine.h"

#include <CLI/CLI.hpp>

#include <cstdio>

#include <arpa/inet.h>

namespace Kelvo::Local {

namespace {

/// An IPv4 address in its dotted form, as the server binds it.
std::string Ipv4Problem(const std::string& text) {
    in_addr parsed{};
    if (::inet_pton(AF_INET, text.c_str(), &parsed) == 1) return "";
    return "\"" + text + "\" is no IPv4 address (such as 127.0.0.1, 192.168.1.20 or 0.0.0.0 for every interface)";
}

}  // namespace

std::optional<int> ServerOptions::Parse(int argc, const char* const* argv, ServerOptions& options) {
    CLI::App app(
        "The Kelvo Orvands game server, for several players. On any address but 127.0.0.1 it speaks TLS "
        "only, with a certificate it makes at its first start and keeps beside its database; it prints "
        "the certificate's pin, which each game is given with --pin.");
    app.add_option("port,--port", options.port, "The port to listen on; 0 picks a free one")
        ->capture_default_str()
        ->check(CLI::Range(0, 65535));
    app.add_option("database,--database", options.database, "The database file; the certificate is kept beside it")
        ->capture_default_str();
    app.add_option("--listen", options.listen, "The IPv4 address to listen on; 0.0.0.0 for every interface")
        ->capture_default_str()
        ->check(CLI::Validator([](std::string& text) { return Ipv4Problem(text); }, "IPV4"));
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return app.exit(error);
    }
    if (options.database.empty()) {
        std::fprintf(stderr, "the database file needs a name\n");
        return 2;
    }
    return std::nullopt;
}

}  // namespace Kelvo::Local
