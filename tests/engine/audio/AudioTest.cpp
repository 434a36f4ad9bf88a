/*
 * Writes small WAV files to a temporary folder and plays them, first on a silent device and then
 * through SDL's mixer. A clip is loaded from the run's resources and started by an AudioSource or
 * by the device itself, which answers with a Voice to ask about later. The silent tests move time
 * by running frames of known length, so positions, gains and voice counts can be worked out
 * beforehand. Log messages are collected along the way, because load errors and full channels show
 * there. The mixer tests wait on the real clock and change an environment variable, which they put
 * back.
 */
#include "engine/Runtime.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

using namespace engine;
namespace fs = std::filesystem;

namespace {

// The defaults describe one second of mono sound. A frame is one sample for each channel, so the
// length is frames / rate whatever the channel count: 44100 frames at 22050 a second last 2 s, in
// stereo too.
struct WavShape {
    int rate = 44100;
    int channels = 1;
    int frames = 44100;
    // The format tag of the WAV header: 1 is plain PCM and 0xFFFE the extensible form. WriteWav
    // writes the same 16-bit samples whatever the tag says.
    uint16_t tag = 1;
    bool listBeforeData = false;  // an odd-sized extra chunk, padded
    int missingFrames = 0;        // the data chunk claims more than the file holds
};

// WAV numbers are little-endian, so the low byte goes first on any machine: 0x1234 becomes the
// bytes 34 12.
void Put16(std::string& out, uint16_t v) { out += {char(v & 0xFF), char(v >> 8)}; }
void Put32(std::string& out, uint32_t v) {
    Put16(out, uint16_t(v & 0xFFFF));
    Put16(out, uint16_t(v >> 16));
}

// Puts the body together first, because the RIFF header in front of it must state its size,
// counted from "WAVE" on. The default shape gives 4 + 24 + 8 + 88200 = 88236 bytes: the word, the
// format chunk, the data header and the samples. The samples are all zero, which is silence.
void WriteWav(const fs::path& file, const WavShape& shape) {
    // Bytes in one frame, at two bytes a sample: 2 for mono, 4 for stereo.
    const int block = shape.channels * 2;
    std::string body = "WAVE";
    body += "fmt ";
    Put32(body, 16);
    Put16(body, shape.tag);
    Put16(body, uint16_t(shape.channels));
    Put32(body, uint32_t(shape.rate));
    Put32(body, uint32_t(shape.rate * block));
    Put16(body, uint16_t(block));
    Put16(body, 16);
    if (shape.listBeforeData) {
        body += "LIST";
        // The size says 3 but four bytes follow, since RIFF pads a chunk to an even length without
        // counting the pad. A reader that skips just three bytes would miss the start of the data
        // chunk.
        Put32(body, 3);
        body += std::string("abc") + '\0';
    }
    body += "data";
    // With 4410 frames and 1000 missing, the header claims 10820 bytes while 8820 follow. The
    // length must then come from what is there, 0.1 s, and not from the claim.
    Put32(body, uint32_t((shape.frames + shape.missingFrames) * block));
    body += std::string(size_t(shape.frames * block), '\0');
    std::string file_text = "RIFF";
    Put32(file_text, uint32_t(body.size()));
    file_text += body;
    fs::create_directories(file.parent_path());
    // The stream is a temporary, closed at the end of this statement, so the file is complete when
    // the function returns.
    std::ofstream(file, std::ios::binary) << file_text;
}

// A folder of assets made for the test: clips of known lengths.
struct ClipFolder {
    fs::path root;
    ClipFolder() {
        // The name of the running test is part of the path, which keeps the tests from sharing a
        // folder. It can be asked for only while a test runs, so a ClipFolder must be made inside
        // one.
        root = fs::temp_directory_path() /
               ("snack-audio-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an interrupted earlier run may have left under the same name.
        fs::remove_all(root);
        WriteWav(root / "AudioClips/clips/short.wav", {.frames = 4410});    // 0.1 s
        WriteWav(root / "AudioClips/clips/second.wav", {.frames = 44100});  // 1 s
        // The music is stereo and lasts 88200 / 44100 = 2 s; the looping and fading tests count on
        // that length.
        WriteWav(root / "AudioClips/bgms/Normal.wav", {.channels = 2, .frames = 88200});
        WriteWav(root / "AudioClips/bgms/Heart.wav", {.channels = 2, .frames = 88200});
        fs::create_directories(root / "AudioClips/clips");
        std::ofstream(root / "AudioClips/clips/broken.wav") << "not a sound";
    }
    ~ClipFolder() { fs::remove_all(root); }
};

// Collects log entries for as long as it lives. The listener keeps a pointer to this object, so
// the object must stay where it was made, and the destructor has to take the listener out before
// the entries go.
struct Messages {
    std::vector<LogEntry> entries;
    int id = 0;
    Messages() {
        Log::SetQuiet(true);
        id = Log::AddListener([this](const LogEntry& e) { entries.push_back(e); });
    }
    ~Messages() {
        Log::RemoveListener(id);
        Log::SetQuiet(false);
    }
    int Count(LogLevel level) const {
        int n = 0;
        for (const auto& e : entries) n += e.level == level;
        return n;
    }
};

// The order of the members matters, as they are destroyed from last to first: the run goes while
// its messages are still collected and its files still exist, then the listener, then the folder.
// The device pointer owns nothing.
struct SilentRun : ::testing::Test {
    ClipFolder folder;
    Messages log;
    std::unique_ptr<Runtime> run;
    AudioDevice* device = nullptr;

