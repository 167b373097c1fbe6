/*
 * Packs text in one call, since the largest possible result is known beforehand, but unpacks chunk
 * by chunk, since the unpacked size is not.
 */
#include "engine/data/Deflate.h"

#include <zlib.h>

#include <cstring>

namespace Engine {

std::string Deflate::Pack(std::string_view text) {
    // Goes in as the room available and comes back as the bytes written, hence the `resize` below.
    uLongf size = compressBound(static_cast<uLong>(text.size()));
    std::string packed(size, '\0');
    if (compress2(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(text.data()),
                  static_cast<uLong>(text.size()), Z_DEFAULT_COMPRESSION) != Z_OK)
        throw std::runtime_error("the text could not be packed");
    packed.resize(size);
    return packed;
}

std::string Deflate::Unpack(std::string_view packed, size_t limit) {
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK) throw DecodeError("the unpacker could not start");
    // Declared only after a successful start, so that the stream's memory is released on each way
    // out, the throws included.
    struct End {
        z_stream& stream;
        ~End() { inflateEnd(&stream); }
    } end{stream};
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
    stream.avail_in = static_cast<uInt>(packed.size());
    std::string text;
    char chunk[16384];
    int status = Z_OK;
    while (status != Z_STREAM_END) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk);
        stream.avail_out = sizeof chunk;
        status = inflate(&stream, Z_NO_FLUSH);
        if (status != Z_OK && status != Z_STREAM_END) throw DecodeError("the bytes are no packed text");
        text.append(chunk, sizeof chunk - stream.avail_out);
        // Checked after each chunk, so `text` passes the limit by at most 16384 bytes before the
        // loop gives up.
        if (text.size() > limit) throw DecodeError("the packed text is larger than allowed");
        // Room left in the chunk but no input means that the stream's end is absent; a full chunk
        // may still have output waiting.
        if (status == Z_OK && stream.avail_in == 0 && stream.avail_out != 0)
            throw DecodeError("the packed text is cut short");
    }
    return text;
}

}  // namespace Engine
