#pragma once

#include <memory>
#include <string>

// One Ogg Vorbis stream decoded from a data file (from the archives or the disk). The
// decoder's own types stay inside ogg_stream.cpp.
class OggStream {
  public:
    // What Read returns for a gap in the data; the decoder has moved past it.
    static constexpr long kHole = -3;

    OggStream();
    ~OggStream();
    OggStream(const OggStream&) = delete;
    OggStream& operator=(const OggStream&) = delete;

    // Opens the file and reads the stream's headers; false (nothing open) on failure.
    bool Open(const std::string& path);
    void Close();
    bool IsOpen() const;

    int GetChannels() const;
    long GetRate() const;
    // Decodes up to bytes bytes of 16-bit little-endian signed samples. Returns the bytes
    // decoded, 0 at the end of the stream, kHole or another negative value on a fault.
    long Read(void* buffer, int bytes);
    // The play position in seconds; seeking moves it (false when the seek fails).
    double TimeTell();
    bool TimeSeek(double seconds);

  private:
    struct Decoder;
    std::unique_ptr<Decoder> decoder_;
};
