/*
 * Turns requests by name into voices in one voice table and keeps their volumes in step with the
 * game clock. Register enters a loaded bank's groups, playlists and buses in maps by name; the
 * group and playlist entries point into the bank, so they must go before the bank does. Play and
 * PlayPcm add a record with start and end times, and StartDueVoices starts whatever is due, both
 * inside those calls and from Update. Loudness works out a voice's volume afresh from its record,
 * group or playlist, and bus, so fades and bus changes reach voices already playing at the next
 * Update.
 */
#include "engine/audio/SoundSystem.h"

#include "engine/audio/SoundClip.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Tolvo::Engine {

namespace {
// Not owned: MakeMain sets it, and the destructor of the system it points to clears it.
SoundSystem* mainSystem = nullptr;
}  // namespace

SoundSystem& SoundSystem::Main() {
    if (mainSystem) {
        return *mainSystem;
    }
    static SoundSystem standIn;
    return standIn;
}

void SoundSystem::MakeMain() {
    mainSystem = this;
}

SoundSystem::~SoundSystem() {
    Close();
    // Another system may have become the main one since, and destroying this one must leave that
    // pointer alone.
    if (mainSystem == this) {
        mainSystem = nullptr;
    }
}

namespace {

// Limits a volume to 0..1, so 1.7 gives 1 and -0.2 gives 0. NaN is tested first because std::clamp
// would hand it back unchanged, and it would then spread through the products in Loudness.
float Unit(float volume) {
    return std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
}

/// Leaves out of a bank's groups or playlists each one whose name another
/// loaded bank has taken, with an error.
template <class Entry, class Registry>
void DropNamesTaken(std::vector<Entry>& entries, const Registry& registry, const SoundBank& bank,
                    std::string_view kind) {
    // The registry does not hold this bank's own entries yet, so a match belongs to a bank loaded
    // earlier, and that one keeps the name.
    std::erase_if(entries, [&](const Entry& entry) {
        auto taken = registry.find(entry.name);
        if (taken == registry.end()) {
            return false;
        }
        Log::Error("{}:{}: {} '{}' is loaded already from {}", bank.shownName, entry.line, kind, entry.name,
                   taken->second.bank->shownName);
        return true;
    });
}

}  // namespace

bool SoundSystem::Open() {
    return device.Open();
}

// Goes from users to owners: voices and the playlist first, then the maps that point into the
// banks, then the banks, and the device last. The playlist must forget its current list as well as
// stop, since it can still refer to one after stopping.
void SoundSystem::Close() {
    StopAll();
    if (const SoundBank::Playlist* current = playlist.Current()) {
        playlist.Forget(*current);
    }
    playlists.clear();
    groups.clear();
    buses.clear();
    banks.clear();
    device.Close();
}

void SoundSystem::LoadBank(const std::filesystem::path& path, const std::filesystem::path& assetRoot) {
    // The key leaves out assetRoot, so the same path under two roots counts as one bank.
    // Normalizing makes "a/../b" and "b" the same key, and UnloadBank must build it in the same
    // way.
    std::string key = path.lexically_normal().generic_string();
    if (!device.IsOpen()) {
        Log::Error("{}: cannot load sounds before the sound system is open", key);
        return;
    }
    if (banks.contains(key)) {
        Log::Warning("{}: this sound bank is loaded already", key);
        return;
    }
    std::filesystem::path file = assetRoot.empty() ? path : assetRoot / path;
    std::unique_ptr<SoundBank> bank = SoundBank::Load(file, key);
    // Registering before the move is fine: moving the unique_ptr leaves the bank at its address,
    // so the pointers just stored stay valid.
    Register(*bank);
    banks.emplace(key, std::move(bank));
    Log::Info("Loaded sound bank {}", key);
}

