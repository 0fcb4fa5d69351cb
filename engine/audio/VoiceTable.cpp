/*
 * Keeps voices in reusable slots and ties started ones to device channels. Add fills a slot and
 * hands out its handle, Due lists the voices whose start time has come, Start asks the device for
 * a channel, and Stop or EndFinished empties the slot again. A record's channel and the owner
 * noted in channelOwners refer to each other, so both are changed together. No method reads a
 * clock; the caller passes in the time.
 */
#include "engine/audio/VoiceTable.h"

#include "engine/audio/AudioDevice.h"
#include "engine/audio/SoundClip.h"

#include <algorithm>
#include <cmath>

namespace Tolvo::Engine {
namespace {

constexpr float volumeStep = 1.0f / 256;  // smaller changes are not sent to the device

}  // namespace

Voice VoiceTable::Add(Record record) {
    record.started = false;
    record.channel = -1;
    record.heardVolume = -1;
    record.order = nextOrder++;
    std::uint32_t index;
    if (!freeSlots.empty()) {
        index = freeSlots.back();
        freeSlots.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots.size());
        slots.emplace_back();
    }
    Slot& slot = slots[index];
    // Raised on each use of the slot, so handles to its former voice stop matching: after {3, 1}
    // is stopped, the next voice there is {3, 2}. A first use gives 1, which leaves 0 to the empty
    // handle.
    ++slot.generation;
    slot.record = std::move(record);
    return {index, slot.generation};
}

// The pointer leads into `slots`, so it must not be kept across an Add, which may move them.
VoiceTable::Record* VoiceTable::Find(Voice voice) {
    if (!voice || voice.slot >= slots.size() || slots[voice.slot].generation != voice.generation) {
        return nullptr;
    }
    // A stopped voice's handle still matches until its slot is reused, so the record has to be
    // checked as well.
    auto& record = slots[voice.slot].record;
    return record ? &*record : nullptr;
}

const VoiceTable::Record* VoiceTable::Find(Voice voice) const {
    return const_cast<VoiceTable*>(this)->Find(voice);
}

bool VoiceTable::IsPlaying(Voice voice, double now) const {
    const Record* record = Find(voice);
    return record != nullptr && record->startAt <= now && now < record->endAt;
}

std::vector<Voice> VoiceTable::Due(double now) const {
    std::vector<Voice> due;
    for (Voice voice : All()) {
        const Record* record = Find(voice);
        if (!record->started && record->startAt <= now) {
            due.push_back(voice);
        }
    }
    std::stable_sort(due.begin(), due.end(),
                     [this](Voice a, Voice b) { return Find(a)->startAt < Find(b)->startAt; });
    return due;
}

void VoiceTable::Start(Voice voice, float volume) {
    Record* record = Find(voice);
    if (record == nullptr || record->started) {
        return;
    }
    // Set before the device answers, so that a voice left without a channel is not due again and
    // still ends at its `endAt`.
    record->started = true;
    record->heardVolume = volume;
    int channel = device.Start(*record->clip, volume, record->loop);
    if (channel < 0) {
        return;  // heard by nobody, but timed all the same
    }
    // Entries added here are empty handles, for which Find returns null below.
    if (channelOwners.size() <= static_cast<std::size_t>(channel)) {
        channelOwners.resize(channel + 1);
    }
    // The device finished the earlier owner's sound before its game time did.
    if (Record* earlier = Find(channelOwners[channel])) {
        earlier->channel = -1;
    }
    channelOwners[channel] = voice;
    record->channel = channel;
}

void VoiceTable::Stop(Voice voice) {
    Record* record = Find(voice);
    if (record == nullptr) {
        return;
    }
    // With -1 the voice has not started, got no channel or lost it to a later voice; there is
    // nothing of its own to halt.
    if (record->channel >= 0) {
        device.Halt(record->channel);
        channelOwners[record->channel] = {};
    }
    slots[voice.slot].record.reset();
    freeSlots.push_back(voice.slot);
}

void VoiceTable::StopIf(const std::function<bool(const Record&)>& predicate) {
    // All returns a separate list of handles, so Stop can empty slots during the walk.
    for (Voice voice : All()) {
        if (const Record* record = Find(voice); record != nullptr && predicate(*record)) {
            Stop(voice);
        }
    }
}

void VoiceTable::EndFinished(double now) {
    StopIf([now](const Record& record) { return now >= record.endAt; });
}

void VoiceTable::SetVolumes(const std::function<float(const Record&)>& loudness) {
    for (Slot& slot : slots) {
        if (!slot.record || slot.record->channel < 0) {
            continue;
        }
        float volume = loudness(*slot.record);
        // `heardVolume` moves only when a volume is sent, so small changes add up until they reach
        // the step. The second test lets silence through at once: 0.003 to 0 is less than 1/256,
        // yet it is sent.
        if (std::abs(volume - slot.record->heardVolume) >= volumeStep ||
            (volume == 0) != (slot.record->heardVolume == 0)) {
            device.SetVolume(slot.record->channel, volume);
            slot.record->heardVolume = volume;
        }
    }
}

std::vector<Voice> VoiceTable::All() const {
    std::vector<Voice> all;
    for (std::uint32_t index = 0; index < slots.size(); ++index) {
        if (slots[index].record) {
            all.push_back({index, slots[index].generation});
        }
    }
    // Slots are reused, so their index says nothing about age.
    std::sort(all.begin(), all.end(), [this](Voice a, Voice b) { return Find(a)->order < Find(b)->order; });
    return all;
}

}  // namespace Tolvo::Engine
