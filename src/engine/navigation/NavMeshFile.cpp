/*
 * Turns the baked links and the mesh tile into one block of bytes and back. Encoding appends to a
 * growing buffer, while decoding moves a cursor through a borrowed span and throws as soon as a
 * field doesn't fit. Both sides handle the same fields in the same order, so a layout change has
 * to be made in both.
 */
#include "engine/navigation/NavMeshFile.h"

#include <cstring>
#include <stdexcept>

namespace Engine {

namespace {

constexpr char Magic[4] = {'K', 'N', 'A', 'V'};

class FileWriter {
public:
    void Bytes(const void* data, size_t size) {
        const auto* bytes = static_cast<const uint8_t*>(data);
        out.insert(out.end(), bytes, bytes + size);
    }
    void U32(uint32_t value) { Bytes(&value, 4); }
    void F32(float value) { Bytes(&value, 4); }
    void Point(Vector3 v) { F32(v.x), F32(v.y), F32(v.z); }
    std::vector<uint8_t> out;
};

class FileReader {
public:
    explicit FileReader(std::span<const uint8_t> bytes) : m_Bytes(bytes) {}
    void Bytes(void* data, size_t size) {
        // The cursor never passes the end, so this subtraction can't wrap, whereas adding a huge
        // size to the cursor could.
        if (size > m_Bytes.size() - m_At) throw std::runtime_error("navigation file is cut short");
        std::memcpy(data, m_Bytes.data() + m_At, size);
        m_At += size;
    }
    uint32_t U32() {
        uint32_t value;
        Bytes(&value, 4);
        return value;
    }
    float F32() {
        float value;
        Bytes(&value, 4);
        return value;
    }
    Vector3 Point() {
        // Declarators and braced initialisers are evaluated left to right, so the floats are read
        // in the order they were written.
        const float x = F32(), y = F32();
        return {x, y, F32()};
    }
    size_t Left() const { return m_Bytes.size() - m_At; }

private:
    std::span<const uint8_t> m_Bytes;
    size_t m_At = 0;
};

}  // namespace

std::vector<uint8_t> NavMeshFile::Encode() const {
    FileWriter writer;
    writer.Bytes(Magic, 4);
    writer.U32(Version);
    writer.U32(uint32_t(links.size()));
    for (const NavLinkDesc& link : links) {
        writer.Point(link.start), writer.Point(link.end), writer.F32(link.radius);
        // The flag is widened to four bytes, which makes a link seven floats and two integers: 9 *
        // 4 = 36 bytes, the size the decoder counts with.
        writer.U32(link.bidirectional), writer.U32(uint32_t(link.area));
    }
    writer.U32(uint32_t(tile.size()));
    writer.Bytes(tile.data(), tile.size());
    return writer.out;
}

NavMeshFile NavMeshFile::Decode(std::span<const uint8_t> bytes) {
    FileReader reader(bytes);
    char magic[4];
    reader.Bytes(magic, 4);
    if (std::memcmp(magic, Magic, 4) != 0) throw std::runtime_error("not a navigation file");
    if (reader.U32() != Version) throw std::runtime_error("navigation file of another version");
    NavMeshFile file;
    const uint32_t linkCount = reader.U32();
    // Each link takes 36 bytes; a count beyond what is left is a broken file, not a reason to allocate.
    if (linkCount > reader.Left() / 36) throw std::runtime_error("navigation file is cut short");
    for (uint32_t i = 0; i < linkCount; ++i) {
        NavLinkDesc link;
        link.start = reader.Point(), link.end = reader.Point(), link.radius = reader.F32();
        link.bidirectional = reader.U32() != 0;
        link.area = int(reader.U32());
        // A stored 0xFFFFFFFF turns into -1 and fails the first test; 5 fails the second.
        if (link.area < 0 || link.area >= NavArea::Count) throw std::runtime_error("navigation link of no known area");
        file.links.push_back(link);
    }
    const uint32_t tileSize = reader.U32();
    // Tested before the resize, so a damaged size can't cause a large allocation.
    if (tileSize > reader.Left()) throw std::runtime_error("navigation file is cut short");
    file.tile.resize(tileSize);
    reader.Bytes(file.tile.data(), tileSize);
    return file;
}

}  // namespace Engine