// Names already taken are dropped before any pointer is stored, because erasing from a vector
// shifts its elements. For the same reason the bank's groups and playlists must not change once
// this has run.
void SoundSystem::Register(SoundBank& bank) {
    DropNamesTaken(bank.groups, groups, bank, "group");
    DropNamesTaken(bank.playlists, playlists, bank, "playlist");
    for (const SoundBank::Group& group : bank.groups) {
        groups[group.name] = {&group, &bank};
    }
    for (const SoundBank::Playlist& list : bank.playlists) {
        playlists[list.name] = {&list, &bank};
    }
    // Counts the bank as a user of its buses. UnloadBank walks the same names to take the count
    // down again.
    for (const std::string& name : bank.BusNames()) {
        ++buses[name].banks;
    }
    for (const SoundBank::Bus& declared : bank.buses) {
        BusState& bus = buses[declared.name];
        // The first bank to declare a bus sets its volume, even over one set by SetBusVolume while
        // the bus was merely named. With 0.5 declared first and 0.8 later, it stays at 0.5 and a
        // warning is logged. The comparison uses the declared volume, so a later SetBusVolume
        // causes no false warning.
        if (bus.declaredBy.empty()) {
            bus.declaredBy = bank.shownName;
            bus.declaredVolume = declared.volume;
            bus.volume = declared.volume;
        } else if (declared.volume != bus.declaredVolume) {
            Log::Warning("{}:{}: bus '{}' has volume {} from {}, which it keeps", bank.shownName,
                         declared.line, declared.name, bus.declaredVolume, bus.declaredBy);
        }
    }
}

void SoundSystem::UnloadBank(const std::filesystem::path& path) {
    std::string key = path.lexically_normal().generic_string();
    auto found = banks.find(key);
    if (found == banks.end()) {
        Log::Warning("{}: this sound bank is not loaded", key);
        return;
    }
    const SoundBank& bank = *found->second;
    // A record holds just its group's name, so the owning bank is found through the groups map.
    // This must therefore come before the bank's groups are erased below.
    voices.StopIf([&](const VoiceTable::Record& record) {
        auto group = groups.find(record.group);
        return record.kind == VoiceTable::Kind::Effect && group != groups.end() &&
               group->second.bank == &bank;
    });
    for (const SoundBank::Playlist& list : bank.playlists) {
        playlist.Forget(list);
    }
    std::erase_if(groups, [&](const auto& entry) { return entry.second.bank == &bank; });
    std::erase_if(playlists, [&](const auto& entry) { return entry.second.bank == &bank; });
    for (const std::string& name : bank.BusNames()) {
        auto bus = buses.find(name);
        // The last bank to leave takes the bus with it, along with its volume and mute setting;
        // loading a bank that names it again starts from fresh values.
        if (bus != buses.end() && --bus->second.banks <= 0) {
            buses.erase(bus);
        }
    }
    banks.erase(found);
}

// The playlist moves first, so that a song it makes due can start in this same frame. Volumes come
// last, so they include the voices just started and any change made by a start listener.
void SoundSystem::Update() {
    playlist.Update(Clock::Now());
    StartDueVoices();
    double now = Clock::Now();
    voices.SetVolumes([&](const VoiceTable::Record& record) { return Loudness(record, now); });
}

