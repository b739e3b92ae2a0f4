/*
 * Wraps zlib to unpack and pack whole strings in memory.
 */
#include "platform/runtime/inflate.h"

#include <array>
#include <stdexcept>

#define ZLIB_CONST
#include <zlib.h>

namespace platform::runtime {

std::string inflate(std::string_view stream) {
    z_stream state{};
    state.next_in = reinterpret_cast<const Bytef*>(stream.data());
    state.avail_in = static_cast<uInt>(stream.size());

    std::string bytes;
    std::array<char, 4096> buffer;
    int status = inflateInit(&state);
    while (status == Z_OK) {
        state.next_out = reinterpret_cast<Bytef*>(buffer.data());
        state.avail_out = buffer.size();
        // The leading `::` picks zlib's function over this one. Input that is cut short ends in an
        // error status once no progress is possible, which leaves the loop.
        status = ::inflate(&state, Z_NO_FLUSH);
        // Appended before the status is checked, since the call that ends the stream may also
        // yield bytes.
        bytes.append(buffer.data(), buffer.size() - state.avail_out);
    }
    inflateEnd(&state);
    if (status != Z_STREAM_END)
        throw std::runtime_error("damaged zlib stream");
    return bytes;
}

std::string deflate(std::string_view bytes) {
    // An upper bound for the buffer; `compress` replaces it with the length actually written.
    uLongf size = compressBound(bytes.size());
    std::string stream(size, '\0');
    if (compress(reinterpret_cast<Bytef*>(stream.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()),
                 bytes.size()) != Z_OK)
        throw std::bad_alloc();
    stream.resize(size);
    return stream;
}

} // namespace platform::runtime
