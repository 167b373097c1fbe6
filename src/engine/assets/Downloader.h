#pragma once
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace Engine {

/// One file being fetched. It moves on when its downloader is pumped, once a frame.
class DownloadOperation : public Object {
public:
    bool isDone() const { return m_Done; }
    bool succeeded() const { return m_Done && m_Error.empty(); }
    /// 0..1; 1 once done, whether or not it succeeded.
    float fraction() const { return m_Done ? 1.0f : m_Fraction; }
    /// Why it failed, empty while running and on success.
    const std::string& error() const { return m_Error; }

    void SetFraction(float fraction) { m_Fraction = fraction; }
    void Succeed() { m_Done = true; }
    void Fail(std::string error) {
        m_Error = error.empty() ? "download failed" : std::move(error);
        m_Done = true;
    }

private:
    bool m_Done = false;
    float m_Fraction = 0;
    std::string m_Error;
};

/// Fetches files from addresses into local files. The network one comes with the HTTP client; tests use
/// scripted ones.
class Downloader : public Object {
public:
    /// Starts fetching `url` into `destination` (its folder exists). Failures are reported by the operation.
    virtual Ref<DownloadOperation> Start(const std::string& url, const std::filesystem::path& destination) = 0;
    /// Moves running downloads on; called once a frame.
    virtual void Pump() = 0;
    /// Ends every running and queued download as failed.
    virtual void AbortAll() = 0;
};

/// Fetches file:// addresses by copying, a slice each frame so that progress shows as with a real download.
class FileDownloader : public Downloader {
public:
    explicit FileDownloader(int64_t bytesPerPump = 1 << 20) : m_BytesPerPump(bytesPerPump) {}

    /// The local file of a file:// address, or empty for any other address.
    static std::filesystem::path PathOf(const std::string& url);

    Ref<DownloadOperation> Start(const std::string& url, const std::filesystem::path& destination) override;
    void Pump() override;
    void AbortAll() override;

private:
    struct Copy {
        Ref<DownloadOperation> operation;
        std::ifstream source;
        std::ofstream target;
        int64_t size = 0;
        int64_t copied = 0;
    };
    bool Step(Copy& copy);

    int64_t m_BytesPerPump;
    std::vector<Copy> m_Running;
};

}  // namespace Engine