Voice SoundSystem::Play(std::string_view groupName, std::string_view variationName, float delaySeconds) {
    GroupState* state = FindGroup(groupName);
    if (state == nullptr || state->group->variations.empty()) {
        return {};
    }
    const SoundBank::Group& group = *state->group;
    int index;
    if (variationName.empty()) {
        index = DrawVariation(*state);
    } else {
        auto found = std::find_if(group.variations.begin(), group.variations.end(),
                                  [&](const SoundBank::Variation& v) { return v.name == variationName; });
        if (found == group.variations.end()) {
            WarnOnce("variation", fmt::format("{}/{}", groupName, variationName),
                     fmt::format("Sound group '{}' has no variation '{}'", groupName, variationName));
            return {};
        }
        index = static_cast<int>(found - group.variations.begin());
    }
    // Noted for a variation asked for by name too, so the next random draw avoids it. It is set
    // when the sound is requested, even if a delay keeps it from being heard yet.
    state->lastVariation = index;
    const SoundBank::Variation& variation = group.variations[index];
    float pitch = Random::Range(group.lowestPitch, group.highestPitch);

    VoiceTable::Record record;
    record.clip = variation.clip->AtPitch(pitch);
    record.group = group.name;
    record.variation = variation.name;
    record.bus = group.bus;
    // The group's fade level is left out here, since Loudness multiplies it in at the current
    // time.
    record.volume = group.volume * variation.volume;
    // A negative or NaN delay fails the comparison and counts as none.
    record.startAt = Clock::Now() + (delaySeconds > 0 ? delaySeconds : 0);
    // Uses the length of the pitched clip. At time 10 with a delay of 0.5 and a clip of 2 seconds,
    // the voice runs from 10.5 to 12.5.
    record.endAt = record.startAt + record.clip->Seconds();
    Voice voice = voices.Add(std::move(record));
    // Without a delay the voice starts here, so start listeners run before Play returns and may
    // already have stopped it.
    StartDueVoices();
    return voice;
}

Voice SoundSystem::PlayPcm(std::span<const std::int16_t> samples, int rate, int channels,
                           std::string_view bus) {
    if (!bus.empty()) {
        KnownBus(bus);  // plays all the same, as on no bus
    }
    std::string error;
    std::shared_ptr<SoundClip> clip = SoundClip::FromPcm(samples, rate, channels, error);
    if (!clip) {
        Log::Error("Cannot play a sound track: {}", error);
        return {};
    }
    VoiceTable::Record record;
    // The kind keeps a track clear of group volume, voice limits and start listeners; only its own
    // volume, its envelope and its bus shape it.
    record.kind = VoiceTable::Kind::Track;
    record.clip = std::move(clip);
    record.bus = bus;
    record.startAt = Clock::Now();
    record.endAt = record.startAt + record.clip->Seconds();
    Voice voice = voices.Add(std::move(record));
    StartDueVoices();
    return voice;
}

bool SoundSystem::IsPlaying(std::string_view groupName) const {
    const GroupState* state = FindGroup(groupName);
    if (state == nullptr) {
        return false;
    }
    double now = Clock::Now();
    auto all = voices.All();
    return std::any_of(all.begin(), all.end(), [&](Voice voice) {
        const VoiceTable::Record* record = voices.Find(voice);
        return record->kind == VoiceTable::Kind::Effect && record->group == groupName &&
               voices.IsPlaying(voice, now);
    });
}

bool SoundSystem::IsPlaying(Voice voice) const {
    return voices.IsPlaying(voice, Clock::Now());
}

float SoundSystem::VolumeOf(Voice voice) const {
    double now = Clock::Now();
    // Asked first so that a handle whose voice is gone gives 0 and the lookup below has a record
    // to return.
    if (!voices.IsPlaying(voice, now)) {
        return 0;
    }
    return Loudness(*voices.Find(voice), now);
}

void SoundSystem::Stop(std::string_view groupName) {
    if (FindGroup(groupName) == nullptr) {
        return;
    }
    voices.StopIf([&](const VoiceTable::Record& record) {
        return record.kind == VoiceTable::Kind::Effect && record.group == groupName;
    });
}

void SoundSystem::Stop(Voice voice) {
    voices.Stop(voice);
}

void SoundSystem::Fade(std::string_view groupName, float targetVolume, float seconds) {
    if (GroupState* state = FindGroup(groupName)) {
        // The level belongs to the group rather than to its voices, which is why voices started
        // later follow the same fade.
        state->level.MoveTo(Unit(targetVolume), seconds, Clock::Now());
    }
}

void SoundSystem::StopAll() {
    playlist.Stop();
    voices.StopIf([](const VoiceTable::Record&) { return true; });
}

