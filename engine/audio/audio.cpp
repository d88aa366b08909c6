/*
 * Keeps its own record of sounds and playing instances and mirrors it to an AudioDevice. The free
 * functions at the end turn script doubles into ids and forward them to the Audio in the context,
 * if there is one. A play finds the Sound, frees a channel if needed, copies the sound's gain into
 * a new Instance and starts a device voice. From then on update() moves the clocks and ramps,
 * drops finished instances and sends changed gains. Instances leave playing_ through end(), which
 * keeps the list in starting order, and the choice of a victim in play() depends on that order.
 */
#include "engine/audio/audio.hpp"

#include "engine/audio/sound_file.hpp"
#include "engine/audio/synth.hpp"
#include "engine/core/context.hpp"
#include "engine/core/log.hpp"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <filesystem>

namespace eng {

namespace {

// Accumulated frame times land a hair below a whole ramp or sound length (60 * 1000/60).
constexpr double time_slack_ms = 1e-6;

std::string num(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

std::string in_quotes(std::string_view s) {
    return "\"" + std::string(s) + "\"";
}

// Splits the one int id space in two. It works because create_stream refuses to hand out an index
// that reaches first_handle, so a sound and an instance cannot share an id.
bool is_handle(int id) {
    return id >= Audio::first_handle;
}

} // namespace

void GainRamp::set(double target, double ms_total) {
    // A NaN, infinite or negative target becomes silence, so value stays finite and non-negative
    // for the device.
    if (!std::isfinite(target) || target < 0) target = 0;
    // Written as a negated comparison so that a NaN duration also takes the immediate path.
    if (!(ms_total > 0)) {
        value = target;
        moving = false;
        return;
    }
    // Starting from the present value avoids a jump when a ramp is interrupted: a fade from 1 to 0
    // cut off at 0.6 goes on from 0.6.
    from = value;
    to = target;
    ms = ms_total;
    elapsed = 0;
    moving = true;
}

void GainRamp::advance(double dt_ms) {
    if (!moving) return;
    elapsed += dt_ms;
    // Without the slack, a 1000 ms ramp at 60 updates a second could need a 61st step. The end
    // value is assigned rather than computed, so it is exactly the target.
    if (elapsed >= ms - time_slack_ms) {
        value = to;
        moving = false;
    } else {
        // Going from 1 to 0 over 1000 ms, 250 ms in, gives 1 + (0 - 1) * 0.25 = 0.75.
        value = from + (to - from) * (elapsed / ms);
    }
}

// At least one channel is kept because play() looks for a victim once playing_ has channels_
// entries; with zero channels it would dereference the end of an empty list. The device is held by
// reference and must outlive this object, whose destructor still calls it.
Audio::Audio(AudioDevice& device, AudioOptions options)
    : device_(device), channels_(std::max(1, options.channels)),
      data_root_(std::move(options.data_root)) {
    device_.reserve_channels(channels_);
    device_.set_master_gain(master_);
}

Audio::~Audio() {
    // Paths found missing after the last update() would otherwise go unreported.
    report_missing();
    // Voices stop before their sounds are unloaded below.
    for (auto& inst : playing_)
        if (inst.voice != no_voice) device_.stop(inst.voice);
    for (auto& [number, s] : sounds_)
        device_.unload(number);
}

// --- Sounds -------------------------------------------------------------------------------

void Audio::load_file(int number, Sound& s, const std::string& file) {
    // Fills in s.length_ms and loads the device under number, but does not store s; the callers do
    // that afterwards. A failure is logged, not returned, so the sound exists either way.
    std::filesystem::path path(file);
    if (!data_root_.empty() && path.is_relative()) path = std::filesystem::path(data_root_) / path;
    std::string why;
    auto seconds = sound_file_seconds(path.string(), why);
    if (!seconds) {
        // The number may belong to a sound being replaced, whose old samples must not be heard
        // under the new entry. With length 0, a non-looping play ends at the first update that
        // finds it unpaused.
        device_.unload(number);
        s.length_ms = 0;
        std::error_code ec;
        // The error_code overload does not throw; a path that cannot be examined counts as
        // missing. The set's insert tells whether the path is new, so it is queued for
        // report_missing only once.
        if (!std::filesystem::exists(path, ec)) {
            if (missing_seen_.insert(path.string()).second) missing_new_.push_back(path.string());
            return;
        }
        log_warn_once("audio-file:" + path.string(), "audio: cannot play " + in_quotes(file) +
                                                         " (" + why + "); it plays as silence");
        return;
    }
    // Set before the device is asked, so a sound the device refuses still lasts as long as its
    // file says and game timing does not change.
    s.length_ms = *seconds * 1000;
    if (!device_.load_file(number, path.string()))
        log_warn_once("audio-device-file:" + path.string(), "audio: the sound device cannot load " +
                                                                in_quotes(file) +
                                                                "; it plays as silence");
}

// Replacing a sound starts its entry afresh, with gain 1 and a play count of 0. If the old one was
// in a ramp, its number stays in ramping_ until the next update() finds nothing moving and drops
// it.
void Audio::add_sound(const SoundDesc& desc) {
    if (desc.number < 0 || desc.number > max_sound_number) {
        log_warn("audio: sound number " + std::to_string(desc.number) + " is out of range");
        return;
    }
    // Walks backwards because end() erases: only entries already visited shift down.
    for (std::size_t i = playing_.size(); i-- > 0;)
        if (playing_[i].sound == desc.number) end(i);
    Sound s;
    s.name = desc.name;
    if (desc.kind == SoundKind::File) {
        load_file(desc.number, s, desc.file);
    } else {
        s.length_ms = desc.dur * 1000;
        // The description is kept so that play() can synthesize from it; only the length is needed
        // before then.
        s.unmade = desc;
    }
    sounds_[desc.number] = std::move(s);
}

void Audio::add_table(const SoundTable& table) {
    for (const auto& d : table.sounds)
        add_sound(d);
}

// Faults do not stop the load: the sounds that parsed are still added, and a file that cannot be
// read adds none.
void Audio::load_table(const std::string& path, std::vector<std::string>& errors) {
    SoundTable table;
    table.load(path, errors);
    add_table(table);
}

int Audio::create_stream(std::string_view file) {
    // Indices only count up and destroy_stream does not give them back, so this limits the streams
    // made over the object's lifetime, not those alive at once.
    if (next_stream_ >= first_handle) {
        log_warn_once("audio-streams-full", "audio: too many streams; no more are created");
        log_call("audio_create_stream(" + in_quotes(file) + ") -> -1");
        return none;
    }
    int index = next_stream_++;
    Sound s;
    s.name = std::string(file);
    s.stream = true;
    load_file(index, s, s.name);
    sounds_[index] = std::move(s);
    log_call("audio_create_stream(" + in_quotes(file) + ") -> " + std::to_string(index));
    return index;
}

void Audio::destroy_stream(int stream) {
    log_call("audio_destroy_stream(" + std::to_string(stream) + ")");
    auto it = sounds_.find(stream);
    // Table sounds are left alone: only entries marked as streams can be destroyed this way.
    if (it == sounds_.end() || !it->second.stream) return;
    // Instances end before the unload, so that no voice is left using samples the device is told
    // to drop.
    for (std::size_t i = playing_.size(); i-- > 0;)
        if (playing_[i].sound == stream) end(i);
    device_.unload(stream);
    sounds_.erase(it);
}

// The pointer stays good while other sounds come and go, since map nodes do not move, but not past
// the erasure of this one.
const Audio::Sound* Audio::sound(int id) const {
    auto it = sounds_.find(id);
    return it == sounds_.end() ? nullptr : &it->second;
}

bool Audio::sound_exists(int id) const {
    return sound(id) != nullptr;
}

double Audio::sound_length_ms(int id) const {
    const Sound* s = sound(id);
    return s ? s->length_ms : 0;
}

// The view points into the stored name, so it must not be kept beyond the replacement or
// destruction of the sound.
std::string_view Audio::sound_name(int id) const {
    const Sound* s = sound(id);
    return s ? std::string_view(s->name) : std::string_view();
}

// The map is walked in ascending order, so the lowest number wins when names repeat. A stream's
// name is the file text it was created with.
int Audio::find_sound(std::string_view name) const {
    for (const auto& [number, s] : sounds_)
        if (s.name == name) return number;
    return none;
}

std::size_t Audio::play_count(int id) const {
    const Sound* s = sound(id);
    return s ? s->plays : 0;
}

// --- Playing ------------------------------------------------------------------------------

void Audio::end(std::size_t index) {
    // The voice must be stopped while the entry still holds its id. Erasing shifts later instances
    // down by one and invalidates references to them, so looping callers walk backwards or do not
    // advance.
    if (playing_[index].voice != no_voice) device_.stop(playing_[index].voice);
    playing_.erase(playing_.begin() + static_cast<std::ptrdiff_t>(index));
}

void Audio::push_gain(Instance& inst) {
    // Skips the device call when nothing changed, as for most frames of a steady sound. Exact
    // comparison is right here because sent_gain is a plain copy.
    if (inst.gain.value == inst.sent_gain) return;
    inst.sent_gain = inst.gain.value;
    if (inst.voice != no_voice) device_.set_gain(inst.voice, inst.gain.value);
}

// Applies fn to the instance with that handle, or to each instance of that sound. fn must not
// start or end instances, since that would break the loop over playing_.
template <class F> void Audio::each_of(int id, F&& fn) {
    for (auto& inst : playing_)
        if (is_handle(id) ? inst.handle == id : inst.sound == id) fn(inst);
}

// Order matters here: an unknown sound or too low a priority returns before anything changes, so a
// refused play neither ends another sound nor counts in plays.
int Audio::play(int id, double priority, bool loop) {
    auto text = "audio_play_sound(" + std::to_string(id) + ", " + num(priority) + ", " +
                (loop ? "true" : "false") + ") -> ";
    auto it = sounds_.find(id);
    if (it == sounds_.end()) {
        log_warn_once("audio-nosound:" + std::to_string(id),
                      "audio: audio_play_sound: there is no sound " + std::to_string(id));
        log_call(text + "-1");
        return none;
    }
    // With three channels holding priorities 5, 3 and 3, a new sound of priority 3 ends the older
    // 3, while one of priority 2 is refused.
    if (static_cast<int>(playing_.size()) >= channels_) {
        // min_element keeps the first of equals, which is the oldest
        auto victim = std::min_element(
            playing_.begin(), playing_.end(),
            [](const Instance& a, const Instance& b) { return a.priority < b.priority; });
        if (priority < victim->priority) {
            log_call(text + "-1");
            return none;
        }
        end(static_cast<std::size_t>(victim - playing_.begin()));
    }
    Sound& s = it->second;
    // Cleared even when the device refuses the samples, so synthesis is not repeated on each later
    // play.
    if (s.unmade) {
        if (!device_.load_pcm(id, synthesize(*s.unmade)))
            log_warn_once("audio-device-pcm:" + std::to_string(id),
                          "audio: the sound device cannot take sound " + s.name);
        s.unmade.reset();
    }
    Instance inst;
    inst.handle = next_handle_;
    // Handles are not reused; the count stops at INT_MAX rather than overflow into negative ids.
    if (next_handle_ < INT_MAX) ++next_handle_;
    inst.sound = id;
    inst.priority = priority;
    inst.loop = loop;
    // Copies the whole ramp, not just its value: played halfway through a fade from 1 to 0, the
    // instance starts at 0.5 and finishes the fade in step with the sound.
    inst.gain = s.gain;
    inst.sent_gain = inst.gain.value;
    // An instance given no_voice is recorded all the same, so that its handle, clock and
    // is_playing answers do not depend on the device.
    inst.voice = device_.start(id, inst.gain.value, loop);
    ++s.plays;
    playing_.push_back(inst);
    log_call(text + std::to_string(inst.handle));
    return inst.handle;
}

bool Audio::is_playing(int id) const {
    for (const auto& inst : playing_)
        if (is_handle(id) ? inst.handle == id : inst.sound == id) return true;
    return false;
}

// For a sound id, one paused instance is enough, even while others of the same sound run.
bool Audio::is_paused(int id) const {
    for (const auto& inst : playing_)
        if ((is_handle(id) ? inst.handle == id : inst.sound == id) && inst.paused) return true;
    return false;
}

void Audio::stop(int id) {
    log_call("audio_stop_sound(" + std::to_string(id) + ")");
    for (std::size_t i = playing_.size(); i-- > 0;)
        if (is_handle(id) ? playing_[i].handle == id : playing_[i].sound == id) end(i);
}

void Audio::stop_all() {
    log_call("audio_stop_all()");
    while (!playing_.empty())
        end(playing_.size() - 1);
}

void Audio::pause(int id) {
    log_call("audio_pause_sound(" + std::to_string(id) + ")");
    each_of(id, [&](Instance& inst) {
        // Leaves only this instance's turn; one already paused gets no second device call.
        if (inst.paused) return;
        inst.paused = true;
        if (inst.voice != no_voice) device_.set_paused(inst.voice, true);
    });
}

void Audio::resume(int id) {
    log_call("audio_resume_sound(" + std::to_string(id) + ")");
    each_of(id, [&](Instance& inst) {
        if (!inst.paused) return;
        inst.paused = false;
        if (inst.voice != no_voice) device_.set_paused(inst.voice, false);
    });
}

// Touches only instances present now: a sound started afterwards runs unpaused.
void Audio::pause_all() {
    log_call("audio_pause_all()");
    for (auto& inst : playing_) {
        if (inst.paused) continue;
        inst.paused = true;
        if (inst.voice != no_voice) device_.set_paused(inst.voice, true);
    }
}

// Also resumes instances that were paused one by one with pause(); no record is kept of which call
// paused them.
void Audio::resume_all() {
    log_call("audio_resume_all()");
    for (auto& inst : playing_) {
        if (!inst.paused) continue;
        inst.paused = false;
        if (inst.voice != no_voice) device_.set_paused(inst.voice, false);
    }
}

void Audio::set_gain(int id, double gain, double ms) {
    log_call("audio_sound_gain(" + std::to_string(id) + ", " + num(gain) + ", " + num(ms) + ")");
    if (!is_handle(id)) {
        auto it = sounds_.find(id);
        if (it == sounds_.end()) {
            log_warn_once("audio-nosound-gain:" + std::to_string(id),
                          "audio: audio_sound_gain: there is no sound " + std::to_string(id));
            return;
        }
        it->second.gain.set(gain, ms);
        // A sound listed twice would be advanced twice per update, finishing a 1000 ms ramp in 500
        // ms.
        if (it->second.gain.moving &&
            std::find(ramping_.begin(), ramping_.end(), id) == ramping_.end())
            ramping_.push_back(id);
    }
    each_of(id, [&](Instance& inst) {
        inst.gain.set(gain, ms);
        // Makes an immediate change heard at once, on paused instances too. When a ramp has just
        // begun the value has not moved yet, so this sends nothing new.
        push_gain(inst);
    });
}

// For a sound id this is the sound's own gain, which can differ from that of its instances once a
// handle has been given another.
double Audio::gain(int id) const {
    if (is_handle(id)) {
        for (const auto& inst : playing_)
            if (inst.handle == id) return inst.gain.value;
        return 0;
    }
    const Sound* s = sound(id);
    return s ? s->gain.value : 0;
}

void Audio::set_master_gain(double gain) {
    log_call("audio_master_gain(" + num(gain) + ")");
    // The log line above keeps the value as asked; the stored and sent one is corrected.
    if (!std::isfinite(gain) || gain < 0) gain = 0;
    master_ = gain;
    device_.set_master_gain(gain);
}

void Audio::update() {
    double speed = ctx().room_speed;
    // A zero, negative or NaN speed falls back to 60 frames a second, which keeps dt positive. At
    // a speed of 30, each update is 33.3 ms.
    const double dt = speed > 0 ? 1000.0 / speed : 1000.0 / 60;
    for (std::size_t k = 0; k < ramping_.size();) {
        const auto it = sounds_.find(ramping_[k]);
        if (it != sounds_.end()) it->second.gain.advance(dt);
        if (it == sounds_.end() || !it->second.gain.moving) {
            // Fills the gap with the last entry instead of shifting the rest. k stays put, so the
            // entry moved here gets its own turn in this update.
            ramping_[k] = ramping_.back(); // done (or the sound is gone)
            ramping_.pop_back();
        } else {
            ++k;
        }
    }
    for (std::size_t i = 0; i < playing_.size();) {
        Instance& inst = playing_[i];
        if (inst.paused) {
            ++i;
            continue;
        }
        inst.gain.advance(dt);
        inst.position_ms += dt;
        // Looked up anew each time; a length of 0 ends a non-looping instance on its first
        // unpaused update.
        const double length = sound_length_ms(inst.sound);
        if (!inst.loop && inst.position_ms >= length - time_slack_ms) {
            // inst is dangling after this. The next instance has slid into slot i, so i must not
            // advance.
            end(i);
            continue;
        }
        // Wraps the clock: 990 ms plus a step of 16.7 in a 1000 ms loop becomes 6.7. The zero case
        // is kept apart because fmod by 0 gives NaN.
        if (inst.loop) inst.position_ms = length > 0 ? std::fmod(inst.position_ms, length) : 0;
        push_gain(inst);
        ++i;
    }
    report_missing();
}

void Audio::report_missing() {
    // A folder with a single missing file names that file in full; with more, only the count and
    // the folder appear.
    std::map<std::string, std::vector<std::string>> per_folder;
    for (const auto& p : missing_new_)
        per_folder[std::filesystem::path(p).parent_path().string()].push_back(p);
    missing_new_.clear();
    for (const auto& [folder, files] : per_folder)
        log_warn(files.size() == 1
                     ? "audio: missing " + in_quotes(files[0]) + "; it plays as silence"
                     : "audio: " + std::to_string(files.size()) + " sound files missing in " +
                           folder + "; they play as silence");
}

std::vector<Audio::VoiceState> Audio::voices() const {
    // The values are copies, so the result stays valid after instances end. The braces below
    // follow the member order of VoiceState.
    std::vector<VoiceState> out;
    out.reserve(playing_.size());
    for (const auto& inst : playing_)
        out.push_back({inst.handle, inst.sound, inst.priority, inst.loop, inst.paused,
                       inst.gain.value, inst.position_ms});
    return out;
}

void Audio::log_call(const std::string& text) const {
    if (call_log) call_log("frame " + std::to_string(ctx().frame) + ": " + text);
}

// --- The runner's calls -------------------------------------------------------------------

namespace {

int to_id(double v) {
    // The range test comes first because converting an out-of-range double to int is undefined.
    // none matches no sound or instance, so a bad id simply finds nothing.
    if (!std::isfinite(v) || v < INT_MIN || v > INT_MAX) return Audio::none;
    // Rounds to nearest with halves away from zero: 2.5 becomes 3 and -0.4 becomes 0.
    return static_cast<int>(std::lround(v));
}

// May be null, so each call below tests it before use.
Audio* service() {
    return ctx().audio;
}

} // namespace

int audio_play_sound(double sound, double priority, bool loop) {
    Audio* a = service();
    return a ? a->play(to_id(sound), priority, loop) : Audio::none;
}
bool audio_is_playing(double id) {
    Audio* a = service();
    return a && a->is_playing(to_id(id));
}
bool audio_is_paused(double id) {
    Audio* a = service();
    return a && a->is_paused(to_id(id));
}
void audio_stop_sound(double id) {
    if (Audio* a = service()) a->stop(to_id(id));
}
void audio_stop_all() {
    if (Audio* a = service()) a->stop_all();
}
void audio_pause_sound(double id) {
    if (Audio* a = service()) a->pause(to_id(id));
}
void audio_resume_sound(double id) {
    if (Audio* a = service()) a->resume(to_id(id));
}
void audio_pause_all() {
    if (Audio* a = service()) a->pause_all();
}
void audio_resume_all() {
    if (Audio* a = service()) a->resume_all();
}
void audio_sound_gain(double id, double gain, double ms) {
    if (Audio* a = service()) a->set_gain(to_id(id), gain, ms);
}
double audio_sound_get_gain(double id) {
    Audio* a = service();
    return a ? a->gain(to_id(id)) : 0;
}
void audio_master_gain(double gain) {
    if (Audio* a = service()) a->set_master_gain(gain);
}
double audio_get_master_gain() {
    Audio* a = service();
    // Without a service the answer is 1, the same as the gain a new Audio starts with.
    return a ? a->master_gain() : 1;
}
int audio_create_stream(std::string_view file) {
    Audio* a = service();
    return a ? a->create_stream(file) : Audio::none;
}
void audio_destroy_stream(double stream) {
    if (Audio* a = service()) a->destroy_stream(to_id(stream));
}
// True for table sounds and live streams; a handle gives false, as sounds_ holds no ids in that
// range.
bool audio_exists(double sound) {
    Audio* a = service();
    return a && a->sound_exists(to_id(sound));
}

} // namespace eng