    void SetUp() override {
        run = std::make_unique<Runtime>(Runtime::Options{{folder.root}});
        RegisterAudioTypes(run->Types());
        device = &AudioDevice::Start(*run, AudioMode::Silent);
    }
    std::shared_ptr<const AudioClip> Clip(std::string_view path) {
        return run->Resources().Load<AudioClip>(path);
    }
    // With active false the object is switched off before the source is added, so a test can set
    // play on awake before the source first wakes.
    AudioSource& Source(std::string_view clip, bool active = true) {
        SceneObject& object = run->World().CreateObject("Speaker");
        object.SetActive(active);
        AudioSource* source = object.AddComponent<AudioSource>();
        source->SetClip(Clip(clip));
        return *source;
    }
    // Runs the time in frames of at most 0.25 s: 0.6 s becomes 0.25, 0.25 and 0.1. The small bound
    // stops a rounding remainder from causing one more frame.
    void Advance(double seconds) {
        for (; seconds > 1e-9; seconds -= 0.25) run->Frame(std::min(seconds, 0.25));
    }
};

}  // namespace

TEST(WavFormat, ReadsLengthFromTheHeaderAndNamesWhatCannotPlay) {
    const fs::path file = fs::temp_directory_path() / "snack-audio-header.wav";
    const std::pair<WavShape, double> playable[] = {
        {{.frames = 22050}, 0.5},
        {{.rate = 22050, .channels = 2, .frames = 44100}, 2.0},
        {{.frames = 4410, .listBeforeData = true}, 0.1},
        {{.frames = 4410, .tag = 0xFFFE}, 0.1},
        {{.frames = 4410, .missingFrames = 1000}, 0.1},
    };
    for (const auto& [shape, seconds] : playable) {
        WriteWav(file, shape);
        auto format = ReadWavFormat(file);
        // The text after << is evaluated only when the check fails, which is when the variant does
        // hold the message; std::get would throw otherwise.
        ASSERT_TRUE(std::holds_alternative<WavFormat>(format)) << std::get<std::string>(format);
        EXPECT_NEAR(std::get<WavFormat>(format).Seconds(), seconds, 1e-9) << shape.frames;
        EXPECT_EQ(std::get<WavFormat>(format).channels, shape.channels);
    }

    WriteWav(file, {.tag = 2});
    EXPECT_EQ(std::get<std::string>(ReadWavFormat(file)), "its samples are compressed");
    // The length of 12 is given because the zero bytes in the size field would end a plain C
    // string early. The size of 4 covers just "WAVE", so the file is well formed but has no
    // chunks.
    std::ofstream(file, std::ios::binary) << std::string("RIFF\x04\0\0\0WAVE", 12);
    EXPECT_EQ(std::get<std::string>(ReadWavFormat(file)), "it has no format chunk");
    std::ofstream(file, std::ios::binary) << "OggS and more";
    EXPECT_EQ(std::get<std::string>(ReadWavFormat(file)), "not a WAV file");
    fs::remove(file);
    EXPECT_EQ(std::get<std::string>(ReadWavFormat(file)), "cannot be opened");
}

TEST_F(SilentRun, ClipsLoadByResourcePathWithTheirLengthButNoSamples) {
    auto clip = Clip("AudioClips/clips/second");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Name(), "AudioClips/clips/second");
    EXPECT_FLOAT_EQ(clip->Length(), 1.0f);
    EXPECT_FALSE(clip->HasSamples());
    // Compares pointers: while the first clip is held, asking again must give the same object.
    EXPECT_EQ(Clip("AudioClips/clips/second"), clip) << "loaded once";

