// A sound as its recipe in assets/Sound describes it. docs/sound.md gives the format.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace tide::score {

/// One sine of a voice; with a ratio of 0, noise.
struct Partial {
    double ratio = 1; // of the note's frequency
    double level = 1;
    double decay = 1; // seconds in which it falls to 1/e
};

struct Note {
    double frequency; // hertz
    double start;     // seconds
    double length;    // seconds, without the release
};

struct Voice {
    double level = 1;
    double pan = 0;        // -1 left to 1 right
    double attack = 0.004; // seconds
    double release = 0.1;  // seconds
    double scoop = 0;      // semitones from which a note slides to its pitch
    double vibrato = 0;    // semitones
    double strum = 0;      // seconds between the notes of a chord
    std::vector<Partial> partials;

    std::vector<Note> notes;
    double beats = 0; // played so far
};

struct Score {
    double tempo = 60; // beats a minute
    bool loops = false;
    std::map<std::string, Voice> voices;
    std::string effects; // for sox

    double Seconds(double beats) const { return beats * 60 / tempo; }
};

/// Throws, naming the file and line, at a mistake.
Score ReadScore(const std::string& path);

} // namespace tide::score
