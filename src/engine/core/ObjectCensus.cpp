/*
 * Keeps a set of the addresses of live objects while counting is on, and turns it into counts by
 * class name. Object's constructor and destructor feed the set through Born and Died, Take groups
 * it into lines, and Change subtracts one list of lines from another. A mutex guards the set,
 * while the on/off flag is a separate atomic that Object tests first.
 */
#include "engine/core/ObjectCensus.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/Object.h"
#include "engine/core/Type.h"

namespace Engine {

namespace {

struct Register {
    std::mutex mutex;
    std::unordered_set<const Object*> live;
};

Register& TheRegister() {
    static Register* reg = new Register;  // never destroyed: objects may die after static destruction began
    return *reg;
}

// Orders by magnitude, so a change of -5 comes before one of 3; equal sizes fall back to the name
// to keep the output stable.
void SortLargestFirst(std::vector<ObjectCensus::Line>& lines) {
    auto size = [](int64_t n) { return n < 0 ? -n : n; };
    std::sort(lines.begin(), lines.end(), [&](const ObjectCensus::Line& a, const ObjectCensus::Line& b) {
        if (size(a.count) != size(b.count)) return size(a.count) > size(b.count);
        return a.type < b.type;
    });
}

}  // namespace

void ObjectCensus::Start() {
    TheRegister();
    s_Counting.store(true, std::memory_order_relaxed);
}

void ObjectCensus::Stop() {
    // With the flag off deaths are no longer reported, so addresses kept in the set would go
    // stale; hence the clearing.
    s_Counting.store(false, std::memory_order_relaxed);
    Register& reg = TheRegister();
    std::lock_guard lock(reg.mutex);
    reg.live.clear();
}

// Runs inside Object's constructor, when the derived class is not built yet, so just the address
// is stored and Take reads the class later.
void ObjectCensus::Born(const Object* object) {
    Register& reg = TheRegister();
    std::lock_guard lock(reg.mutex);
    reg.live.insert(object);
}

// Erasing an unknown address does nothing, which covers objects made before Start. Hollow also
// ends up here through the destructor, and the husk it leaves is not added again.
void ObjectCensus::Died(const Object* object) {
    Register& reg = TheRegister();
    std::lock_guard lock(reg.mutex);
    reg.live.erase(object);
}

std::vector<ObjectCensus::Line> ObjectCensus::Take() {
    // Classes are told apart under the lock; their names, which allocate, are looked up after it.
    // A destroyed object that is still referenced is counted apart: it is what a forgotten handle keeps.
    std::map<std::pair<std::type_index, bool>, std::pair<const std::type_info*, int64_t>> byClass;
    {
        Register& reg = TheRegister();
        std::lock_guard lock(reg.mutex);
        for (const Object* object : reg.live) {
            const std::type_info& type = typeid(*object);
            auto& entry = byClass[{std::type_index(type), !object->IsAlive()}];
            entry.first = &type;
            ++entry.second;
        }
    }
    std::map<std::string, int64_t> byName;
    // Adding rather than assigning merges classes that share a full name into one line.
    for (const auto& [id, entry] : byClass)
        byName[Types::Of(*entry.first).fullName + (id.second ? " (destroyed)" : "")] += entry.second;
    std::vector<Line> lines;
    for (auto& [name, count] : byName) lines.push_back({name, count});
    SortLargestFirst(lines);
    return lines;
}

std::vector<ObjectCensus::Line> ObjectCensus::Change(const std::vector<Line>& before, const std::vector<Line>& after) {
    std::map<std::string, int64_t> change;
    // A class missing from one list counts as 0 there: 5 before and 8 after gives 3, while 2
    // before and none after gives -2.
    for (const Line& line : after) change[line.type] += line.count;
    for (const Line& line : before) change[line.type] -= line.count;
    std::vector<Line> lines;
    for (auto& [name, count] : change)
        if (count != 0) lines.push_back({name, count});
    SortLargestFirst(lines);
    return lines;
}

}  // namespace Engine
