#pragma once
#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

class Object;

/// Counts the live objects by class, to find what a long run leaves behind. Off by default: while it counts, each
/// object's birth and death takes a lock. Only objects made after `Start` are counted.
class ObjectCensus {
public:
    struct Line {
        std::string type;
        int64_t count = 0;
    };

    static void Start();
    static void Stop();
    static bool IsCounting() noexcept { return s_Counting.load(std::memory_order_relaxed); }

    /// The live counted objects by class, most numerous first (ties by name).
    static std::vector<Line> Take();
    /// The classes whose count differs between two censuses, by the size of the change, largest first.
    static std::vector<Line> Change(const std::vector<Line>& before, const std::vector<Line>& after);

private:
    friend class Object;
    static void Born(const Object* object);
    static void Died(const Object* object);

    static inline std::atomic<bool> s_Counting{false};
};

}  // namespace Engine
