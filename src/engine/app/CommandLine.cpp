#include "engine/app/CommandLine.h"

#include <CLI/CLI.hpp>

#include <cctype>

namespace Engine {

namespace {

/// A SHA-256 in hexadecimal, its bytes optionally separated by colons.
std::string PinProblem(const std::string& pin) {
    size_t digits = 0;
    for (char c : pin) {
        if (c == ':') continue;
        if (!std::isxdigit(static_cast<unsigned char>(c))) return "a pin holds hexadecimal digits only";
        ++digits;
    }
    return digits == 64 ? "" : "a pin is a SHA-256: 64 hexadecimal digits";
}

}  // namespace

CommandVerb& CommandVerb::Positional(const std::string& name, std::string& into, const std::string& help) {
    m_App->add_option(name, into, help)->required();
    return *this;
}

CommandVerb& CommandVerb::OptionalPositional(const std::string& name, int& into, const std::string& help) {
    m_App->add_option(name, into, help)->capture_default_str();
    return *this;
}

CommandVerb& CommandVerb::Flag(const std::string& name, bool& into, const std::string& help) {
    m_App->add_flag(name, into, help);
    return *this;
}

CommandVerb& CommandVerb::Option(const std::string& name, int& into, const std::string& help) {
    m_App->add_option(name, into, help)->capture_default_str();
    return *this;
}

CommandVerb& CommandVerb::Option(const std::string& name, double& into, const std::string& help) {
    m_App->add_option(name, into, help)->capture_default_str();
    return *this;
}

CommandVerb& CommandVerb::Option(const std::string& name, std::string& into, const std::string& help) {
    m_App->add_option(name, into, help)->capture_default_str();
    return *this;
}

CommandLine::CommandLine(const std::string& description, AppOptions& options)
    : m_App(std::make_unique<CLI::App>(description)) {
    CLI::App& app = *m_App;
    app.add_option("--seed", options.seed, "Seed of the shared random stream")->capture_default_str();
    app.add_option("--data", options.dataDir, "The player's data folder");
    app.add_option("--server", options.serverUrl, "A game server's address, in place of the local one");
    app.add_option("--pin", options.serverPin,
                   "The SHA-256 of the certificate that an https:// server must present, as kelvo-server prints it")
        ->check(CLI::Validator([](std::string& pin) { return PinProblem(pin); }, "SHA256"));
    app.add_option("--shots", options.shotsDir, "Where pictures go")->capture_default_str();
    app.add_option("--content", options.contentDir, "A content folder in place of the source tree's");
    app.add_option("--width", options.width, "Window width in pixels")
        ->capture_default_str()
        ->check(CLI::Range(1, 16384));
    app.add_option("--height", options.height, "Window height in pixels")
        ->capture_default_str()
        ->check(CLI::Range(1, 16384));
    app.add_option("--safe-insets", options.safeInsets,
                   "Pixels a phone's notch and bars would cover: left,bottom,right,top")
        ->expected(4)
        ->delimiter(',')
        ->check(CLI::Range(0, 16384));
    app.add_flag("--offscreen", options.offscreen, "Draw without a display");
}

CommandLine::~CommandLine() = default;

CommandVerb CommandLine::AddVerb(const std::string& name, const std::string& description) {
    CLI::App* verb = m_App->add_subcommand(name, description);
    verb->fallthrough();
    return CommandVerb(*verb);
}

void CommandLine::RequireVerb() { m_App->require_subcommand(1); }

std::optional<int> CommandLine::Parse(int argc, char** argv) {
    try {
        m_App->parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return m_App->exit(error);
    }
    return std::nullopt;
}

std::string CommandLine::verb() const {
    auto chosen = m_App->get_subcommands();
    return chosen.empty() ? std::string() : chosen.front()->get_name();
}

}  // namespace Engine
