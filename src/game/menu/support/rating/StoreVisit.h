#pragma once
#include <optional>

namespace Kelvo {

/// One request of the store's rating page, judged by what the application does next: put into the background soon
/// enough after the request and brought back, the player saw the page; put there later, the page never showed.
class StoreVisit {
public:
    /// The store page must send the game into the background this soon for the visit to count.
    static constexpr double kMinimizeWindowSeconds = 2.0;

    explicit StoreVisit(double requestedAt) : m_RequestedAt(requestedAt) {}

    /// The answer the pause gives at once: false when it came too late; none while the visit may still count.
    std::optional<bool> Paused(double now);
    /// The answer the return from the background gives.
    bool Resumed();
    double requestedAt() const { return m_RequestedAt; }
    bool backgroundInTime() const { return m_BackgroundInTime; }

private:
    double m_RequestedAt = 0;
    bool m_BackgroundInTime = false;
};

}  // namespace Kelvo
