#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/app/AppOptions.h"

namespace CLI {
class App;
}

namespace Engine {

/// One verb of a program ("run FILE"), with its own arguments.
class CommandVerb {
public:
    explicit CommandVerb(CLI::App& app) : m_App(&app) {}
    CommandVerb& Positional(const std::string& name, std::string& into, const std::string& help);
    /// A number that may be left out, keeping the value `into` holds.
    CommandVerb& OptionalPositional(const std::string& name, int& into, const std::string& help);
    CommandVerb& Option(const std::string& name, int& into, const std::string& help);
    CommandVerb& Option(const std::string& name, double& into, const std::string& help);
    CommandVerb& Option(const std::string& name, std::string& into, const std::string& help);
    /// An option without a value, true when given.
    CommandVerb& Flag(const std::string& name, bool& into, const std::string& help);

private:
    CLI::App* m_App;
};

/// A program's command line: the options every program shares, filled into `AppOptions`, and its verbs.
/// The shared options may stand before or after the verb.
class CommandLine {
public:
    CommandLine(const std::string& description, AppOptions& options);
    ~CommandLine();
    CommandLine(const CommandLine&) = delete;
    CommandLine& operator=(const CommandLine&) = delete;

    CommandVerb AddVerb(const std::string& name, const std::string& description);
    /// A program with verbs must be given one.
    void RequireVerb();
    /// Nothing when the program should go on; else the exit code, after printing help or the fault.
    std::optional<int> Parse(int argc, char** argv);
    /// The verb given, or empty.
    std::string verb() const;

private:
    std::unique_ptr<CLI::App> m_App;
};

}  // namespace Engine
