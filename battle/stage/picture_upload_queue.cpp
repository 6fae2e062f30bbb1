/*
 * Spreads the upload of a background's textures over several frames by queueing their handles with
 * their sizes and handing over a limited batch at each call. Textures leave in the order they were
 * added.
 */
#include "battle/stage/picture_upload_queue.h"

#include <vector>

#include "battle/stage/background_base.h"
#include "engine/render/draw_backend.h"

PictureUploadQueue::PictureUploadQueue(const BackgroundBase& background) {
    for (TextureHandle texture : background.tileTextures) Add(texture);
    for (TextureHandle texture : background.pictureTextures) Add(texture);
}

void PictureUploadQueue::Add(TextureHandle texture) {
    if (texture == 0) return;
    int width = 0;
    int height = 0;
    GetDrawBackend().GetTextureSize(texture, &width, &height);
    // The width is widened before multiplying, so the product is computed in 64 bits.
    waiting_.push_back({texture, static_cast<std::int64_t>(width) * height});
}

void PictureUploadQueue::UploadSome() {
    std::vector<TextureHandle> batch;
    std::int64_t texels = 0;
    while (!waiting_.empty()) {
        const Waiting& next = waiting_.front();
        // The limit applies only once the batch has something in it, so an oversized picture goes
        // alone instead of blocking the queue. Four 256 by 256 tiles meet the limit exactly and
        // still go together.
        if (!batch.empty() && texels + next.texels > kTexelsPerFrame) break;
        texels += next.texels;
        batch.push_back(next.texture);
        waiting_.pop_front();
    }
    if (!batch.empty()) GetDrawBackend().UploadTextures(batch);
}
