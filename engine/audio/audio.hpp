// Sound: the sound table, streams, playing sounds with priorities, gain ramps, pause and
// resume. All bookkeeping lives here and time moves only in update(), once per frame, so the
// headless model and the SDL mixer give the game exactly the same answers; the device only
// makes the noise.
//
// Ids: sound numbers of the table lie in 0 .. 49999, stream indices from 50000 up, handles of
// playing sounds from 100000 up. Calls that take an id accept either a sound (acting on every
// playing instance of it) or a handle (acting on that one).
//
// Gain: every sound has a gain (1 at first) and every playing instance its own. An instance
// starts with its sound's gain, including a ramp the sound is in the middle of. A gain change
// on a sound applies to its future plays and starts the same ramp on each playing instance
// (from that instance's own current gain); a change on a handle applies to that instance
// only. A ramp moves linearly from the current gain to the target over the given
// milliseconds, 1000 / room_speed of them per update; a new ramp starts from wherever the
// gain stands. What the device hears is the instance's gain, scaled by the master gain.
//
// A paused instance still counts as playing and keeps its channel; its play clock and its
// ramp stand still. When all channels are taken, a new sound replaces the playing one of
// lowest priority (the oldest among equals) if its own priority is at least as high;
// otherwise it is not started and the play call returns -1.
#pragma once

#include "engine/audio/sound_table.hpp"
#include "engine/backend/audio_device.hpp"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

struct AudioOptions {
    int channels = 32;     // instances that can play at once
    std::string data_root; // streams and file sounds are relative to it ("" = working directory)
};

// A gain, possibly moving toward a target.
struct GainRamp {
    double value = 1;
    double from = 1, to = 1, ms = 0, elapsed = 0;
    bool moving = false;
    void set(double target, double ms_total); // ms <= 0: at once
    void advance(double dt_ms);
};

class Audio {
public:
    static constexpr int first_stream = max_sound_number + 1;
    static constexpr int first_handle = 100000;
    static constexpr int none = -1;

    explicit Audio(AudioDevice& device, AudioOptions options = {});
    ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    // --- Sounds -------------------------------------------------------------------------
    // Streams and file sounds made from now on are looked up under root.
    void set_data_root(std::string root) { data_root_ = std::move(root); }
    // Adds or replaces a table sound (stopping what plays of the one it replaces) and hands
    // its samples to the device.
    void add_sound(const SoundDesc& desc);
    void add_table(const SoundTable& table);
    // Reads a table file and adds its sounds; faults go to errors ("file:line: message").
    void load_table(const std::string& path, std::vector<std::string>& errors);
    // A new sound index for a file relative to the data root. A missing or unreadable file
    // gives a stream that plays silence (of length 0); see report_missing.
    int create_stream(std::string_view file);
    void destroy_stream(int stream);
    bool sound_exists(int id) const;
    double sound_length_ms(int id) const; // 0 for an unknown sound
    std::string_view sound_name(int id) const;
    int find_sound(std::string_view name) const; // none when there is no such sound

    // --- Playing ------------------------------------------------------------------------
    int play(int id, double priority, bool loop); // handle, or none when not started
    bool is_playing(int id) const;                // a paused instance counts
    bool is_paused(int id) const;
    void stop(int id);
    void stop_all();
    void pause(int id);
    void resume(int id);
    void pause_all();  // safe every frame
    void resume_all(); // safe every frame
    void set_gain(int id, double gain, double ms);
    double gain(int id) const; // current gain of a sound or an instance; 0 for unknown ids
    void set_master_gain(double gain);
    double master_gain() const { return master_; }
    int channels() const { return channels_; }

    // Once per frame, after the frame's logic: ramps move on by 1000 / ctx().room_speed ms and
    // non-looping sounds whose length has passed end; then report_missing.
    void update();
    // Files found missing since the last report, one line a folder with their count (a data
    // package without its music is many files, not many faults). Each path once per run.
    void report_missing();

    // --- Inspection (tests, glimstar-sim) -------------------------------------------------
    struct VoiceState {
        int handle = none;
        int sound = none;
        double priority = 0;
        bool loop = false;
        bool paused = false;
        double gain = 1;
        double position_ms = 0;
    };
    std::vector<VoiceState> voices() const; // oldest first
    std::size_t play_count(int id) const;   // plays started since the sound was added

    // When set, receives one line per call (play, stop, pause, resume, gain, streams), led by
    // ctx().frame: the program's --audio-log.
    std::function<void(std::string_view)> call_log;

private:
    struct Sound {
        std::string name;
        double length_ms = 0;
        bool stream = false;
        // a synthesized effect is made on its first play, so that loading stays quick
        std::optional<SoundDesc> unmade;
        GainRamp gain;
        std::size_t plays = 0;
    };
    struct Instance {
        int handle = none;
        int sound = none;
        double priority = 0;
        bool loop = false;
        bool paused = false;
        double position_ms = 0;
        GainRamp gain;
        VoiceId voice = no_voice;
        double sent_gain = 1;
    };

    const Sound* sound(int id) const;
    void load_file(int number, Sound& s, const std::string& file);
    void end(std::size_t index); // stops the instance's voice and forgets it
    void push_gain(Instance& inst);
    template <class F> void each_of(int id, F&& fn);
    void log_call(const std::string& text) const;

    AudioDevice& device_;
    int channels_;
    std::string data_root_;
    std::map<int, Sound> sounds_;
    std::vector<int> ramping_;           // sounds whose own gain is moving: update walks only these
    std::vector<Instance> playing_;      // oldest first
    std::set<std::string> missing_seen_; // every missing path met
    std::vector<std::string> missing_new_; // met since the last report
    int next_stream_ = first_stream;
    int next_handle_ = first_handle;
    double master_ = 1;
};

// --- The runner's audio calls, acting on ctx().audio (doing nothing without one) ----------
int audio_play_sound(double sound, double priority, bool loop);
bool audio_is_playing(double id);
bool audio_is_paused(double id);
void audio_stop_sound(double id);
void audio_stop_all();
void audio_pause_sound(double id);
void audio_resume_sound(double id);
void audio_pause_all();
void audio_resume_all();
void audio_sound_gain(double id, double gain, double ms);
double audio_sound_get_gain(double id);
void audio_master_gain(double gain);
double audio_get_master_gain();
int audio_create_stream(std::string_view file);
void audio_destroy_stream(double stream);
bool audio_exists(double sound);

} // namespace eng
