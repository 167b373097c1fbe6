/*
 * Keeps one process-wide table from origin to certificate check, guarded by a mutex. Storing and
 * looking up both reduce the address to its origin first, so any path on a host finds the same
 * pin.
 */
#include "engine/net/CertificatePins.h"

#include <map>
#include <mutex>

#include "engine/data/AsciiCase.h"

namespace Engine {

namespace {

struct Pins {
    std::mutex mutex;
    std::map<std::string, CertificateCheck::Function> checks;
};

Pins& ThePins() {
    static Pins pins;
    return pins;
}

}  // namespace

std::string CertificatePins::OriginOf(const std::string& url) {
    std::string lower = url;
    for (char& c : lower) c = AsciiLower(c);
    std::string rest;
    if (lower.starts_with("https://"))
        rest = lower.substr(8);
    else if (lower.starts_with("wss://"))
        rest = lower.substr(6);
    else
        return {};
    return "https://" + rest.substr(0, rest.find_first_of("/?#"));
}

void CertificatePins::Pin(const std::string& url, CertificateCheck::Function check) {
    const std::string origin = OriginOf(url);
    // An address without TLS has no origin and is ignored, so the empty key is never stored.
    if (origin.empty()) return;
    std::lock_guard lock(ThePins().mutex);
    ThePins().checks[origin] = std::move(check);
}

CertificateCheck::Function CertificatePins::For(const std::string& url) {
    const std::string origin = OriginOf(url);
    std::lock_guard lock(ThePins().mutex);
    const auto found = ThePins().checks.find(origin);
    // The check is copied under the lock, so the caller can run it after a later `Clear`.
    return found == ThePins().checks.end() ? CertificateCheck::Function() : found->second;
}

void CertificatePins::Clear() {
    std::lock_guard lock(ThePins().mutex);
    ThePins().checks.clear();
}

}  // namespace Engine
