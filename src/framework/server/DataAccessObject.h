#pragma once
#include <utility>

namespace Tarnwick::Core {

/// A data model over one raw record: the record is created empty and replaced when a stored one is loaded.
// TODO(server): the server's data models share this base; it only holds and swaps the raw record so far.
template <class Raw>
class DataAccessObject {
public:
    virtual ~DataAccessObject() = default;

    /// Takes a loaded record in place of the current one.
    void Load(Raw raw) { m_Raw = std::move(raw); }
    const Raw& raw() const { return m_Raw; }

protected:
    Raw& rawData() { return m_Raw; }

private:
    Raw m_Raw{};
};

}  // namespace Tarnwick::Core
