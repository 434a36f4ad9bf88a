/*
 * Parses scores, renders them and measures the samples for peaks, loudness, length and jumps
 * between frames. Short scores written in the tests pin down the language and the renderer's
 * rules; the game's own score files then go through the same helpers, so a rule tightened in a
 * helper applies to both. Effects must be mono and begin and end in silence, while musics must be
 * stereo and loop without a click. The thresholds are mostly shares of a clip's own peak, so they
 * hold at whatever level it was rendered.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "Loudness.h"
#include "NoteRenderer.h"
#include "Renderer.h"
#include "ScoreError.h"
#include "ScoreParser.h"
#include "WavFile.h"

using namespace synth;

namespace {

Audio RenderText(const std::string& text) { return Renderer::Render(ScoreParser::Parse(text)); }

// A file that cannot be opened yields empty text here, and it is left to the parser to judge that.
Score LoadScore(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::ostringstream text;
    text << file.rdbuf();
    return ScoreParser::Parse(text.str());
}

double MaxAbs(const std::vector<float>& samples, size_t first, size_t count) {
    double peak = 0.0;
    // The window is cut off at the end of the samples, so one lying wholly past the end gives 0.
    // The factor 1.0 below turns the float into a double, as std::max needs both arguments of one
    // type.
    for (size_t i = first; i < std::min(first + count, samples.size()); ++i)
        peak = std::max(peak, std::abs(1.0 * samples[i]));
    return peak;
}

// Unlike the version for plain samples this one does not cut the window, so firstFrame + frames
// must not exceed the clip's frames.
double MaxAbs(const Audio& audio, size_t firstFrame, size_t frames) {
    double peak = 0.0;
    for (size_t f = firstFrame; f < firstFrame + frames; ++f)
        for (int c = 0; c < audio.channels; ++c)
            peak = std::max(peak, std::abs(1.0 * audio.At(f, c)));
    return peak;
}

// The largest jump between neighbouring frames; `across` adds the jump from the last frame
// back to the first, which is what a loop plays.
double LargestStep(const Audio& audio, bool onlyAcross) {
    double step = 0.0;
    const size_t frames = audio.Frames();
    for (int c = 0; c < audio.channels; ++c) {
        // With onlyAcross the result is the jump at the seam alone, otherwise the largest jump
        // inside the clip alone, so that a caller can compare the two. The seam needs at least one
        // frame, because frames - 1 would wrap at 0.
        if (onlyAcross) {
            step = std::max(step, std::abs(1.0 * audio.At(frames - 1, c) - audio.At(0, c)));
            continue;
        }
        for (size_t f = 1; f < frames; ++f)
            step = std::max(step, std::abs(1.0 * audio.At(f, c) - audio.At(f - 1, c)));
    }
    return step;
}

void ExpectCleanEffect(const Audio& audio, const std::string& name) {
    // Two milliseconds, which is 88 frames at 44100 a second.
    const size_t edge = static_cast<size_t>(0.002 * audio.sampleRate);
    ASSERT_EQ(audio.channels, 1) << name;
    // Keeps the two edge windows apart and inside the clip, as MaxAbs requires. A failed ASSERT
    // leaves only this helper, so a caller's loop still goes on to its next clip.
    ASSERT_GT(audio.Frames(), 2 * edge) << name;
    const double peak = Loudness::Peak(audio);
    EXPECT_LE(peak, Loudness::kPeakLimit + 1e-6) << name;
    EXPECT_LT(MaxAbs(audio, 0, edge), 0.01 * peak) << name;
    EXPECT_LT(MaxAbs(audio, audio.Frames() - edge, edge), 0.01 * peak) << name;
    // Even loudness: the loudest moment meets the level unless the peak limit holds it back.
    const double loudest = Loudness::LoudestWindowRms(audio, Loudness::kEffectWindowSeconds);
    // A clip with a sharp peak reaches the peak limit before its loudest window reaches the level,
    // so meeting either one is enough.
    const bool atLevel = std::abs(loudest - Loudness::kEffectLevel) < 1e-3;
    const bool atLimit = std::abs(peak - Loudness::kPeakLimit) < 1e-3;
    EXPECT_TRUE(atLevel || atLimit) << name << ": loudest " << loudest << ", peak " << peak;
}

void ExpectSeamlessMusic(const Audio& audio, const std::string& name) {
    ASSERT_EQ(audio.channels, 2) << name;
    EXPECT_LE(Loudness::Peak(audio), Loudness::kPeakLimit + 1e-6) << name;
    // The seam may jump no further than the music does somewhere inside itself, since a larger
    // jump would be heard as a click on each round. The next check also bounds it by 5% of the
    // peak, in case the music itself is full of steep jumps.
    EXPECT_LE(LargestStep(audio, true), LargestStep(audio, false)) << name;
    EXPECT_LT(LargestStep(audio, true), 0.05 * Loudness::Peak(audio)) << name;
}

// Three kinds of sound that put the edges at risk: a bell that decays, plucked and noise notes
// with very short releases, and a sustained square with a slide, a chord and an echo that rings
// on.
const char* const kEffects[] = {
    R"(effect
tempo 240
instrument coin bell ratio=2 index=1.6 attack=0.003 decay=0.3 sustain=0 release=0.15
voice coin
    B5:1/2 E6:2
end)",
    R"(effect
instrument string pluck attack=0.003 release=0.01
instrument hiss noise filter=high cutoff=6000 attack=0.003 release=0.01
voice string
    C3:1/8 C7:1/8
end
voice hiss
    C5:1/16
end)",
    R"(effect
tempo 60
echo delay=1/4 feedback=0.6
instrument lead square bend=-12 vibrato=1 attack=0.003 sustain=1 release=0.01 echo=1
voice lead
    C4>C7:1/2 C5+E5+G5+C6:1/2
end)",
};

}  // namespace

TEST(SynthEffect, StaysUnderThePeakLimitAndStartsAndEndsInSilence) {
    for (const char* text : kEffects) ExpectCleanEffect(RenderText(text), text);
}

TEST(SynthScore, LastsAsLongAsWritten) {
    // Effects get a lead and a tail added around the notes; musics do not, as that would break
    // their loop.
    const double effectEdges = Renderer::kEffectLeadSeconds + Renderer::kEffectTailSeconds;
    // In the second case a beat is a second: the voice at 1 stops at 1.5 and rings until 2.0,
    // outlasting the other, which is over at 0.75. In the last, 4 beats in bars of 3 become 6,
    // which at tempo 90 take 4 s.
    const std::pair<const char*, double> cases[] = {
        // Two beats at 120 are a second; the release rings 0.25 s after it.
        {"effect\ninstrument a sine release=0.25\nvoice a\n C4:1 r:1/2 D4:1/2\nend",
         1.25 + effectEdges},
        {"effect\ntempo 60\ninstrument a sine release=0.5\nvoice a at=1\n C4:1/2\nend\n"
         "voice a\n D4:1/4\nend",
         2.0 + effectEdges},
        // A music is exactly its bars, however long its last note rings.
        {"music\ntempo 120\nbars 4\ninstrument a sine release=3\nvoice a\n C4:16\nend", 8.0},
        // Without bars, the longest voice is rounded up to a whole bar.
        {"music\ntempo 90\nmeter 3\ninstrument a sine\nvoice a\n C4:4\nend", 4.0},
    };
    for (auto [text, seconds] : cases) {
        const Audio audio = RenderText(text);
        EXPECT_EQ(audio.Frames(), static_cast<size_t>(std::lround(seconds * Renderer::kSampleRate)))
            << text;
    }
}

TEST(SynthMusic, FoldsWhatRingsPastTheEndIntoTheStart) {
    // The last chord and the echo ring on past the loop; the loop must start inside them.
    const Audio audio = RenderText(R"(music
tempo 120
bars 2
echo delay=3/4 feedback=0.5
instrument pad triangle attack=0.01 sustain=0.8 release=1.5 echo=0.5
instrument bass pluck pan=-0.5
voice pad
    r:4 C4+E4+G4:4
end
voice bass
    C2:2 G2:2 C2:4
end)");
    // Two bars at 120 last 4 s and the pad's chord is held right up to that point, so its whole
    // release of 1.5 s falls past the loop's end.
    ExpectSeamlessMusic(audio, "folded loop");
    // The score has the pad resting here, so whatever it adds to these first 100 frames can only
    // be the ring brought round from the end.
    EXPECT_GT(MaxAbs(audio, 0, 100), 0.05);
}

TEST(SynthScore, ReadsPitchesChordsAndPatterns) {
    // A note without a length takes the one before it, so Bb3 lasts half a beat and the pattern
    // one beat. A4 and the chord fill beats 0 to 2, the pattern starts at 2 and again at 3, and
    // the slide runs from 4 to 6.
    const Score score = ScoreParser::Parse(R"(# A comment line; C#5 below is a note, not a comment.
effect
meter 2
instrument a sine   # a trailing comment
pattern two
    C#5:1/2 Bb3
end
voice a
    A4 C4+E4 | @two*2 | G4>G5:2
end)");
    // MIDI note numbers with A4 as 69, in the order written; a chord adds one note for each pitch.
    const double pitches[] = {69, 60, 64, 73, 58, 73, 58, 67};
    ASSERT_EQ(score.notes.size(), std::size(pitches));
    for (size_t i = 0; i < std::size(pitches); ++i)
        EXPECT_EQ(score.notes[i].pitch, pitches[i]) << i;
    EXPECT_EQ(score.notes[1].start, score.notes[2].start);  // a chord starts together
    EXPECT_EQ(score.notes[5].start, 3.0);                   // the pattern's second time round
    // The slide keeps its start in pitch, 67, and its goal in endPitch, an octave or 12 semitones
    // higher.
    EXPECT_EQ(score.notes[7].endPitch, 79);
    EXPECT_EQ(score.length, 6.0);
}

TEST(SynthScore, AFaultNamesItsLine) {
    // Lines count from 1. A fault is reported where it can be pinned down: a voice that is never
    // closed names the line that opened it, and a music too long for its bars names the last line,
    // where the whole length is known.
    const std::pair<const char*, int> cases[] = {
        {"effect\nwobble 3", 2},
        {"effect\ntempo fast", 2},
        {"effect\ninstrument a sine attack=0", 2},
        {"effect\ninstrument a sine colour=blue", 2},
        {"effect\ninstrument a saw", 2},
        {"effect\ninstrument a sine\nvoice b\nend", 3},
        {"effect\ninstrument a sine\nvoice a\n C4\n H4\nend", 5},
        {"effect\ninstrument a sine\nvoice a\n C4:3 |\nend", 4},
        {"effect\ninstrument a sine\nvoice a\n @chorus\nend", 4},
        {"effect\ninstrument a sine\nvoice a\n C4", 3},
        {"effect\nend", 2},
        {"effect\ninstrument a sine", 2},
        {"music\nbars 1\ninstrument a sine\nvoice a\n C4:8\nend", 6},
    };
    for (auto [text, line] : cases) {
        try {
            ScoreParser::Parse(text);
            // Reached only when Parse accepts the text; the failure is noted and the remaining
            // cases still run.
            ADD_FAILURE() << "no error for:\n" << text;
        } catch (const ScoreError& error) {
            EXPECT_EQ(error.Line(), line) << text << "\n" << error.what();
            EXPECT_NE(std::string(error.what()).find("line " + std::to_string(line)),
                      std::string::npos);
        }
    }
}

TEST(SynthWav, KeepsEverySampleToSixteenBits) {
    Audio audio;
    audio.channels = 2;
    // Three stereo frames with the extreme -1 and a value below half a 16-bit step, which may come
    // back as 0 and still lie within the tolerance of one step.
    audio.samples = {0.0f, -1.0f, 0.5f, -0.25f, 0.891f, 1e-5f};
    const auto path = std::filesystem::temp_directory_path() / "snack_synth_round_trip.wav";
    WavFile::Write(audio, path);
    const Audio read = WavFile::Read(path);
    // Removed before the checks, so that a failing ASSERT cannot leave the file behind.
    std::filesystem::remove(path);
    EXPECT_EQ(read.channels, 2);
    EXPECT_EQ(read.sampleRate, 44100);
    ASSERT_EQ(read.samples.size(), audio.samples.size());
    for (size_t i = 0; i < audio.samples.size(); ++i)
        EXPECT_NEAR(read.samples[i], audio.samples[i], 1.0 / 32767) << i;
}

// The game asks for these by name; each must exist and meet the same rules as above.
TEST(SynthAssets, EveryClipAndMusicTheGamePlaysRendersCleanly) {
    const std::filesystem::path root = SNACK_AUDIO_SOURCE_DIR;
    // Each name is also the file name of its score, so it must match the file under clips
    // character for character.
    const char* const clips[] = {
        "暴击",       "下架",       "上架",       "箱子出现",   "开箱子",   "开门",     "垃圾桶",
        "时光机",     "合成",       "抽奖",       "引导结束",   "玩家升级", "获得Buff", "获得物品",
        "获得钻石",   "获得金币",   "会员界面",   "垃圾桶打开", "按钮",     "切页",     "点击客人",
        "小游戏失败", "小游戏胜利", "大热卖提示", "小游戏开始", "拍照分享", "漫画音效", "哇哦1",
        "VO_Uhoh",    "赚钱",       "按钮2"};
    const char* const musics[] = {"Normal", "Charm", "Heart"};
    const auto load = [](const std::filesystem::path& path) {
        std::ifstream file(path);
        std::ostringstream text;
        text << file.rdbuf();
        return Renderer::Render(ScoreParser::Parse(text.str()));
    };
    for (const char* name : clips) {
        const auto path = root / "clips" / (std::string(name) + ".score");
        // Checked before loading, because load would read a missing file as empty text and the
        // failure would not name the path.
        ASSERT_TRUE(std::filesystem::exists(path)) << path;
        ExpectCleanEffect(load(path), name);
    }
    for (const char* name : musics) {
        const auto path = root / "bgms" / (std::string(name) + ".score");
        ASSERT_TRUE(std::filesystem::exists(path)) << path;
        const Audio audio = load(path);
        ExpectSeamlessMusic(audio, name);
        EXPECT_GE(audio.Seconds(), 30.0) << name;
        EXPECT_LE(audio.Seconds(), 40.0) << name;
    }
}

// A merge is felt as much as heard: its first 10 ms carry a tick nearly as loud as anything in the
// clip, and even the tick rises from silence instead of jumping.
TEST(SynthAssets, TheMergeOpensWithAClickThatRisesFromSilence) {
    const Audio merge = Renderer::Render(
        LoadScore(std::filesystem::path(SNACK_AUDIO_SOURCE_DIR) / "clips/合成.score"));
    // Whole frames in a millisecond: 44 at 44100 a second, so the 10 ms of the opening are 440
    // frames.
    const size_t ms = static_cast<size_t>(merge.sampleRate / 1000);
    const double peak = Loudness::Peak(merge);
    const double opening = MaxAbs(merge, 0, 10 * ms);
    EXPECT_GE(opening, 0.8 * peak);
    // Skips the silent lead of the effect up to the first frame that reaches a thousandth of the
    // peak. Measured from frame 0, the quarter millisecond below would hold nothing but silence
    // and prove nothing.
    size_t onset = 0;
    while (onset < merge.Frames() && std::abs(merge.At(onset, 0)) < 0.001 * peak) ++onset;
    EXPECT_LT(MaxAbs(merge, onset, ms / 4), 0.25 * opening) << "the first quarter millisecond";
}

// Every struck note of the musics starts at zero, rises within its first milliseconds and stands
// out from the level it then holds, so that a tune is heard as notes and not as a smear. Pads
// (slow attacks) swell on purpose and are left out.
TEST(SynthAssets, EveryStruckNoteOfTheMusicsHasAnOnset) {
    constexpr double kStruck = 0.02;  // seconds of attack
    for (const char* name : {"Normal", "Charm", "Heart"}) {
        const Score score = LoadScore(std::filesystem::path(SNACK_AUDIO_SOURCE_DIR) / "bgms" /
                                      (std::string(name) + ".score"));
        for (const Instrument& instrument : score.instruments) {
            if (instrument.envelope.attack >= kStruck) continue;
            // Renders one note of the instrument by itself, since in the finished music other
            // voices and echoes would cover its onset.
            const NoteRenderer renderer(instrument, Renderer::kSampleRate);
            Note note;
            // Equal pitch and endPitch make a steady note without a slide. Triangles are tried at
            // C3, the other waves two octaves higher at C5.
            note.pitch = note.endPitch = instrument.wave == Wave::Triangle ? 48 : 72;
            const std::vector<float> samples = renderer.Render(note, score.SecondsPerBeat(), 1);
            const size_t ms = Renderer::kSampleRate / 1000;
            // The loudest point of the first 30 ms stands for the strike; the checks below compare
            // the very start and the held level with it.
            const double early = MaxAbs(samples, 0, 30 * ms);
            const std::string what = std::string(name) + " " + instrument.name;
            EXPECT_LT(std::abs(samples[0]), 1e-3) << what;
            EXPECT_LT(MaxAbs(samples, 0, ms / 4), 0.3 * early) << what << ": a step, not a rise";
            // The held level is taken from 100 to 120 ms. A note already over by then counts as 0
            // there, because MaxAbs stops at the end of the samples, and so it passes.
            EXPECT_GE(early, 1.5 * MaxAbs(samples, 100 * ms, 20 * ms)) << what << ": no onset";
        }
    }
}
