// Reads the pictures of file textures on worker threads before they are first drawn, in the
// order they are asked for, so that opening a window finds its atlas pages decoded instead of
// stopping the frame for zlib. A few workers read side by side: the first screens draw from
// several pages at once, and one worker alone left the main screen waiting for them one after
// another. A run service: the workers end with the run.
//
// A texture handed over keeps its size and stays usable at once; whoever asks for its pixels
// first takes the worker's result, waits for a decode under way, or reads the file itself when
// the worker has not reached it. Decoded pictures that nobody has taken are held up to a limit,
// past which the worker waits, so that a run that never draws (the playtest) does not hold every
// page. The renderer takes the decoded ones each frame and uploads them ahead of their first use.
// A page that is drawn grey can have its grey picture made the same way, so that the first grey
// draw finds it on the GPU instead of reading and converting the page in the frame.
#pragma once

#include <algorithm>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace engine {

class Texture;

// The worker's side of one texture's pixels, shared between the texture and the worker.
class PendingPixels {
public:
    PendingPixels(std::filesystem::path file, int width, int height)
        : file_(std::move(file)), width_(width), height_(height) {}

    // The decoded pixels: waits while the worker decodes them; nullopt when the worker had not
    // started (it then leaves them to the caller) or could not read the file.
    std::optional<std::vector<uint8_t>> Take();
    // Decoded and not taken yet.
    bool Holding() const;

private:
    friend class TextureDecoder;
    enum class State { Queued, Decoding, Done, Failed, Taken };

    bool Begin();
    void Finish(std::optional<std::vector<uint8_t>> pixels);

    const std::filesystem::path file_;
    const int width_;
    const int height_;
    mutable std::mutex mutex_;
    std::condition_variable done_;
    State state_ = State::Queued;
    std::vector<uint8_t> pixels_;
};

class TextureDecoder {
public:
    // Bytes of decoded pixels that nobody has taken, past which the worker waits.
    static constexpr size_t kMostHeldBytes = 64u << 20;

    // Workers reading side by side: half the machine's cores, at most three.
    static unsigned DefaultWorkers();

    explicit TextureDecoder(size_t mostHeldBytes = kMostHeldBytes,
                            unsigned workers = DefaultWorkers())
        : mostHeldBytes_(mostHeldBytes), workerCount_(std::max(workers, 1u)) {}
    ~TextureDecoder();
    TextureDecoder(const TextureDecoder&) = delete;
    TextureDecoder& operator=(const TextureDecoder&) = delete;

    // Queues a texture read from a file and never drawn; others are left alone.
    void Prefetch(const std::shared_ptr<const Texture>& texture);
    // Moves a queued texture ahead of those queued before it: something that draws from it
    // has just been made (a sprite of the page was loaded), so it is wanted before pages
    // queued on a guess. Textures not waiting in the queue are left alone.
    void Hurry(const Texture& texture);
    // Queues the grey picture of a texture read from a file (Material::Grey), made from the file
    // on the worker; once for each texture.
    void PrefetchGrey(const std::shared_ptr<const Texture>& texture);
    // The textures decoded since the last call, in the order they were queued (main thread).
    std::vector<std::shared_ptr<const Texture>> TakeDecoded();
    // The same for the grey pictures.
    std::vector<std::shared_ptr<const Texture>> TakeDecodedGrey();
    // Waits until the workers have been through everything queued so far, or waits on the limit
    // (tests, benchmarks).
    void Drain();

private:
    struct Job {
        std::weak_ptr<const Texture> texture;
        std::shared_ptr<PendingPixels> pending;
        uint64_t order = 0;
        bool grey = false;
        bool hurried = false;
        size_t Bytes() const;
    };
    // Decoded textures with the order they were queued in.
    using Decoded = std::vector<std::pair<uint64_t, std::weak_ptr<const Texture>>>;
    // Empties one of the lists of decoded textures (decoded_, decodedGrey_) and returns those
    // still alive, in the order they were queued.
    std::vector<std::shared_ptr<const Texture>> Take(Decoded& from);

    void Run();
    // Decoded pictures not taken yet of textures still alive, in bytes; the caller holds mutex_.
    size_t HeldBytes();

    const size_t mostHeldBytes_;
    const unsigned workerCount_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<Job> queue_;
    std::vector<Job> held_;
    Decoded decoded_;
    Decoded decodedGrey_;
    uint64_t queued_ = 0;
    unsigned busy_ = 0;
    size_t decodingBytes_ = 0;  // pictures being read now count against the limit too
    bool stopping_ = false;
    std::vector<std::thread> workers_;
};

}  // namespace engine
