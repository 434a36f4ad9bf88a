// snack_synth SCORE OUT.wav: renders one score of the game's sound to a WAV file. The build runs
// it for every score under assets/AudioClips.
#include <fstream>
#include <iostream>
#include <sstream>

#include "Renderer.h"
#include "ScoreError.h"
#include "ScoreParser.h"
#include "WavFile.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: snack_synth SCORE OUT.wav\n";
        return 2;
    }
    const std::string scorePath = argv[1];
    std::ifstream file(scorePath);
    if (!file) {
        std::cerr << scorePath << ": cannot read the score\n";
        return 1;
    }
    std::ostringstream text;
    text << file.rdbuf();
    try {
        const synth::Score score = synth::ScoreParser::Parse(text.str());
        synth::WavFile::Write(synth::Renderer::Render(score), argv[2]);
    } catch (const synth::ScoreError& error) {
        std::cerr << scorePath << ":" << error.Line() << ": " << error.Message() << "\n";
        return 1;
    } catch (const std::exception& error) {
        std::cerr << scorePath << ": " << error.what() << "\n";
        return 1;
    }
    return 0;
}
