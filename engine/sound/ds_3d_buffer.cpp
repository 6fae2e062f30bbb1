/*
 * Sets the positional settings only after the plain buffer has been created, and clears them again
 * before that buffer is dropped.
 */
#include "engine/sound/ds_3d_buffer.h"

CDS3DBuffer::~CDS3DBuffer() {
    CDS3DBuffer::Release();
}

bool CDS3DBuffer::Create(const platform::PcmFormat& format, uint32_t size) {
    if (!CDSBuffer::Create(format, size)) return false;
    has_positional_settings_ = true;
    min_distance_ = kMinDistance;
    return true;
}

void CDS3DBuffer::Release() {
    has_positional_settings_ = false;
    min_distance_ = 0.0f;
    CDSBuffer::Release();
}
