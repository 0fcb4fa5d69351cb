#pragma once
// Every sound that plays or waits to play, timed by the game's clock.

#include "engine/audio/Ramp.h"
#include "engine/audio/Voice.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Tolvo::Engine {

class AudioDevice;
class SoundClip;

/// The sound system's table of voices. A voice plays from its start time until
/// its length has passed on the game's clock, whatever the device does; the
/// device's channels follow: a voice is put on a channel when it starts and
/// taken off when it ends or is stopped.
class VoiceTable {
public:
    enum class Kind { Effect, Song, Track };
    static constexpr double never = std::numeric_limits<double>::infinity();

    struct Record {
        Kind kind = Kind::Effect;
        std::shared_ptr<const SoundClip> clip;
        std::string group;      // effects only
        std::string variation;  // effects only
        std::string bus;        // empty: on no bus
        float volume = 1;       // its own volume from the bank, 0..1
        double startAt = 0;     // seconds of game time
        double endAt = 0;       // seconds of game time; `never` while a song repeats itself
        bool loop = false;      // the device repeats the clip until the voice ends
        Ramp envelope{1};       // fades of this voice alone (crossfades)

        // Kept by the table.
        bool started = false;
        int channel = -1;
        float heardVolume = -1;
        std::uint64_t order = 0;  // the order in which voices were added
    };

    explicit VoiceTable(AudioDevice& device) : device(device) {}

    /// Adds a voice that starts at its `startAt`; the caller starts it.
    Voice Add(Record record);
    Record* Find(Voice voice);
    const Record* Find(Voice voice) const;
    bool IsPlaying(Voice voice, double now) const;

    /// Voices whose start time has come and that have not started, in order.
    std::vector<Voice> Due(double now) const;
    /// Marks a voice started and puts it on a device channel at a volume.
    void Start(Voice voice, float volume);
    void Stop(Voice voice);
    void StopIf(const std::function<bool(const Record&)>& predicate);
    /// Ends every voice whose length has passed by `now`.
    void EndFinished(double now);
    /// Gives each voice on a channel the volume it is heard at now.
    void SetVolumes(const std::function<float(const Record&)>& loudness);
    /// Every voice in the table, oldest first.
    std::vector<Voice> All() const;

private:
    struct Slot {
        std::uint32_t generation = 0;
        std::optional<Record> record;
    };

    AudioDevice& device;
    std::vector<Slot> slots;
    std::vector<std::uint32_t> freeSlots;
    std::vector<Voice> channelOwners;  // which voice each device channel plays
    std::uint64_t nextOrder = 0;
};

}  // namespace Tolvo::Engine