    EXPECT_EQ(Clip("AudioClips/clips/nothing"), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 0) << "a missing clip is the caller's to report";
    EXPECT_EQ(Clip("AudioClips/clips/broken"), nullptr);
    // A fatal check, because back() on an empty list would be undefined.
    ASSERT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_NE(log.entries.back().message.find("broken.wav: not a WAV file"), std::string::npos);
}

TEST_F(SilentRun, SourcePlaysPausesAndEndsOnTheUnscaledClock) {
    AudioSource& source = Source("AudioClips/clips/second");
    run->Clock().SetTimeScale(0.0f);  // a guide step stops the game's time, not its sound
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    Advance(0.5);
    EXPECT_NEAR(source.Time(), 0.5f, 1e-4);

    source.Pause();
    Advance(1.0);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_NEAR(source.Time(), 0.5f, 1e-4) << "a paused sound keeps its place";
    source.UnPause();
    EXPECT_TRUE(source.IsPlaying());
    // Goes on from 0.5 s, so 0.75 s more runs past the end of the one-second clip and the source
    // stops by itself.
    Advance(0.75);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(device->ActiveVoices(), 0) << "its channel is free again";

    source.SetLoop(true);
    source.Play();
    // Two whole passes of the one-second clip and 0.25 s of the third, which is the position
    // expected below.
    Advance(2.25);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(source.Time(), 0.25f, 1e-4);
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.Time(), 0.0f);
}

TEST_F(SilentRun, PlayOnAwakeStartsWithTheObjectAndDisablingStopsEverything) {
    AudioSource& source = Source("AudioClips/clips/second", false);
    source.SetPlayOnAwake(true);
    source.Object().SetActive(true);
    EXPECT_TRUE(source.IsPlaying());
    source.PlayOneShot(Clip("AudioClips/clips/short"));
    // One voice for the source's own clip and one for the one-shot on top of it. Switching the
    // object off must end both.
    EXPECT_EQ(device->ActiveVoices(), 2);

    source.Object().SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(device->ActiveVoices(), 0);
}

TEST_F(SilentRun, OneShotsEndOnTimeAndTheOldestGivesWayWhenChannelsRunOut) {
    AudioSource& source = Source("AudioClips/clips/second");
    source.PlayOneShot(Clip("AudioClips/clips/short"));
    source.PlayOneShot(Clip("AudioClips/clips/second"), 0.5f);
    EXPECT_EQ(source.OneShotsPlaying(), 2);
    // Long enough for the 0.1 s clip to end but not for the 1 s one, which is over after the next
    // second.
    Advance(0.25);
    EXPECT_EQ(source.OneShotsPlaying(), 1) << "the 0.1 s clip is over";
    Advance(1.0);
    EXPECT_EQ(source.OneShotsPlaying(), 0);

    auto clip = Clip("AudioClips/clips/second");
    std::vector<Voice> shots;
    // Takes every effect channel, as the one-shots above have ended by now. The next one can then
    // start only by taking a channel from another, and shots.front() is the oldest.
    for (int i = 0; i < AudioDevice::EffectChannels; ++i)
        shots.push_back(device->PlayOneShot(clip));
    const Voice late = device->PlayOneShot(clip);
    EXPECT_TRUE(device->IsPlaying(late));
    EXPECT_FALSE(device->IsPlaying(shots.front())) << "the oldest one-shot gave its channel";
    EXPECT_TRUE(device->IsPlaying(shots[1]));
    EXPECT_EQ(device->ActiveVoices(), AudioDevice::EffectChannels);
}

TEST_F(SilentRun, LastingSoundsAreNeverStolenAndAFullDeviceWarnsOnce) {
    auto clip = Clip("AudioClips/clips/second");
    for (int i = 0; i < AudioDevice::EffectChannels; ++i) {
        ASSERT_TRUE(device->Play(clip, {.loop = true}));
    }
    // Each effect channel now holds a looping sound, which a one-shot may not push out, so the
    // returned voice tests false. The second refusal must add no further warning.
    EXPECT_FALSE(device->PlayOneShot(clip));
    EXPECT_FALSE(device->PlayOneShot(clip));
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(device->PlayMusic(Clip("AudioClips/bgms/Normal"))) << "music has its own channels";
}

