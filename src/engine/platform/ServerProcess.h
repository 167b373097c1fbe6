#pragma once
#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace Engine {

/// A server program run as a child process on a loopback port of its own and with a scratch folder of its own, both
/// kept across restarts: started, killed without warning (SIGKILL, as a crash or the machine's out-of-memory killer
/// would) and started again. The folder goes with the object.
class ServerProcess {
public:
    using Environment = std::vector<std::pair<std::string, std::string>>;

    /// `arguments` may hold "{port}" and "{folder}", which become the port and the scratch folder. Starts nothing yet.
    ServerProcess(std::string program, std::vector<std::string> arguments, Environment environment);
    ~ServerProcess();
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    /// Starts the program and waits until it accepts connections; false when it did not within `seconds`.
    bool Start(double seconds = 10);
    /// SIGKILL, and waits until the process is gone.
    void Kill();
    std::string url() const { return "http://127.0.0.1:" + std::to_string(m_Port); }
    uint16_t port() const { return m_Port; }
    int starts() const { return m_Starts; }

private:
    bool Accepts() const;

    std::string m_Program;
    std::vector<std::string> m_Arguments;
    Environment m_Environment;
    uint16_t m_Port = 0;
    std::filesystem::path m_Folder;
    pid_t m_Child = -1;
    int m_Starts = 0;
};

}  // namespace Engine