void SoundSystem::SetBusVolume(std::string_view name, float volume) {
    if (BusState* bus = KnownBus(name)) {
        bus->volume = Unit(volume);
    }
}

void SoundSystem::MuteBus(std::string_view name) {
    if (BusState* bus = KnownBus(name)) {
        // Kept apart from the volume, so a volume set while muted is the one heard after
        // UnmuteBus.
        bus->muted = true;
    }
}

void SoundSystem::UnmuteBus(std::string_view name) {
    if (BusState* bus = KnownBus(name)) {
        bus->muted = false;
    }
}

void SoundSystem::StopBus(std::string_view name) {
    if (KnownBus(name) == nullptr) {
        return;
    }
    // The playlist itself is stopped, not just its song's voice. IsPlaying comes first because
    // there may be no current playlist to read a bus from.
    if (playlist.IsPlaying() && playlist.Current()->bus == name) {
        playlist.Stop();
    }
    voices.StopIf([&](const VoiceTable::Record& record) { return record.bus == name; });
}

void SoundSystem::StartPlaylist(std::string_view name) {
    if (name.empty() || name == nothing) {
        return;
    }
    auto found = playlists.find(name);
    if (found == playlists.end()) {
        WarnOnce("playlist", name, fmt::format("Unknown playlist '{}'", name));
        return;
    }
    // The player is given the playlist inside the bank, which is why UnloadBank and Close make it
    // forget that list.
    playlist.Start(*found->second.playlist, Clock::Now());
    StartDueVoices();
}

void SoundSystem::StopPlaylist() {
    playlist.Stop();
}

void SoundSystem::FadePlaylist(float targetVolume, float seconds) {
    playlist.Fade(Unit(targetVolume), seconds, Clock::Now());
}

void SoundSystem::NextSong() {
    if (!playlist.Next(Clock::Now())) {
        // The empty name gives this warning the same key as the one in PlaySong, so it is logged
        // once between the two.
        WarnOnce("playlist", "", "No playlist has been started");
    }
    StartDueVoices();
}

void SoundSystem::PlaySong(std::string_view song) {
    const SoundBank::Playlist* current = playlist.Current();
    if (current == nullptr) {
        WarnOnce("playlist", "", "No playlist has been started");
    } else if (!playlist.PlaySong(song, Clock::Now())) {
        WarnOnce("song", fmt::format("{}/{}", current->name, song),
                 fmt::format("Playlist '{}' has no song '{}'", current->name, song));
    }
    StartDueVoices();
}

const SoundSystem::GroupState* SoundSystem::FindGroup(std::string_view name) const {
    if (name.empty() || name == nothing) {
        return nullptr;
    }
    auto found = groups.find(name);
    if (found == groups.end()) {
        WarnOnce("group", name, fmt::format("Unknown sound group '{}'", name));
        return nullptr;
    }
    return &found->second;
}

SoundSystem::GroupState* SoundSystem::FindGroup(std::string_view name) {
    // as_const selects the const overload; without it this function would call itself forever.
    // Casting const away is allowed because this object is not const here.
    return const_cast<GroupState*>(std::as_const(*this).FindGroup(name));
}

// Gives no warning, as Loudness asks for every voice's bus, including the empty name of a voice on
// no bus. KnownBus is for names that callers pass in.
const SoundSystem::BusState* SoundSystem::FindBus(std::string_view name) const {
    auto found = buses.find(name);
    return found == buses.end() ? nullptr : &found->second;
}

SoundSystem::BusState* SoundSystem::KnownBus(std::string_view name) {
    auto found = buses.find(name);
    if (found == buses.end()) {
        WarnOnce("bus", name, fmt::format("No sound bank names the bus '{}'", name));
        return nullptr;
    }
    return &found->second;
}

