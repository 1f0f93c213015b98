/*
 * Parses a sound recipe line by line into voices with timed notes. The first word of a line makes
 * ReadLine choose a setting, a voice's definition or the notes of a voice defined above. What
 * carries over between lines lies in the Score: a voice counts its beats, so its next line goes on
 * where the last one stopped. The tempo has to stand before the notes, whose beats become seconds
 * as they are read.
 */
#include "Score.h"

#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace tide::score {
namespace {

constexpr double BeatsPerBar = 4;

std::vector<std::string> Split(const std::string& text, char separator)
{
    std::vector<std::string> pieces;
    std::istringstream stream(text);
    for (std::string piece; std::getline(stream, piece, separator);)
        pieces.push_back(piece);
    return pieces;
}

/// "A4" is 440 Hz; "#" or "b" may follow the letter.
double Frequency(const std::string& name)
{
    // The place in this string is the number of semitones above C, with blanks for the black keys:
    // E is 4, F is 5, A is 9.
    const size_t step = std::string_view("C D EF G A B").find(name.at(0));
    if (step == std::string::npos)
        throw std::runtime_error("no such note: " + name);
    const int accidental = (name.at(1) == '#') - (name.at(1) == 'b');
    const int octave = std::stoi(name.substr(accidental ? 2 : 1));
    // C5 gives 0 + 0 - 9 + 12 = 3 and so about 523.25 Hz; Bb3 gives 11 - 1 - 9 - 12 = -11, about
    // 233.08 Hz.
    const int semitonesAboveA4 = static_cast<int>(step) + accidental - 9 + 12 * (octave - 4);
    return 440 * std::exp2(semitonesAboveA4 / 12.0);
}

void ReadVoice(std::istream& words, Voice& voice)
{
    const std::map<std::string, double*> settings = {
        {"level", &voice.level}, {"pan", &voice.pan},         {"attack", &voice.attack}, {"release", &voice.release},
        {"scoop", &voice.scoop}, {"vibrato", &voice.vibrato}, {"strum", &voice.strum}};

    for (std::string word; words >> word;) {
        // Three pieces are a partial's ratio, level and decay: "2:0.5:0.3" sounds at twice the
        // note's frequency. Any other word must be a key of the map above, with its number next.
        const std::vector<std::string> partial = Split(word, ':');
        if (partial.size() == 3)
            voice.partials.push_back(
                {partial[0] == "noise" ? 0 : std::stod(partial[0]), std::stod(partial[1]), std::stod(partial[2])});
        else if (!settings.contains(word) || !(words >> *settings.at(word)))
            throw std::runtime_error("expected a setting and its value, or a partial: " + word);
    }
}

void ReadNotes(std::istream& words, const Score& score, Voice& voice)
{
    // A length holds until another is given, within this line: in "A4:2 B4 -:1" both notes last 2
    // beats and the rest 1.
    double beats = 1;
    for (std::string word; words >> word;) {
        if (word == "|") {
            // remainder measures to the nearest multiple, so a sum just under or over a whole bar
            // passes, as lengths like 0.333333333 need. The beats run on between lines, so a bar
            // may too.
            if (std::abs(std::remainder(voice.beats, BeatsPerBar)) > 1e-6)
                throw std::runtime_error("a bar is too long or too short");
            continue;
        }

        const std::vector<std::string> chordAndLength = Split(word, ':');
        if (chordAndLength.size() > 1)
            beats = std::stod(chordAndLength[1]);
        if (chordAndLength[0] != "-") {
            double start = score.Seconds(voice.beats);
            for (const std::string& name : Split(chordAndLength[0], '+')) {
                // With a strum of 0.02, the notes of "C4+E4+G4" start 0, 0.02 and 0.04 seconds
                // after the beat. The beats advance once for the whole chord.
                voice.notes.push_back({Frequency(name), start, score.Seconds(beats)});
                start += voice.strum;
            }
        }
        voice.beats += beats;
    }
}

void ReadLine(const std::string& line, Score& score)
{
    std::istringstream words(line);
    std::string first;
    if (!(words >> first) || first[0] == '#')
        return;

    // Keywords are tried before voice names, so a voice called "loop" could not be given notes.
    if (first == "tempo")
        words >> score.tempo;
    else if (first == "loop")
        score.loops = true;
    else if (first == "effects")
        std::getline(words, score.effects);
    else if (std::string name; first == "voice" && words >> name)
        ReadVoice(words, score.voices[name]);
    else if (score.voices.contains(first))
        ReadNotes(words, score, score.voices[first]);
    else
        throw std::runtime_error("neither a keyword nor a voice: " + first);
}

} // namespace

Score ReadScore(const std::string& path)
{
    std::ifstream file(path);
    if (!file)
        throw std::runtime_error("cannot open " + path);

    Score score;
    int number = 1;
    for (std::string line; std::getline(file, line); ++number) {
        // Errors from below, those of stod and at() included, gain the path and line here. Blank
        // and comment lines count too, so the number agrees with an editor's.
        try {
            ReadLine(line, score);
        } catch (const std::exception& error) {
            throw std::runtime_error(path + ":" + std::to_string(number) + ": " + error.what());
        }
    }
    return score;
}

} // namespace tide::score
