#pragma once

#include <cstdint>

#include "net/packet/ipacket.h"

// The packets of one fixed size: scene announcements and their acknowledgements, the
// requested delay, the match-settings request, the end of an input phase and a
// spectator's request for inputs.

class CDPP_SCENE : public IPacket {
  public:
    int Serialize(uint8_t* buffer, size_t capacity) const override;
    bool Parse(const uint8_t* buffer, size_t length) override;
    uint8_t scene = 0;  // the scene the sender is in
};

class CDPP_SCENE_ACK : public IPacket {
  public:
    int Serialize(uint8_t* buffer, size_t capacity) const override;
    bool Parse(const uint8_t* buffer, size_t length) override;
    uint8_t scene = 0;  // the scene being acknowledged
};

class CDPP_DELAY : public IPacket {
  public:
    int Serialize(uint8_t* buffer, size_t capacity) const override;
    bool Parse(const uint8_t* buffer, size_t length) override;
    uint8_t delay = 0;  // the requested input delay
};

class CDPP_REQ_INFO : public IPacket {
  public:
    int Serialize(uint8_t* buffer, size_t capacity) const override;
    bool Parse(const uint8_t* buffer, size_t length) override;
};

class CDPP_TERMINATE : public IPacket {
  public:
    int Serialize(uint8_t* buffer, size_t capacity) const override;
    bool Parse(const uint8_t* buffer, size_t length) override;
};

class CDPP_REQ_REPLAY : public IPacket {
  public:
    int Serialize(uint8_t* buffer, size_t capacity) const override;
    bool Parse(const uint8_t* buffer, size_t length) override;
    uint32_t firstIndex = 0;  // the first wanted input index
    uint8_t matchId = 0;
};