TEST_F(SilentRun, VolumeAndMuteReachEveryVoiceOfTheirGroup) {
    AudioSource& effects = Source("AudioClips/clips/second");
    AudioSource& music = Source("AudioClips/bgms/Normal");
    music.SetGroup(AudioGroup::Music);
    effects.SetVolume(0.5f);
    effects.Play();
    const Voice shot = effects.PlayOneShot(Clip("AudioClips/clips/second"), 0.5f);
    music.Play();
    // Gives the gains in the order music, effects source, one-shot. No frame runs in this test, so
    // each change has to show at once.
    auto gains = [&] {
        return std::vector<float>{device->Gain(music.CurrentVoice()),
                                  device->Gain(effects.CurrentVoice()), device->Gain(shot)};
    };
    // A gain is the product of its volumes: the one-shot has its own 0.5 times the source's 0.5,
    // which is 0.25. These numbers are exact in binary, so the floats can be compared with ==.
    EXPECT_EQ(gains(), (std::vector<float>{1.0f, 0.5f, 0.25f}));

    device->SetMuted(AudioGroup::Effects, true);
    device->SetVolume(AudioGroup::Music, 0.5f);
    EXPECT_EQ(gains(), (std::vector<float>{0.5f, 0.0f, 0.0f}));
    device->SetMuted(AudioGroup::Effects, false);
    effects.SetMute(true);
    EXPECT_EQ(gains(), (std::vector<float>{0.5f, 0.0f, 0.0f}))
        << "a source's mute holds its one-shots";
    effects.SetMute(false);
    effects.SetVolume(1.0f);
    // The source is back at 1.0, which leaves the one-shot its own 0.5, though it started while
    // the source stood at 0.5. The music still has its group's 0.5.
    EXPECT_EQ(gains(), (std::vector<float>{0.5f, 1.0f, 0.5f}));
    EXPECT_TRUE(effects.IsPlaying() && device->IsPlaying(shot)) << "muting is not stopping";
}

TEST_F(SilentRun, MusicSwitchesAtOnceOrCrossFades) {
    auto normal = Clip("AudioClips/bgms/Normal");
    auto heart = Clip("AudioClips/bgms/Heart");
    const Voice first = device->PlayMusic(normal);
    Advance(0.5);
    const Voice second = device->PlayMusic(heart);
    EXPECT_FALSE(device->IsPlaying(first));
    EXPECT_EQ(device->ActiveVoices(), 1) << "without a fade the old music stops at once";
    EXPECT_EQ(device->Position(second), 0.0f) << "a new music starts from its beginning";

    // Cross-fades over one second, so after 0.5 s both gains are 0.5. The old voice no longer
    // counts as playing but keeps a gain and a channel until the fade is over.
    const Voice third = device->PlayMusic(normal, 1.0f, 1.0f);
    EXPECT_EQ(device->Music(), third);
    Advance(0.5);
    EXPECT_FALSE(device->IsPlaying(second)) << "the music fading out is on its way out";
    EXPECT_NEAR(device->Gain(second), 0.5f, 1e-4);
    EXPECT_NEAR(device->Gain(third), 0.5f, 1e-4);
    Advance(0.5);
    EXPECT_EQ(device->ActiveVoices(), 1);
    EXPECT_FLOAT_EQ(device->Gain(third), 1.0f);

    Advance(1.5);
    EXPECT_TRUE(device->IsPlaying(third)) << "music loops by default";
    // The third voice has run 0.5 + 0.5 + 1.5 = 2.5 s since its fade began; in a 2 s loop that is
    // 0.5 s into the second pass.
    EXPECT_NEAR(device->Position(third), 0.5f, 1e-4);
    device->StopMusic(0.5f);
    // The device has no current music from the moment of the call, although the voice fades for
    // another half second.
    EXPECT_FALSE(device->Music());
    Advance(0.5);
    EXPECT_EQ(device->ActiveVoices(), 0);
}

TEST_F(SilentRun, AMusicSourceTakesTheMusicFromAnother) {
    AudioSource& shop = Source("AudioClips/bgms/Normal");
    AudioSource& game = Source("AudioClips/bgms/Heart");
    for (AudioSource* source : {&shop, &game}) {
        source->SetGroup(AudioGroup::Music);
        source->SetLoop(true);
    }
    shop.Play();
    game.Play();
    EXPECT_FALSE(shop.IsPlaying());
    EXPECT_TRUE(game.IsPlaying());
    shop.Stop();
    EXPECT_TRUE(game.IsPlaying()) << "stopping a source whose music was taken leaves the new one";
}

