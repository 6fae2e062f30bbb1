#pragma once

#include <cstddef>

// One-shot zlib streams. Both return the number of bytes written to the destination, or 0
// when the whole input could not be processed into it (the caller then treats the data as
// absent).
size_t CompressBuffer(const void* source, size_t source_length, void* destination,
                      size_t destination_capacity);
// Succeeds only for a complete, valid stream: truncated or corrupt input gives 0, never the
// part decompressed so far (replay data from the network passes through here).
size_t UncompressBuffer(const void* source, size_t source_length, void* destination,
                        size_t destination_capacity);

// A deflate stream kept for many one-shot compressions: the same output as CompressBuffer
// without setting up (and zeroing) the stream's quarter megabyte every time. One object
// per thread.
class ZlibDeflater {
  public:
    ZlibDeflater();
    ~ZlibDeflater();
    ZlibDeflater(const ZlibDeflater&) = delete;
    ZlibDeflater& operator=(const ZlibDeflater&) = delete;

    size_t Compress(const void* source, size_t source_length, void* destination,
                    size_t destination_capacity);

  private:
    struct Stream;
    Stream* stream_;
};
