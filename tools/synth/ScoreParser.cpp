/*
 * Reads score text into a Score, or throws a ScoreError naming the line at fault. The constructor
 * splits the text into lines of words, and Run walks them with the cursor `next`, which Block also
 * moves when a voice or pattern takes the lines up to its "end". Settings apply at once, patterns
 * are stored as plain words, and a voice plays its words into notes while its VoiceState carries
 * position, duration, velocity and instrument along. Names must be defined before the voice that
 * uses them. Finish then checks the whole and sets the length.
 */
#include "ScoreParser.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <sstream>

#include "ScoreError.h"

namespace synth {

namespace {

constexpr int kMaxPatternDepth = 8;
// Slack for positions, which are sums of doubles: three notes of 1/3 need not land exactly on a
// whole beat.
constexpr double kBeatTolerance = 1e-6;

// Accepts a plain number or one fraction, so "1/3" gives 0.333. Each part must be used up to its
// last character, which turns down "2x", "1/" and "1/2/4", and the error quotes the whole text
// rather than the part that failed.
double Number(std::string_view text, int line, std::string_view what) {
    const auto parse = [&](std::string_view part) {
        double value = 0.0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        if (error != std::errc() || end != part.data() + part.size() || part.empty())
            throw ScoreError(line, "expected a number for " + std::string(what) + ", got \"" +
                                       std::string(text) + "\"");
        return value;
    };
    const size_t slash = text.find('/');
    if (slash == std::string_view::npos) return parse(text);
    const double denominator = parse(text.substr(slash + 1));
    if (denominator == 0.0)
        throw ScoreError(line, "division by zero in \"" + std::string(text) + "\"");
    return parse(text.substr(0, slash)) / denominator;
}

double NumberIn(std::string_view text, int line, std::string_view what, double low, double high) {
    const double value = Number(text, line, what);
    if (value < low || value > high) {
        std::ostringstream message;
        message << what << " must be between " << low << " and " << high << ", got " << value;
        throw ScoreError(line, message.str());
    }
    return value;
}

// "C4" is middle C, "A4" 440 Hz; a sharp is '#', a flat 'b'.
double Pitch(std::string_view text, int line) {
    // Semitones above C in the same octave, indexed from 'A'. "Bb3" takes 11, loses 1 for the flat
    // and gives 12 * 4 + 10 = 58.
    static constexpr int kSemitones[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    const auto bad = [&] { return ScoreError(line, "not a note: \"" + std::string(text) + "\""); };
    if (text.size() < 2) throw bad();
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    if (letter < 'A' || letter > 'G') throw bad();
    int semitone = kSemitones[letter - 'A'];
    size_t at = 1;
    if (text[at] == '#')
        semitone += 1, ++at;
    else if (text[at] == 'b')
        semitone -= 1, ++at;
    int octave = 0;
    const auto [end, error] = std::from_chars(text.data() + at, text.data() + text.size(), octave);
    if (error != std::errc() || end != text.data() + text.size() || octave < 0 || octave > 9)
        throw bad();
    // The semitone may leave 0 to 11 without wrapping: "Cb4" is 60 - 1 = 59, the same pitch as
    // "B3".
    return 12.0 * (octave + 1) + semitone;
}

// A comment runs from a '#' that starts a word to the end of the line; C#5 is a note.
std::string WithoutComment(const std::string& line) {
    for (size_t i = 0; i < line.size(); ++i)
        if (line[i] == '#' && (i == 0 || std::isspace(static_cast<unsigned char>(line[i - 1]))))
            return line.substr(0, i);
    return line;
}

// Splits at the first '='. An empty key is an error, while an empty value is left for the value's
// own parser to turn down. Both views point into `text`, so the word must outlive them.
std::pair<std::string_view, std::string_view> KeyValue(std::string_view text, int line) {
    const size_t equals = text.find('=');
    if (equals == std::string_view::npos || equals == 0)
        throw ScoreError(line, "expected key=value, got \"" + std::string(text) + "\"");
    return {text.substr(0, equals), text.substr(equals + 1)};
}

Wave WaveNamed(std::string_view name, int line) {
    static const std::pair<std::string_view, Wave> kWaves[] = {
        {"sine", Wave::Sine},   {"triangle", Wave::Triangle}, {"square", Wave::Square},
        {"pluck", Wave::Pluck}, {"noise", Wave::Noise},       {"bell", Wave::Bell}};
    for (auto [text, wave] : kWaves)
        if (text == name) return wave;
    throw ScoreError(line, "unknown wave \"" + std::string(name) +
                               "\" (sine, triangle, square, pluck, noise, bell)");
}

FilterMode FilterNamed(std::string_view name, int line) {
    if (name == "low") return FilterMode::Low;
    if (name == "high") return FilterMode::High;
    if (name == "band") return FilterMode::Band;
    throw ScoreError(line, "unknown filter \"" + std::string(name) + "\" (low, high, band)");
}

// The numeric settings of an instrument, with the range each may take.
struct Setting {
    std::string_view key;
    double low, high;
    // Each row sets one of these two pointers and leaves the other null, which tells
    // DefineInstrument whether the value belongs to the instrument or its envelope.
    double Instrument::*field = nullptr;
    double Envelope::*envelopeField = nullptr;
};

// The bounds also serve the renderer's arithmetic: bendtime, clicktime, decay and resonance have
// minimums above zero because they are divided by, and cutoff tops out at 18000 Hz, below half the
// 44100 Hz sample rate as the filter needs. Cutoff starts at 20, so 0 remains the mark for a
// wave's default.
const Setting kSettings[] = {
    {"attack", 0.003, 10.0, nullptr, &Envelope::attack},
    {"decay", 0.001, 30.0, nullptr, &Envelope::decay},
    {"sustain", 0.0, 1.0, nullptr, &Envelope::sustain},
    {"release", 0.01, 10.0, nullptr, &Envelope::release},
    {"volume", 0.0, 2.0, &Instrument::volume},
    {"pan", -1.0, 1.0, &Instrument::pan},
    {"cutoff", 20.0, 18000.0, &Instrument::cutoff},
    {"resonance", 0.5, 20.0, &Instrument::resonance},
    {"bend", -48.0, 48.0, &Instrument::bend},
    {"bendtime", 0.001, 5.0, &Instrument::bendTime},
    {"vibrato", 0.0, 2.0, &Instrument::vibrato},
    {"vibratorate", 0.1, 20.0, &Instrument::vibratoRate},
    {"ratio", 0.1, 20.0, &Instrument::ratio},
    {"index", 0.0, 20.0, &Instrument::index},
    {"damping", 0.9, 1.0, &Instrument::damping},
    {"echo", 0.0, 1.0, &Instrument::echo},
    {"click", 0.0, 2.0, &Instrument::click},
    {"clicktime", 0.001, 0.05, &Instrument::clickTime},
};

}  // namespace

Score ScoreParser::Parse(std::string_view text) { return ScoreParser(text).Run(); }

ScoreParser::ScoreParser(std::string_view text) {
    std::istringstream stream{std::string(text)};
    std::string raw;
    // Blank and comment lines are counted but not stored, so numbers match the text. Each stored
    // line has at least one word, which lets Statement and Block read line[0] unchecked.
    for (int number = 1; std::getline(stream, raw); ++number) {
        lastLine = number;
        raw = WithoutComment(raw);
        std::istringstream words(raw);
        Words line;
        for (std::string word; words >> word;) line.push_back({word, number});
        if (!line.empty()) lines.push_back(std::move(line));
    }
}

Score ScoreParser::Run() {
    while (next < lines.size()) Statement(lines[next++]);
    Finish();
    return std::move(score);
}

void ScoreParser::Statement(const Words& line) {
    const std::string& keyword = line[0].text;
    const int number = line[0].line;
    const auto expectWords = [&](size_t count) {
        if (line.size() != count)
            throw ScoreError(number, "\"" + keyword + "\" takes " + std::to_string(count - 1) +
                                         " value" + (count == 2 ? "" : "s"));
    };
    if (keyword == "effect" || keyword == "music") {
        expectWords(1);
        if (kindGiven) throw ScoreError(number, "the score already said effect or music");
        if (!score.notes.empty() || !score.instruments.empty())
            throw ScoreError(number, "\"" + keyword + "\" comes first in a score");
        score.kind = keyword == "music" ? Kind::Music : Kind::Effect;
        kindGiven = true;
    } else if (keyword == "tempo") {
        expectWords(2);
        score.tempo = NumberIn(line[1].text, number, "tempo", 20.0, 400.0);
    } else if (keyword == "meter") {
        expectWords(2);
        score.meter = static_cast<int>(NumberIn(line[1].text, number, "meter", 1, 16));
    } else if (keyword == "bars") {
        expectWords(2);
        // At least 1, since Finish takes zero as no bars given.
        bars = static_cast<int>(NumberIn(line[1].text, number, "bars", 1, 1000));
    } else if (keyword == "instrument") {
        DefineInstrument(line);
    } else if (keyword == "echo") {
        DefineEcho(line);
    } else if (keyword == "pattern") {
        expectWords(2);
        if (patterns.contains(line[1].text))
            throw ScoreError(number, "pattern \"" + line[1].text + "\" is already defined");
        // Block hands back the words without reading them, so a wrong note in a pattern is
        // reported when a voice plays it, with the line where the pattern wrote it.
        patterns[line[1].text] = Block(line);
    } else if (keyword == "voice") {
        Voice(line);
    } else if (keyword == "end") {
        throw ScoreError(number, "\"end\" without a voice or pattern to close");
    } else {
        throw ScoreError(number, "unknown statement \"" + keyword + "\"");
    }
}

// Settings not named keep the defaults of Instrument, and a key given twice keeps its last value.
void ScoreParser::DefineInstrument(const Words& line) {
    const int number = line[0].line;
    if (line.size() < 3) throw ScoreError(number, "instrument needs a name and a wave");
    synth::Instrument instrument;
    instrument.name = line[1].text;
    for (const auto& other : score.instruments)
        if (other.name == instrument.name)
            throw ScoreError(number, "instrument \"" + instrument.name + "\" is already defined");
    instrument.wave = WaveNamed(line[2].text, number);
    for (size_t i = 3; i < line.size(); ++i) {
        const auto [key, value] = KeyValue(line[i].text, number);
        if (key == "filter") {
            instrument.filter = FilterNamed(value, number);
            continue;
        }
        const auto setting = std::find_if(std::begin(kSettings), std::end(kSettings),
                                          [&](const Setting& s) { return s.key == key; });
        if (setting == std::end(kSettings))
            throw ScoreError(number, "unknown instrument setting \"" + std::string(key) + "\"");
        const double parsed = NumberIn(value, number, key, setting->low, setting->high);
        if (setting->field)
            instrument.*(setting->field) = parsed;
        else
            instrument.envelope.*(setting->envelopeField) = parsed;
    }
    score.instruments.push_back(std::move(instrument));
}

// Changes just the settings it names, so a feedback without any delay leaves the delay at 0, which
// the renderer takes as no echo.
void ScoreParser::DefineEcho(const Words& line) {
    const int number = line[0].line;
    for (size_t i = 1; i < line.size(); ++i) {
        const auto [key, value] = KeyValue(line[i].text, number);
        if (key == "delay")
            score.echo.delay = NumberIn(value, number, key, 1.0 / 64, 16.0);
        else if (key == "feedback")
            score.echo.feedback = NumberIn(value, number, key, 0.0, 0.9);
        else
            throw ScoreError(number, "unknown echo setting \"" + std::string(key) + "\"");
    }
}

// Called with `next` just past the opening line. Gathers the words of the lines into one flat
// list, so line breaks carry no meaning inside a block, and leaves `next` after the "end". Blocks
// do not nest: the first line starting with "end" closes this one. When the text runs out, the
// error names the opening line.
ScoreParser::Words ScoreParser::Block(const Words& opening) {
    Words words;
    while (next < lines.size()) {
        const Words& line = lines[next++];
        if (line[0].text == "end") {
            if (line.size() != 1) throw ScoreError(line[0].line, "\"end\" stands alone");
            return words;
        }
        words.insert(words.end(), line.begin(), line.end());
    }
    throw ScoreError(opening[0].line, "\"" + opening[0].text + "\" has no \"end\"");
}

// Notes keep this index rather than a pointer; it stays right because instruments are only
// appended.
int ScoreParser::InstrumentIndex(const Word& word) const {
    for (size_t i = 0; i < score.instruments.size(); ++i)
        if (score.instruments[i].name == word.text) return static_cast<int>(i);
    throw ScoreError(word.line, "unknown instrument \"" + word.text + "\"");
}

void ScoreParser::Voice(const Words& line) {
    const int number = line[0].line;
    if (line.size() < 2 || line.size() > 3)
        throw ScoreError(number, "voice takes an instrument and, if wanted, at=BEATS");
    VoiceState voice;
    voice.instrument = InstrumentIndex(line[1]);
    if (line.size() == 3) {
        const auto [key, value] = KeyValue(line[2].text, number);
        if (key != "at")
            throw ScoreError(number, "unknown voice setting \"" + std::string(key) + "\"");
        voice.position = NumberIn(value, number, "at", 0.0, 10000.0);
    }
    for (const Word& word : Block(line)) Play(voice, word, 0);
    // Taken from the position, so trailing rests count towards the score's length.
    voiceEnds.push_back(voice.position);
}

// Handles one word, calling itself for the words of a pattern. The voice is passed by reference,
// so a position, duration, velocity or instrument changed inside a pattern carries on after it.
void ScoreParser::Play(VoiceState& voice, const Word& word, int depth) {
    const std::string& text = word.text;
    if (text == "|") {
        // Near a bar line the remainder may fall just above 0 or just below the meter, so both
        // sides are tested. With a meter of 4, beat 7.9999999 leaves 3.9999999 and passes; beat 6
        // leaves 2 and fails.
        const double bar = std::fmod(voice.position, score.meter);
        if (bar > kBeatTolerance && score.meter - bar > kBeatTolerance) {
            std::ostringstream message;
            message << "bar line at beat " << voice.position << " is not at the end of a bar of "
                    << score.meter;
            throw ScoreError(word.line, message.str());
        }
    } else if (text[0] == '@') {
        std::string name = text.substr(1);
        int times = 1;
        if (const size_t star = name.find('*'); star != std::string::npos) {
            times = static_cast<int>(NumberIn(name.substr(star + 1), word.line, "repeat", 1, 64));
            name.resize(star);
        }
        const auto pattern = patterns.find(name);
        if (pattern == patterns.end())
            throw ScoreError(word.line, "unknown pattern \"" + name + "\"");
        // A voice's own words have depth 0, so eight nested expansions pass and a ninth throws.
        // This also ends a pattern that plays itself.
        if (depth >= kMaxPatternDepth)
            throw ScoreError(word.line, "patterns nest too deep at \"" + name + "\"");
        for (int i = 0; i < times; ++i)
            for (const Word& inner : pattern->second) Play(voice, inner, depth + 1);
    } else if (text.starts_with("vel=")) {
        voice.velocity = NumberIn(text.substr(4), word.line, "vel", 0.0, 2.0);
    } else if (text.starts_with("inst=")) {
        voice.instrument = InstrumentIndex({text.substr(5), word.line});
    } else {
        PlayNote(voice, word);
    }
}

// A note is PITCH[>PITCH][:BEATS]; a chord joins pitches with '+'; "r" is a rest.
void ScoreParser::PlayNote(VoiceState& voice, const Word& word) {
    std::string_view text = word.text;
    if (const size_t colon = text.find(':'); colon != std::string_view::npos) {
        // Stays in the voice, so in "C4:1/2 E4" the E4 also lasts half a beat. The minimum above
        // zero matters, as the renderer divides by a note's held time.
        voice.duration = NumberIn(text.substr(colon + 1), word.line, "duration", 1.0 / 64, 256);
        text = text.substr(0, colon);
    }
    if (text != "r") {
        while (!text.empty()) {
            const size_t plus = text.find('+');
            const std::string_view part = text.substr(0, plus);
            const size_t arrow = part.find('>');
            Note note;
            note.instrument = voice.instrument;
            note.start = voice.position;
            note.length = voice.duration;
            note.pitch = Pitch(part.substr(0, arrow), word.line);
            note.endPitch = arrow == std::string_view::npos
                                ? note.pitch
                                : Pitch(part.substr(arrow + 1), word.line);
            note.velocity = voice.velocity;
            note.line = word.line;
            score.notes.push_back(note);
            // The case without '+' needs its own branch: npos + 1 wraps to 0, and the loop would
            // read the same pitch again without end.
            text = plus == std::string_view::npos ? std::string_view() : text.substr(plus + 1);
        }
    }
    // Once per word, after the loop: "C4+E4+G4:2" puts three notes on one beat and moves on by 2.
    // A rest moves on too.
    voice.position += voice.duration;
}

void ScoreParser::Finish() {
    if (score.notes.empty()) throw ScoreError(lastLine, "the score plays no notes");
    // Notes come from voices alone, and each voice records its end, so voiceEnds is not empty
    // here.
    const double longest = *std::max_element(voiceEnds.begin(), voiceEnds.end());
    if (score.kind == Kind::Effect) {
        if (bars) throw ScoreError(lastLine, "\"bars\" sets the loop of a music, not an effect");
        score.length = longest;
        return;
    }
    if (bars) {
        score.length = static_cast<double>(bars) * score.meter;
        if (longest > score.length + kBeatTolerance) {
            std::ostringstream message;
            message << "a voice runs to beat " << longest << ", past the loop of " << bars
                    << " bars";
            throw ScoreError(lastLine, message.str());
        }
    } else {
        // Rounds up to whole bars, less the tolerance so that rounding error adds no bar: with a
        // meter of 4, beat 9 gives 2.25 bars and a length of 12, while 8.0000001 stays at 8.
        score.length = std::ceil(longest / score.meter - kBeatTolerance) * score.meter;
    }
}

}  // namespace synth
