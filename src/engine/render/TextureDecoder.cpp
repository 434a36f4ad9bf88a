#include "engine/render/TextureDecoder.h"

#include "engine/render/Texture.h"

#include <algorithm>
#include <chrono>

namespace engine {

std::optional<std::vector<uint8_t>> PendingPixels::Take() {
    std::unique_lock lock(mutex_);
    if (state_ == State::Queued) {
        state_ = State::Taken;  // the caller reads the file itself; the worker passes it by
        return std::nullopt;
    }
    done_.wait(lock, [this] { return state_ != State::Decoding; });
    if (state_ != State::Done) return std::nullopt;
    state_ = State::Taken;
    return std::move(pixels_);
}

bool PendingPixels::Holding() const {
    std::lock_guard lock(mutex_);
    return state_ == State::Done;
}

bool PendingPixels::Begin() {
    std::lock_guard lock(mutex_);
    if (state_ != State::Queued) return false;
    state_ = State::Decoding;
    return true;
}

void PendingPixels::Finish(std::optional<std::vector<uint8_t>> pixels) {
    {
        std::lock_guard lock(mutex_);
        if (pixels) {
            pixels_ = std::move(*pixels);
            state_ = State::Done;
        } else {
            state_ = State::Failed;
        }
    }
    done_.notify_all();
}

TextureDecoder::~TextureDecoder() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    if (worker_.joinable()) worker_.join();
}

void TextureDecoder::Prefetch(const std::shared_ptr<const Texture>& texture) {
    if (!texture || texture->source_.empty() || !texture->pixels_.empty() || texture->gpu_ ||
        texture->pending_) {
        return;
    }
    auto pending =
        std::make_shared<PendingPixels>(texture->source_, texture->width_, texture->height_);
    texture->pending_ = pending;
    {
        std::lock_guard lock(mutex_);
        queue_.push_back({texture, std::move(pending)});
        if (!worker_.joinable()) worker_ = std::thread([this] { Run(); });
    }
    wake_.notify_one();
}

void TextureDecoder::PrefetchGrey(const std::shared_ptr<const Texture>& texture) {
    if (!texture || texture->source_.empty() || texture->greyPending_) return;
    auto pending =
        std::make_shared<PendingPixels>(texture->source_, texture->width_, texture->height_);
    texture->greyPending_ = pending;
    {
        std::lock_guard lock(mutex_);
        queue_.push_back({texture, std::move(pending), true});
        if (!worker_.joinable()) worker_ = std::thread([this] { Run(); });
    }
    wake_.notify_one();
}

std::vector<std::shared_ptr<const Texture>> TextureDecoder::Alive(
    std::vector<std::weak_ptr<const Texture>>& textures) {
    std::vector<std::shared_ptr<const Texture>> alive;
    for (const auto& weak : textures) {
        if (auto texture = weak.lock()) alive.push_back(std::move(texture));
    }
    return alive;
}

std::vector<std::shared_ptr<const Texture>> TextureDecoder::TakeDecoded() {
    std::vector<std::weak_ptr<const Texture>> decoded;
    {
        std::lock_guard lock(mutex_);
        if (decoded_.empty()) return {};
        decoded.swap(decoded_);
    }
    return Alive(decoded);
}

std::vector<std::shared_ptr<const Texture>> TextureDecoder::TakeDecodedGrey() {
    std::vector<std::weak_ptr<const Texture>> decoded;
    {
        std::lock_guard lock(mutex_);
        if (decodedGrey_.empty()) return {};
        decoded.swap(decodedGrey_);
    }
    return Alive(decoded);
}

void TextureDecoder::Drain() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock,
               [this] { return !busy_ && (queue_.empty() || HeldBytes() >= mostHeldBytes_); });
}

size_t TextureDecoder::HeldBytes() {
    std::erase_if(held_,
                  [](const Job& job) { return job.texture.expired() || !job.pending->Holding(); });
    size_t bytes = 0;
    for (const Job& job : held_) {
        bytes += static_cast<size_t>(job.pending->width_) * job.pending->height_ * 4;
    }
    return bytes;
}

void TextureDecoder::Run() {
    // Taking a picture does not wake the worker; while it waits on the limit it looks again
    // after a short nap.
    constexpr auto kLookAgain = std::chrono::milliseconds(20);
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (stopping_) return;
        if (HeldBytes() >= mostHeldBytes_) {
            idle_.notify_all();
            wake_.wait_for(lock, kLookAgain);
            continue;
        }
        Job job = std::move(queue_.front());
        queue_.pop_front();
        busy_ = true;
        lock.unlock();
        // A texture nobody holds any longer is passed by.
        if (!job.texture.expired() && job.pending->Begin()) {
            auto pixels = Texture::ReadPremultiplied(job.pending->file_, job.pending->width_,
                                                     job.pending->height_);
            const bool read = pixels.has_value();
            if (read && job.grey) Texture::ToGrey(*pixels);
            job.pending->Finish(std::move(pixels));
            lock.lock();
            if (read) {
                (job.grey ? decodedGrey_ : decoded_).push_back(job.texture);
                held_.push_back(std::move(job));
            }
        } else {
            lock.lock();
        }
        busy_ = false;
        if (queue_.empty()) idle_.notify_all();
    }
}

}  // namespace engine
