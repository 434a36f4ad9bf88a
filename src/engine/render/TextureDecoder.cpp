/*
 * Decodes queued textures on worker threads and settles who reads each file. Prefetch gives the
 * texture and a queued Job the same PendingPixels; whichever of Take and Begin first finds it
 * Queued decides whether the caller or a worker reads. Run publishes pixels through Finish and
 * then lists the texture for TakeDecoded or TakeDecodedGrey. The decoder's mutex_ guards queue,
 * lists and counters, and each PendingPixels has its own, which may be locked while holding the
 * decoder's but not the other way round.
 */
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
    // Only a decode under way is waited for. A failed one, or pixels already taken, gives nullopt
    // at once.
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
    // False when Take was there first; the worker then leaves the file alone.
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
            // Failure is a state of its own, so that a caller waiting in Take wakes and tries the
            // file itself.
            state_ = State::Failed;
        }
    }
    done_.notify_all();
}

unsigned TextureDecoder::DefaultWorkers() {
    // hardware_concurrency may return 0 when unknown, which gives one worker. Four cores give 2,
    // eight give 3.
    return std::clamp(std::thread::hardware_concurrency() / 2, 1u, 3u);
}

size_t TextureDecoder::Job::Bytes() const {
    // Counted from the pending size, since the texture may be gone. A 2048x2048 page is 16 MB, so
    // four fill the default limit.
    return static_cast<size_t>(pending->width_) * pending->height_ * 4;
}

TextureDecoder::~TextureDecoder() {
    {
        std::lock_guard lock(mutex_);
        // Set under the lock, so that a worker about to sleep cannot miss it. Jobs still queued
        // are dropped, while a decode under way is finished before join returns.
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& worker : workers_) worker.join();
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
        // The queue holds the texture weakly and does not keep it alive. Threads start with the
        // first job, so an unused decoder has none.
        queue_.push_back({texture, std::move(pending), queued_++});
        while (workers_.size() < workerCount_) workers_.emplace_back([this] { Run(); });
    }
    wake_.notify_one();
}

void TextureDecoder::Hurry(const Texture& texture) {
    std::lock_guard lock(mutex_);
    if (!texture.pending_) return;
    const auto found = std::find_if(queue_.begin(), queue_.end(), [&](const Job& job) {
        return job.pending == texture.pending_;
    });
    if (found == queue_.end() || found->hurried) return;
    // Behind those hurried before it, which were wanted first.
    const auto place =
        std::find_if(queue_.begin(), found, [](const Job& job) { return !job.hurried; });
    found->hurried = true;
    std::rotate(place, found, std::next(found));
}

void TextureDecoder::PrefetchGrey(const std::shared_ptr<const Texture>& texture) {
    // Unlike Prefetch this ignores pixels_ and gpu_: the grey picture is made from the file even
    // when the coloured one is loaded.
    if (!texture || texture->source_.empty() || texture->greyPending_) return;
    auto pending =
        std::make_shared<PendingPixels>(texture->source_, texture->width_, texture->height_);
    texture->greyPending_ = pending;
    {
        std::lock_guard lock(mutex_);
        queue_.push_back({texture, std::move(pending), queued_++, true});
        while (workers_.size() < workerCount_) workers_.emplace_back([this] { Run(); });
    }
    wake_.notify_one();
}

std::vector<std::shared_ptr<const Texture>> TextureDecoder::Take(Decoded& from) {
    Decoded decoded;
    {
        std::lock_guard lock(mutex_);
        if (from.empty()) return {};
        // Swapped out under the lock, so that sorting does not hold up the workers.
        decoded.swap(from);
    }
    // Workers side by side may finish out of turn.
    std::sort(decoded.begin(), decoded.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::shared_ptr<const Texture>> alive;
    for (const auto& [order, weak] : decoded) {
        if (auto texture = weak.lock()) alive.push_back(std::move(texture));
    }
    return alive;
}

std::vector<std::shared_ptr<const Texture>> TextureDecoder::TakeDecoded() { return Take(decoded_); }

std::vector<std::shared_ptr<const Texture>> TextureDecoder::TakeDecodedGrey() {
    return Take(decodedGrey_);
}

void TextureDecoder::Drain() {
    std::unique_lock lock(mutex_);
    // A full limit also ends the wait, since the workers would not go on until somebody takes a
    // picture.
    idle_.wait(lock,
               [this] { return busy_ == 0 && (queue_.empty() || HeldBytes() >= mostHeldBytes_); });
}

size_t TextureDecoder::HeldBytes() {
    // Pictures taken or orphaned since the last look stop counting here, as nothing reports them.
    std::erase_if(held_,
                  [](const Job& job) { return job.texture.expired() || !job.pending->Holding(); });
    size_t bytes = 0;
    for (const Job& job : held_) bytes += job.Bytes();
    return bytes;
}

void TextureDecoder::Run() {
    // Taking a picture does not wake the workers; while they wait on the limit they look again
    // after a short nap.
    constexpr auto kLookAgain = std::chrono::milliseconds(20);
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (stopping_) return;
        // Checked before a job is popped, without its own size, so the last one may pass the
        // limit: 60 MB held still admits a 16 MB page.
        if (HeldBytes() + decodingBytes_ >= mostHeldBytes_) {
            if (busy_ == 0) idle_.notify_all();
            wake_.wait_for(lock, kLookAgain);
            continue;
        }
        Job job = std::move(queue_.front());
        queue_.pop_front();
        ++busy_;
        // Kept in a local because job may be moved into held_ before the count is taken back.
        const size_t bytes = job.Bytes();
        decodingBytes_ += bytes;
        // Reading runs unlocked, so that other workers and the main thread can use the queue
        // meanwhile.
        lock.unlock();
        // A texture nobody holds any longer is passed by.
        if (!job.texture.expired() && job.pending->Begin()) {
            auto pixels = Texture::ReadPremultiplied(job.pending->file_, job.pending->width_,
                                                     job.pending->height_);
            const bool read = pixels.has_value();
            if (read && job.grey) Texture::ToGrey(*pixels);
            // Before locking again, so that a caller waiting in Take gets the pixels at once.
            job.pending->Finish(std::move(pixels));
            lock.lock();
            if (read) {
                (job.grey ? decodedGrey_ : decoded_).emplace_back(job.order, job.texture);
                held_.push_back(std::move(job));
            }
        } else {
            lock.lock();
        }
        --busy_;
        decodingBytes_ -= bytes;
        if (busy_ == 0) idle_.notify_all();
    }
}

}  // namespace engine