// Needs at least one variation, which Play checks first. It relies on Random::Range leaving out
// its upper bound for integers.
int SoundSystem::DrawVariation(GroupState& state) const {
    auto count = static_cast<int>(state.group->variations.size());
    if (count == 1) {
        return 0;
    }
    if (state.lastVariation < 0 || state.lastVariation >= count) {
        return Random::Range(0, count);
    }
    // One of the others, each as likely.
    int drawn = Random::Range(0, count - 1);
    // Skips over the last index: with 4 variations and 1 played last, a draw of 0, 1 or 2 becomes
    // 0, 2 or 3. With 2 variations they simply alternate.
    return drawn >= state.lastVariation ? drawn + 1 : drawn;
}

void SoundSystem::StartDueVoices() {
    double now = Clock::Now();
    // Finished voices go first, so they do not count against a group's voice limit below.
    voices.EndFinished(now);
    for (Voice voice : voices.Due(now)) {
        // Looked up anew on every pass because a listener told of an earlier voice may change the
        // table. If it calls Play, the nested StartDueVoices can start the rest of this list, and
        // those are then skipped here as started.
        const VoiceTable::Record* record = voices.Find(voice);
        if (record == nullptr || record->started) {
            continue;  // a listener stopped it
        }
        if (record->kind != VoiceTable::Kind::Effect) {
            voices.Start(voice, Loudness(*record, now));
            continue;
        }
        std::string group = record->group;
        std::string variation = record->variation;
        if (const GroupState* state = FindGroup(group)) {
            // The limit is applied when a voice starts, so a delayed one cuts nothing off while it
            // waits.
            KeepVoiceLimit(*state->group, voice);
        }
        voices.Start(voice, Loudness(*record, now));
        startListeners.Notify(group, variation);
    }
}

void SoundSystem::KeepVoiceLimit(const SoundBank::Group& group, Voice starting) {
    std::vector<Voice> playing;
    for (Voice voice : voices.All()) {  // oldest first
        const VoiceTable::Record* record = voices.Find(voice);
        if (voice != starting && record->started && record->kind == VoiceTable::Kind::Effect &&
            record->group == group.name) {
            playing.push_back(voice);
        }
    }
    // Orders by start time rather than by when the voice was added, so a long-delayed voice counts
    // as young. Equal times keep the table's order, oldest first.
    std::stable_sort(playing.begin(), playing.end(),
                     [&](Voice a, Voice b) { return voices.Find(a)->startAt < voices.Find(b)->startAt; });
    // Leaves room for the starting voice: with a limit of 3 and 3 playing, one is stopped and two
    // remain. Adding on the left avoids an unsigned subtraction, which would wrap when fewer play
    // than the limit.
    for (std::size_t stop = 0; stop + group.voiceLimit <= playing.size(); ++stop) {
        voices.Stop(playing[stop]);
    }
}

// Multiplies all the factors: a record at 0.8 with its envelope at 0.5, its group at 1 and its bus
// at 0.5 gives 0.2. A group or bus that is not found leaves the volume as it is.
float SoundSystem::Loudness(const VoiceTable::Record& record, double now) const {
    float volume = record.volume * record.envelope.At(now);
    if (record.kind == VoiceTable::Kind::Effect) {
        auto found = groups.find(record.group);
        volume *= found != groups.end() ? found->second.level.At(now) : 1.0f;
    } else if (record.kind == VoiceTable::Kind::Song) {
        volume *= playlist.Level(now);
    }
    if (const BusState* bus = FindBus(record.bus)) {
        volume *= bus->muted ? 0.0f : bus->volume;
    }
    return volume;
}

// The kind is part of the key, so a group and a bus of the same name are reported separately. The
// set is not emptied by Close or by loading a bank, so a name stays quiet for as long as this
// object lives.
void SoundSystem::WarnOnce(std::string_view kind, std::string_view name, std::string_view message) const {
    if (warned.insert(fmt::format("{}:{}", kind, name)).second) {
        Log::Warning("{}", message);
    }
}

}  // namespace Tolvo::Engine
