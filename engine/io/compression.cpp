/*
 * Runs zlib over whole memory buffers: one deflate or inflate call gets the full input and the
 * full output room, and only Z_STREAM_END counts as success. The free functions set up and tear
 * down a stream per call, while the class keeps one from constructor to destructor and resets it
 * before each input. Lengths are checked against zlib's counter type before they are stored in the
 * stream.
 */
#include "engine/io/compression.h"

#include <zlib.h>

#include <limits>

namespace {

// Must hold before PrepareStream casts a length to uInt. With a 32-bit uInt, a length of 2^32 + 5
// would otherwise be cut to 5 and pass for a complete input.
bool FitsZlib(size_t length) {
    return length <= std::numeric_limits<uInt>::max();
}

void PrepareStream(z_stream* stream, const void* source, size_t source_length, void* destination,
                   size_t destination_capacity) {
    // zlib declares its input pointer without const by default, but deflate and inflate only read
    // through it.
    stream->next_in = static_cast<Bytef*>(const_cast<void*>(source));
    stream->avail_in = static_cast<uInt>(source_length);
    stream->next_out = static_cast<Bytef*>(destination);
    stream->avail_out = static_cast<uInt>(destination_capacity);
}

}  // namespace

size_t CompressBuffer(const void* source, size_t source_length, void* destination,
                      size_t destination_capacity) {
    if (!FitsZlib(source_length) || !FitsZlib(destination_capacity)) return 0;
    z_stream stream{};
    if (deflateInit(&stream, Z_DEFAULT_COMPRESSION) != Z_OK) return 0;
    PrepareStream(&stream, source, source_length, destination, destination_capacity);
    int result = deflate(&stream, Z_FINISH);
    // zlib counts avail_out down as it writes: a capacity of 100 with 40 left means 60 bytes were
    // written.
    size_t written = destination_capacity - stream.avail_out;
    // deflateEnd stands first in the condition so that the stream's memory is released even when
    // deflate did not finish. Any result but Z_STREAM_END, such as Z_OK when the output room ran
    // out, gives 0.
    if (deflateEnd(&stream) != Z_OK || result != Z_STREAM_END) return 0;
    return written;
}

size_t UncompressBuffer(const void* source, size_t source_length, void* destination,
                        size_t destination_capacity) {
    if (!FitsZlib(source_length) || !FitsZlib(destination_capacity)) return 0;
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK) return 0;
    PrepareStream(&stream, source, source_length, destination, destination_capacity);
    int result = inflate(&stream, Z_NO_FLUSH);
    size_t written = destination_capacity - stream.avail_out;
    if (inflateEnd(&stream) != Z_OK || result != Z_STREAM_END) return 0;
    return written;
}

struct ZlibDeflater::Stream {
    z_stream z{};
    bool ready = false;
};

ZlibDeflater::ZlibDeflater() : stream_(new Stream) {
    // A constructor has no result to return, so a failed setup is remembered here: Compress then
    // gives 0 and the destructor skips deflateEnd.
    stream_->ready = deflateInit(&stream_->z, Z_DEFAULT_COMPRESSION) == Z_OK;
}

ZlibDeflater::~ZlibDeflater() {
    if (stream_->ready) deflateEnd(&stream_->z);
    delete stream_;
}

size_t ZlibDeflater::Compress(const void* source, size_t source_length, void* destination,
                              size_t destination_capacity) {
    if (!stream_->ready || !FitsZlib(source_length) || !FitsZlib(destination_capacity)) return 0;
    // Restores the freshly initialised state but keeps the allocated memory. It also discards what
    // an unfinished call left behind, so a destination that was too small does not spoil the next
    // compression.
    if (deflateReset(&stream_->z) != Z_OK) return 0;
    PrepareStream(&stream_->z, source, source_length, destination, destination_capacity);
    const int result = deflate(&stream_->z, Z_FINISH);
    return result == Z_STREAM_END ? destination_capacity - stream_->z.avail_out : 0;
}
