/*
 * Runs a server as a forked child that can be started, killed and started again. The constructor
 * settles the port and makes an empty scratch folder; `Start` puts both into the arguments, forks,
 * and polls the port until a connection is accepted. m_Child holds the pid while there is a child
 * to reap and is -1 otherwise, which `Kill` relies on.
 */
#include "engine/platform/ServerProcess.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace Engine {

namespace {

sockaddr_in Loopback(uint16_t port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

/// A port nobody listens on now, as the system hands out for port 0.
uint16_t FreePort() {
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    // Binding to port 0 lets the system choose, and getsockname reads the choice back. The probe
    // is then closed so the server can bind the port itself. The result is 0 when a step fails.
    sockaddr_in address = Loopback(0);
    socklen_t size = sizeof address;
    uint16_t port = 0;
    if (probe >= 0 && bind(probe, reinterpret_cast<sockaddr*>(&address), size) == 0 &&
        getsockname(probe, reinterpret_cast<sockaddr*>(&address), &size) == 0)
        port = ntohs(address.sin_port);
    if (probe >= 0) close(probe);
    return port;
}

std::string Replaced(std::string text, const std::string& what, const std::string& by) {
    // The search resumes behind the inserted text, so a replacement that contains the pattern is
    // not expanded again.
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + by.size()))
        text.replace(at, what.size(), by);
    return text;
}

}  // namespace

ServerProcess::ServerProcess(std::string program, std::vector<std::string> arguments, Environment environment)
    : m_Program(std::move(program)),
      m_Arguments(std::move(arguments)),
      m_Environment(std::move(environment)),
      m_Port(FreePort()),
      m_Folder(std::filesystem::temp_directory_path() /
               ("kelvo-server-" + std::to_string(getpid()) + "-" + std::to_string(m_Port))) {
    std::filesystem::remove_all(m_Folder);
    std::filesystem::create_directories(m_Folder);
}

ServerProcess::~ServerProcess() {
    // The child goes first, so it cannot write into the folder while that is being removed.
    Kill();
    std::error_code ignored;
    std::filesystem::remove_all(m_Folder, ignored);
}

bool ServerProcess::Start(double seconds) {
    Kill();
    std::vector<std::string> words{m_Program};
    for (const std::string& argument : m_Arguments)
        words.push_back(Replaced(Replaced(argument, "{port}", std::to_string(m_Port)), "{folder}", m_Folder.string()));
    // These pointers lead into the strings of `words`, which must stay unchanged until execv; the
    // list has to end with a null pointer.
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    m_Child = fork();
    if (m_Child == 0) {
        for (const auto& [name, value] : m_Environment) setenv(name.c_str(), value.c_str(), 1);
        execv(m_Program.c_str(), argv.data());
        // Reached when execv failed. _exit skips the exit handlers and buffered output copied from
        // the parent, which then sees the child gone in its waiting loop.
        _exit(127);
    }
    if (m_Child < 0) return false;
    // Counts each successful fork, even if the server then never accepts.
    ++m_Starts;
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
        if (Accepts()) return true;
        if (waitpid(m_Child, nullptr, WNOHANG) == m_Child) {
            // waitpid has reaped the child, so its pid may be reused; forgetting it keeps `Kill`
            // from hitting a stranger.
            m_Child = -1;
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // After a timeout the child still runs and m_Child keeps its pid, so the next `Start`, `Kill`
    // or the destructor ends it.
    return false;
}

void ServerProcess::Kill() {
    // The guard matters: kill with pid -1 would signal every process this user may signal.
    if (m_Child <= 0) return;
    kill(m_Child, SIGKILL);
    waitpid(m_Child, nullptr, 0);
    m_Child = -1;
}

bool ServerProcess::Accepts() const {
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    if (probe < 0) return false;
    const sockaddr_in address = Loopback(m_Port);
    const bool connected = connect(probe, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(probe);
    return connected;
}

}  // namespace Engine
