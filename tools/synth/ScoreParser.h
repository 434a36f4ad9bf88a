// Reads the text of a score into a Score. The language is described in README.md beside this
// file; every fault is a ScoreError naming the line it is on.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "Score.h"

namespace synth {

class ScoreParser {
public:
    static Score Parse(std::string_view text);

private:
    struct Word {
        std::string text;
        int line = 0;
    };
    using Words = std::vector<Word>;

    // Where a voice has got to while its notes are read.
    struct VoiceState {
        int instrument = 0;
        double position = 0.0;
        double duration = 1.0;
        double velocity = 1.0;
    };

    explicit ScoreParser(std::string_view text);

    Score Run();
    void Statement(const Words& line);
    void DefineInstrument(const Words& line);
    void DefineEcho(const Words& line);
    Words Block(const Words& opening);
    void Voice(const Words& line);
    void Play(VoiceState& voice, const Word& word, int depth);
    void PlayNote(VoiceState& voice, const Word& word);
    void Finish();

    int InstrumentIndex(const Word& word) const;

    std::vector<Words> lines;
    size_t next = 0;
    Score score;
    bool kindGiven = false;
    int bars = 0;
    std::map<std::string, Words> patterns;
    std::vector<double> voiceEnds;
    int lastLine = 1;
};

}  // namespace synth
