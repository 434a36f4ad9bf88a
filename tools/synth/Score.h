// A parsed score: how fast it plays, the instruments it uses and every note it plays, in beats.
// The parser builds it and the renderer turns it into samples.
#pragma once

#include <string>
#include <vector>

#include "Envelope.h"

namespace synth {

enum class Kind { Effect, Music };

enum class Wave { Sine, Triangle, Square, Pluck, Noise, Bell };

enum class FilterMode { Low, High, Band };

struct Instrument {
    std::string name;
    Wave wave = Wave::Sine;
    Envelope envelope;
    double volume = 0.8;
    double pan = 0.0;     // -1 left to 1 right; music only
    double cutoff = 0.0;  // filter frequency in Hz; 0 uses the wave's default
    FilterMode filter = FilterMode::Low;
    double resonance = 0.7;    // filter quality; 0.7 is flat, higher rings
    double bend = 0.0;         // semitones above the written pitch at the start of a note
    double bendTime = 0.05;    // seconds for the bend to fall away
    double vibrato = 0.0;      // depth in semitones
    double vibratoRate = 5.0;  // wobbles per second
    double ratio = 3.5;        // bell: modulator frequency over carrier frequency
    double index = 2.0;        // bell: modulation depth at the strike
    double damping = 0.996;    // pluck: how much of the string's energy survives each period
    double echo = 0.0;         // share of the instrument sent to the score's echo
    double click = 0.0;        // loudness of the tick that marks each note's start; 0 for none
    double clickTime = 0.004;  // seconds for the tick to fade
};

struct Note {
    int instrument = 0;      // index into Score::instruments
    double start = 0.0;      // beats from the start of the score
    double length = 1.0;     // beats held
    double pitch = 69.0;     // semitones, 69 being A4 at 440 Hz
    double endPitch = 69.0;  // the pitch reached at the end of a sweep; equal to pitch otherwise
    double velocity = 1.0;
    int line = 0;  // where the score wrote it
};

struct EchoSettings {
    double delay = 0.0;  // beats; 0 means no echo
    double feedback = 0.3;
};

struct Score {
    Kind kind = Kind::Effect;
    double tempo = 120.0;  // beats per minute
    int meter = 4;         // beats per bar
    double length = 0.0;   // beats; for music the loop length
    EchoSettings echo;
    std::vector<Instrument> instruments;
    std::vector<Note> notes;

    double SecondsPerBeat() const { return 60.0 / tempo; }
};

}  // namespace synth