TEST_F(SilentRun, ASuspendedDeviceHoldsEverySoundAndKeepsSinglePauses) {
    auto clip = Clip("AudioClips/clips/second");
    const Voice held = device->PlayOneShot(clip);
    const Voice paused = device->PlayOneShot(clip);
    device->SetPaused(paused, true);
    device->SetSuspended(true);
    // Neither voice moves in this half second. After the device resumes, only the one not paused
    // by itself goes on, so its position counts from zero.
    Advance(0.5);
    EXPECT_EQ(device->Position(held), 0.0f);
    device->SetSuspended(false);
    Advance(0.5);
    EXPECT_NEAR(device->Position(held), 0.5f, 1e-4);
    EXPECT_TRUE(device->IsPaused(paused));
    EXPECT_EQ(device->Position(paused), 0.0f);
}

TEST_F(SilentRun, ARunWithoutADeviceGetsASilentOne) {
    Runtime::Options options{{folder.root}};
    Runtime other(options);
    RegisterAudioTypes(other.Types());
    AudioSource* source = other.World().CreateObject("Speaker").AddComponent<AudioSource>();
    // The clip is built from a name and a format alone, so this source can play without loading a
    // file.
    source->SetClip(std::make_shared<const AudioClip>("made", WavFormat{44100, 1, 16, 44100}));
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(AudioDevice::Current().Output(), AudioOutput::Silent);
    EXPECT_NE(other.Resources().Load<AudioClip>("AudioClips/clips/short"), nullptr);
}

// The sound tests open SDL's audio for real, on the dummy driver, so they need no sound card.
struct SoundRun : ::testing::Test {
    ClipFolder folder;
    Messages log;
    // Empty when the variable was not set at all; TearDown then removes it, since an empty value
    // is not the same as none.
    std::optional<std::string> savedDriver;

    void SetUp() override {
        if (const char* driver = std::getenv("SDL_AUDIODRIVER")) savedDriver = driver;
    }
    void TearDown() override {
        if (savedDriver) {
            setenv("SDL_AUDIODRIVER", savedDriver->c_str(), 1);
        } else {
            unsetenv("SDL_AUDIODRIVER");
        }
    }
    // Polls until the voice ends, and gives false at the limit so that a stuck mixer fails the
    // test and does not hang it. No frames run meanwhile, so the sound has to end by the mixer's
    // own playing.
    static bool EndsWithin(AudioDevice& device, Voice voice, std::chrono::seconds limit) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (device.IsPlaying(voice)) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return true;
    }
};

TEST_F(SoundRun, WithNoUsableDriverItRestartsOnDummyAndPlaysOn) {
    // Must come before Start, which opens the audio and so reads the driver name.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    Runtime run(Runtime::Options{{folder.root}});
    AudioDevice& device = AudioDevice::Start(run, AudioMode::Sound);
    ASSERT_EQ(device.Output(), AudioOutput::Dummy);
    ASSERT_EQ(log.entries.size(), 1u);
    EXPECT_NE(log.entries[0].message.find("dummy"), std::string::npos) << log.entries[0].message;

    auto clip = run.Resources().Load<AudioClip>("AudioClips/clips/short");
    ASSERT_NE(clip, nullptr);
    EXPECT_TRUE(clip->HasSamples());
    EXPECT_FLOAT_EQ(clip->Length(), 0.1f);
    const Voice voice = device.PlayOneShot(clip);
    EXPECT_TRUE(device.IsPlaying(voice));
    EXPECT_TRUE(EndsWithin(device, voice, std::chrono::seconds(5))) << "the mixer really runs";
    EXPECT_EQ(log.entries.size(), 1u) << "no further messages";
}

TEST_F(SoundRun, ClosingLetsASecondRunOpenTheMixerAgain) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::shared_ptr<const AudioClip> kept;
    for (int round = 0; round < 2; ++round) {
        Runtime run(Runtime::Options{{folder.root}});
        AudioDevice& device = AudioDevice::Start(run, AudioMode::Sound);
        ASSERT_EQ(device.Output(), AudioOutput::Dummy) << "round " << round;
        auto music = run.Resources().Load<AudioClip>("AudioClips/bgms/Normal");
        ASSERT_TRUE(music && music->HasSamples());
        EXPECT_TRUE(device.IsPlaying(device.PlayMusic(music)));
        // Keeps the first round's clip alive beyond its run, to see what a clip is left with once
        // its mixer has closed: the length stays, the samples do not.
        if (round == 0) kept = music;
    }
    EXPECT_FALSE(kept->HasSamples()) << "the closed mixer took its samples back";
    EXPECT_FLOAT_EQ(kept->Length(), 2.0f);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}
