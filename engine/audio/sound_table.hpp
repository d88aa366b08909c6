// The sound table: every sound number of the data package, its name, and how to make it. Most
// sounds are short effects synthesized at load time, so the package needs no recordings.
//
// File format, one sound a line:
//   NUMBER NAME kind=KIND [key=value ...]
// Blank lines are skipped; a word starting with '#' begins a comment to the end of the line.
// NUMBER is 0 .. 49999 (stream indices and playing handles lie above); NAME is letters, digits
// and '_'. Both must be unique. Keys:
//   kind=    silence | tone | sweep | noise | jingle | file               (always required)
//   dur=     length in seconds, > 0 and at most 600   (required; not allowed for kind=file)
//   wave=    sine | square | triangle | saw           (tone, sweep, jingle; default square)
//   freq=    Hz: the tone's pitch, the sweep's start, the noise's sample-and-hold rate
//            (tone and sweep require it; noise defaults to white noise)
//   to=      Hz: the sweep's end pitch                 (sweep, required)
//   notes=   comma list of notes, each a name with octave (C5, F#4, Bb3), a pitch in Hz (440)
//            or '-' for a rest; they share dur equally (jingle, required)
//   vol=     peak level 0 .. 1                         (default 0.4; not for silence or file)
//   attack=  fade-in in milliseconds                   (default 5; per note for a jingle)
//   release= fade-out in milliseconds                  (default 30, noise: its whole length;
//            per note for a jingle)
//   file=    Ogg Vorbis or WAV file relative to the data directory, never leaving it
//            (kind=file, required);
//            its length comes from the file; a missing file plays silence
// Example:
//   61 snd_deflect kind=tone wave=square freq=1320 dur=0.08 vol=0.35
//   62 snd_pickup  kind=jingle notes=E5,G5,C6 dur=0.24
//   63 snd_hit     kind=noise freq=6000 dur=0.15 vol=0.5
//   64 snd_swing   kind=sweep wave=saw freq=900 to=180 dur=0.12
// Faults are reported as "file:line: message" and the faulty line is skipped.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class SoundKind { Silence, Tone, Sweep, Noise, Jingle, File };
enum class Wave { Sine, Square, Triangle, Saw };

struct SoundDesc {
    int number = -1;
    std::string name;
    SoundKind kind = SoundKind::Silence;
    double dur = 0; // seconds (unused for File)
    Wave wave = Wave::Square;
    double freq = 0;           // Hz; 0 = white noise for Noise
    double freq_to = 0;        // Hz, Sweep
    std::vector<double> notes; // Hz, 0 = rest (Jingle)
    double vol = 0.4;
    double attack_ms = 5;
    double release_ms = -1; // < 0: the kind's default
    std::string file;       // File, relative to the data directory
};

inline constexpr int max_sound_number = 49999;

struct SoundTable {
    std::vector<SoundDesc> sounds; // in file order

    // Parses text; origin names it in fault messages. Faults are appended to errors.
    void parse(std::string_view text, const std::string& origin, std::vector<std::string>& errors);
    // Reads a table file; an unreadable file is one fault.
    void load(const std::string& path, std::vector<std::string>& errors);
};

// A note name (C5, F#4, Bb3, a4) as Hz, equal temperament with A4 = 440; a bare number is Hz
// itself. Returns a negative value for text that is neither.
double note_hz(std::string_view note);

} // namespace eng
