/*
 * Plays sound banks through a real sound system and checks what starts, when, how loud and for how
 * long. Most tests write a bank into a temporary folder, load it, start sounds and then step the
 * game clock frame by frame with an update after each step; listeners note each start with its
 * game time and each warning or error. The fixture's order matters: clock and random source are
 * reset before the system opens, and the system closes before its folder goes. Further tests
 * compare decoded samples of clips and streams, and the last ones open their own devices or run
 * the converter on many threads at once.
 */
#include "engine/audio/SoundClip.h"
#include "engine/audio/SoundDecoder.h"
#include "engine/audio/SoundSystem.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

#include <SDL2/SDL_mixer.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

using namespace Tolvo::Engine;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

namespace fs = std::filesystem;

// A power of two, so that frame times add up exactly: 64 frames are one second.
constexpr float frameSeconds = 1.0f / 64;

const fs::path tones = fs::path(TOLVO_SOURCE_DIR) / "tests/engine/audio/data";

// The name holds the process id and the test's name, so tests running side by side don't share a
// folder. It asks for the current test and so may only be called while one runs. Leftovers under
// the same name are removed first.
fs::path FreshFolder() {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    fs::path folder = fs::temp_directory_path() /
                      fmt::format("tolvo-sound-{}-{}-{}", getpid(), test->test_suite_name(), test->name());
    fs::remove_all(folder);
    fs::create_directories(folder / "sounds");
    for (const char* tone : {"tone-half-second.ogg", "tone-one-second.ogg"}) {
        fs::copy_file(tones / tone, folder / "sounds" / tone);
    }
    return folder;
}

// The temporary stream is closed at the end of the statement, so the file is complete when this
// returns. An existing file is replaced.
void Write(const fs::path& file, std::string_view text) {
    std::ofstream(file) << text;
}

// Two tones of known length, for groups and songs: "half" lasts 0.5 s, "one" 1 s.
constexpr std::string_view half = "sounds/tone-half-second.ogg";
constexpr std::string_view one = "sounds/tone-one-second.ogg";

// Times are compared exactly, with no tolerance. That works because sounds start on frame times,
// which are whole multiples of 1/64 and have no rounding error.
struct Heard {
    std::string sound;  // group/variation, or the song's name
    double at;          // seconds of game time
    bool operator==(const Heard&) const = default;
};

// GoogleTest finds this by its name and argument type and uses it to show readable values, such as
// Pop/2@0, when a comparison fails.
void PrintTo(const Heard& heard, std::ostream* out) {
    *out << heard.sound << "@" << heard.at;
}

/// An open sound system on the silent driver, a folder for banks, and what
/// was logged and heard.
class SoundTest : public ::testing::Test {
protected:
    void SetUp() override {
        Clock::Reset();
        Random::Seed(1);
        folder = FreshFolder();
        // Added before the device is opened, so that a complaint from opening it is recorded too.
        // Info messages are dropped, so a test can demand an empty list of problems.
        logListener = Log::AddListener([this](LogLevel level, std::string_view text) {
            if (level != LogLevel::Info) {
                problems.emplace_back(text);
            }
        });
        ASSERT_TRUE(sound.Open());
        sound.AddStartListener([this](std::string_view group, std::string_view variation) {
            heard.push_back({fmt::format("{}/{}", group, variation), Clock::Now()});
        });
        sound.AddSongListener([this](std::string_view song) {
            songs.push_back({std::string(song), Clock::Now()});
        });
    }

    // The system is closed while its files and the log listener are still there. The listener
    // holds a pointer to this fixture and has to be removed before the fixture is gone.
    void TearDown() override {
        sound.Close();
        Log::RemoveListener(logListener);
        fs::remove_all(folder);
    }

    // The text is a format string: {half} and {one} become the paths of the tones, and the braces
    // that YAML needs are written twice. It is known only at run time, hence fmt::runtime.
    void LoadBank(std::string_view text, const std::string& name = "sounds.yaml") {
        Write(folder / name, fmt::format(fmt::runtime(text), fmt::arg("half", half), fmt::arg("one", one)));
        sound.LoadBank(name, folder);
    }

    /// Runs frames, as the main loop does, until the clock shows `time`.
    void RunUntil(double time) {
        // The clock moves first and the update then sees the new time. The loop ends on the first
        // frame at or after the time asked for: 0.1 s is 6.4 frames, so it stops after 7, at
        // 0.109375 s. A time already reached runs no frame.
        while (Clock::Now() < time) {
            Clock::Advance(frameSeconds);
            sound.Update();
        }
    }

    SoundSystem sound;
    fs::path folder;
    int logListener = 0;
    std::vector<std::string> problems;  // warnings and errors
    std::vector<Heard> heard;
    std::vector<Heard> songs;
};

// Chirp and Pop lie on different buses, so a test can change one and watch that the other stays as
// it is. Chirp has a single variation and a limit of two voices; Pop has three variations of
// different lengths.
constexpr std::string_view effectsBank = R"(
buses:
  - {{name: Effects, volume: 0.5}}
  - {{name: Voices, volume: 1.0}}
groups:
  - name: Chirp
    bus: Voices
    voices: 2
    variations:
      - {{name: "0", file: {half}}}
  - name: Pop
    bus: Effects
    volume: 0.8
    variations:
      - {{name: "0", file: {half}}}
      - {{name: "1", file: {one}}}
      - {{name: "2", file: {half}, volume: 0.5}}
)";

TEST_F(SoundTest, AVoicePlaysForItsLengthByTheGameClock) {
    LoadBank(effectsBank);
    EXPECT_TRUE(sound.IsSilent());
    Voice voice = sound.Play("Chirp");
    ASSERT_TRUE(voice);
    EXPECT_TRUE(sound.IsPlaying(voice));
    EXPECT_TRUE(sound.IsPlaying("Chirp"));
    EXPECT_THAT(heard, ElementsAre(Heard{"Chirp/0", 0}));
    // Half a second is 32 frames. The voice must still play on frame 31 and be over on frame 32,
    // so an end that is one frame early or late is caught.
    RunUntil(0.5 - frameSeconds);
    EXPECT_TRUE(sound.IsPlaying(voice));
    RunUntil(0.5);
    EXPECT_FALSE(sound.IsPlaying(voice));
    EXPECT_FALSE(sound.IsPlaying("Chirp"));
    EXPECT_THAT(problems, IsEmpty());
}

TEST_F(SoundTest, ADelayedVoiceStartsLateAndReportsWhenItStarts) {
    LoadBank(effectsBank);
    // A delayed play returns a valid voice at once, though it doesn't count as playing yet. It
    // starts at 0.25 s and its half second runs from there, to 0.75 s.
    Voice voice = sound.Play("Chirp", "", 0.25f);
    ASSERT_TRUE(voice);
    EXPECT_FALSE(sound.IsPlaying(voice));
    Voice cancelled = sound.Play("Pop", "0", 0.25f);
    // Stopping the group also drops a voice that still waits for its start: it is neither played
    // nor reported to the start listener later.
    sound.Stop("Pop");
    RunUntil(0.25 - frameSeconds);
    EXPECT_FALSE(sound.IsPlaying("Chirp"));
    EXPECT_THAT(heard, IsEmpty());
    RunUntil(0.25);
    EXPECT_TRUE(sound.IsPlaying(voice));
    RunUntil(0.75 - frameSeconds);
    EXPECT_TRUE(sound.IsPlaying(voice));
    RunUntil(0.75);
    EXPECT_FALSE(sound.IsPlaying(voice));
    EXPECT_FALSE(sound.IsPlaying(cancelled));
    EXPECT_THAT(heard, ElementsAre(Heard{"Chirp/0", 0.25}));
}

TEST_F(SoundTest, NothingAndUnknownNamesPlayNothing) {
    LoadBank(effectsBank);
    // These names mean that no sound is wanted. Playing, asking, stopping and fading all accept
    // them without a warning, unlike a name that no bank knows.
    for (std::string_view group : {"", "[None]"}) {
        EXPECT_FALSE(sound.Play(group));
        EXPECT_FALSE(sound.IsPlaying(group));
        sound.Stop(group);
        sound.Fade(group, 0, 1);
    }
    EXPECT_TRUE(sound.HasGroup("Pop"));
    EXPECT_FALSE(sound.HasGroup("Honk"));
    EXPECT_THAT(problems, IsEmpty());
    // Two rounds of three failing calls leave only three messages: the same complaint is logged
    // once, so a call repeated each frame can't flood the log.
    for (int twice = 0; twice < 2; ++twice) {
        EXPECT_FALSE(sound.Play("Honk"));
        EXPECT_FALSE(sound.Play("Pop", "9"));
        sound.StartPlaylist("Nope");
    }
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_THAT(problems, ElementsAre("Unknown sound group 'Honk'", "Sound group 'Pop' has no variation '9'",
                                      "Unknown playlist 'Nope'"));
}

TEST_F(SoundTest, VariationsPlayByNameOrAtRandomNeverTwiceInARow) {
    LoadBank(effectsBank);
    sound.Play("Pop", "2");
    EXPECT_THAT(heard, ElementsAre(Heard{"Pop/2", 0}));
    std::set<std::string> seen;
    // The variation played by name counts as the previous one, so even the first random pick must
    // differ from Pop/2. It also makes sure that the entry before the last exists.
    for (int play = 0; play < 60; ++play) {
        sound.Play("Pop");
        seen.insert(heard.back().sound);
        ASSERT_NE(heard[heard.size() - 2].sound, heard.back().sound) << "play " << play;
    }
    EXPECT_EQ(seen, (std::set<std::string>{"Pop/0", "Pop/1", "Pop/2"}));
    // With one variation there is no other to change to, so a repeat is allowed and must not hang
    // or fail.
    sound.Play("Chirp");
    sound.Play("Chirp");
    EXPECT_EQ(heard.back().sound, "Chirp/0");
}

TEST_F(SoundTest, AGroupAtItsVoiceLimitStopsItsOldestVoice) {
    LoadBank(effectsBank);
    Voice first = sound.Play("Chirp");
    // The starts are a frame apart, so it is clear which voice is the oldest. Only two frames have
    // passed by the third start, far from the 32 of the tone, so the first voice can only have
    // ended because of the limit.
    RunUntil(frameSeconds);
    Voice second = sound.Play("Chirp");
    RunUntil(2 * frameSeconds);
    Voice third = sound.Play("Chirp");
    EXPECT_FALSE(sound.IsPlaying(first));
    EXPECT_TRUE(sound.IsPlaying(second));
    EXPECT_TRUE(sound.IsPlaying(third));
}

TEST_F(SoundTest, BusesScaleMuteAndStopTheirVoices) {
    LoadBank(effectsBank);
    Voice pop = sound.Play("Pop", "1");
    Voice chirp = sound.Play("Chirp");
    // A voice's volume is that of its group times that of its bus, here 0.8 * 0.5 = 0.4. Chirp
    // gives no volume of its own and counts as 1.
    EXPECT_FLOAT_EQ(sound.VolumeOf(pop), 0.8f * 0.5f);
    EXPECT_FLOAT_EQ(sound.VolumeOf(chirp), 1.0f);

    // Muting silences but doesn't stop: voices run on at volume 0, and one started during the mute
    // is silent as well.
    sound.MuteBus("Effects");
    Voice quiet = sound.Play("Pop", "0");
    EXPECT_TRUE(sound.IsPlaying(pop));
    EXPECT_TRUE(sound.IsPlaying(quiet));
    EXPECT_EQ(sound.VolumeOf(pop), 0);
    EXPECT_EQ(sound.VolumeOf(quiet), 0);
    sound.UnmuteBus("Effects");
    sound.SetBusVolume("Effects", 0.25f);
    EXPECT_FLOAT_EQ(sound.VolumeOf(pop), 0.8f * 0.25f);

    // This voice would start at 0.1 s and still play at 0.25 s. That it doesn't shows that
    // stopping a bus cancels waiting voices along with the sounding ones.
    Voice later = sound.Play("Pop", "0", 0.1f);
    sound.StopBus("Effects");
    RunUntil(0.25);
    EXPECT_FALSE(sound.IsPlaying(pop));
    EXPECT_FALSE(sound.IsPlaying(later));
    EXPECT_TRUE(sound.IsPlaying(chirp));
    sound.StopAll();
    EXPECT_FALSE(sound.IsPlaying(chirp));

    sound.MuteBus("Horns");
    sound.StopBus("Horns");
    EXPECT_THAT(problems, ElementsAre("No sound bank names the bus 'Horns'"));
}

TEST_F(SoundTest, GroupFadesReachTheirTargetAndHoldForLaterVoices) {
    LoadBank(effectsBank);
    Voice voice = sound.Play("Pop", "1");
    // The fade falls in a straight line from 1 to 0, so it stands at 0.5 after 0.25 s and the
    // volume is 0.8 * 0.5 * 0.5 = 0.2.
    sound.Fade("Pop", 0, 0.5f);
    RunUntil(0.25);
    EXPECT_FLOAT_EQ(sound.VolumeOf(voice), 0.8f * 0.5f * 0.5f);
    RunUntil(0.5);
    EXPECT_EQ(sound.VolumeOf(voice), 0);
    EXPECT_TRUE(sound.IsPlaying(voice));
    // The fade level belongs to the group and not to a voice, so a voice started after the fade is
    // silent too.
    Voice later = sound.Play("Pop", "0");
    EXPECT_EQ(sound.VolumeOf(later), 0);
    // A fade over 0 seconds takes effect at once, without waiting for an update.
    sound.Fade("Pop", 1, 0);
    EXPECT_FLOAT_EQ(sound.VolumeOf(later), 0.8f * 0.5f);
}

TEST_F(SoundTest, APitchRangeChangesTheLength) {
    // The pitch divides the length: 0.5 s becomes 0.25 s at pitch 2 and 1 s at pitch 0.5. The bank
    // has no list of buses, and a bus that only its groups name is accepted without a warning.
    LoadBank(R"(
groups:
  - {{name: High, bus: Effects, pitch: [2, 2], variations: [{{name: a, file: {half}}}]}}
  - {{name: Low, bus: Effects, pitch: [0.5, 0.5], variations: [{{name: a, file: {half}}}]}}
  - {{name: Wobbly, bus: Effects, pitch: [0.9, 1.1], variations: [{{name: a, file: {half}}}]}}
)");
    Voice high = sound.Play("High");
    Voice low = sound.Play("Low");
    Voice wobbly = sound.Play("Wobbly");
    RunUntil(0.25 - frameSeconds);
    EXPECT_TRUE(sound.IsPlaying(high));
    RunUntil(0.25);
    EXPECT_FALSE(sound.IsPlaying(high));
    // Wobbly gets a pitch from 0.9 to 1.1, so its length lies between 0.5 / 1.1 = 0.455 s and 0.5
    // / 0.9 = 0.556 s. It is checked just before the shortest and just after the longest, whatever
    // pitch was drawn.
    RunUntil(0.5 / 1.1 - frameSeconds);
    EXPECT_TRUE(sound.IsPlaying(wobbly));
    RunUntil(0.5 / 0.9);
    EXPECT_FALSE(sound.IsPlaying(wobbly));
    RunUntil(1 - frameSeconds);
    EXPECT_TRUE(sound.IsPlaying(low));
    RunUntil(1);
    EXPECT_FALSE(sound.IsPlaying(low));
    EXPECT_THAT(problems, IsEmpty());
}

// Long lasts 1 s and Short 0.5 s, so a round of Town takes 1.5 s. In Shop the song RadioOn is the
// half-second tone, while in Radio it is the one of a full second.
constexpr std::string_view musicBank = R"(
buses: [{{name: Music, volume: 1.0}}]
playlists:
  - {{name: Town, bus: Music, songs: [{{name: Long, file: {one}}}, {{name: Short, file: {half}}}]}}
  - {{name: Once, bus: Music, loop: false, songs: [{{name: Long, file: {one}}}, {{name: Short, file: {half}}}]}}
  - name: Radio
    bus: Music
    crossfade: 0.25
    songs: [{{name: RadioOn, file: {one}}}, {{name: RadioOff, file: {one}}}]
  - {{name: Tune, bus: Music, crossfade: 0.25, songs: [{{name: Tune, file: {one}}}]}}
  - {{name: Shop, bus: Music, crossfade: 0.25, repeatSong: true,
      songs: [{{name: RadioOff, file: {one}}}, {{name: RadioOn, file: {half}}}]}}
)";

TEST_F(SoundTest, APlaylistPlaysItsSongsInOrderAndLoops) {
    LoadBank(musicBank);
    sound.StartPlaylist("Town");
    sound.StartPlaylist("Town");  // plays already: goes on
    RunUntil(3.25);
    EXPECT_THAT(songs, ElementsAre(Heard{"Long", 0}, Heard{"Short", 1}, Heard{"Long", 1.5},
                                   Heard{"Short", 2.5}, Heard{"Long", 3}));
    EXPECT_EQ(sound.MusicVolume(), 1);

    songs.clear();
    // Starting another playlist replaces Town at once, in the middle of Long. Without looping the
    // last song ends at 4.75 s, and the music volume is then 0.
    sound.StartPlaylist("Once");
    RunUntil(5);
    EXPECT_THAT(songs, ElementsAre(Heard{"Long", 3.25}, Heard{"Short", 4.25}));
    EXPECT_EQ(sound.MusicVolume(), 0);
    EXPECT_THAT(problems, IsEmpty());
}

TEST_F(SoundTest, SongsChangeByNameAndByNextWithACrossfade) {
    LoadBank(musicBank);
    sound.StartPlaylist("Radio");
    // The change comes before any update, so both songs are reported at time 0, and RadioOff fades
    // in over the 0.25 s crossfade.
    sound.PlaySong("RadioOff");
    EXPECT_THAT(songs, ElementsAre(Heard{"RadioOn", 0}, Heard{"RadioOff", 0}));
    RunUntil(0.125);
    EXPECT_FLOAT_EQ(sound.MusicVolume(), 0.5f);  // halfway through the crossfade
    RunUntil(0.5);
    // RadioOff is the last song of the list, so the next one wraps round to RadioOn.
    sound.NextSong();
    RunUntil(1.25 + 0.5);
    // RadioOn came in at 0.5 and started crossfading into RadioOff 0.25 s before its end.
    EXPECT_THAT(songs, ElementsAre(Heard{"RadioOn", 0}, Heard{"RadioOff", 0}, Heard{"RadioOn", 0.5},
                                   Heard{"RadioOff", 1.25}));
    sound.PlaySong("Jingle");
    sound.PlaySong("Jingle");
    EXPECT_THAT(problems, ElementsAre("Playlist 'Radio' has no song 'Jingle'"));
}

TEST_F(SoundTest, OneLoopingSongRepeatsEndToStartAndEachRoundIsANewSong) {
    LoadBank(musicBank);
    sound.StartPlaylist("Tune");
    // The list has a crossfade of 0.25 s, yet the rounds start at 1, 2 and 3 s and not a quarter
    // earlier: a song that follows itself is joined end to start, at full volume.
    RunUntil(3.5);
    EXPECT_THAT(songs, ElementsAre(Heard{"Tune", 0}, Heard{"Tune", 1}, Heard{"Tune", 2}, Heard{"Tune", 3}));
    EXPECT_EQ(sound.MusicVolume(), 1);
}

TEST_F(SoundTest, ARadioListRepeatsTheChosenSongUntilAnotherIsChosen) {
    LoadBank(musicBank);
    sound.StartPlaylist("Shop");
    RunUntil(2.5);
    // RadioOn lasts half a second, so it repeats at 3 and 3.5 s; the next round would start at 4
    // s, after the end of this run.
    sound.PlaySong("RadioOn");
    RunUntil(3.8);
    // Each song joins its own start; neither hands over to the other by itself.
    EXPECT_THAT(songs, ElementsAre(Heard{"RadioOff", 0}, Heard{"RadioOff", 1}, Heard{"RadioOff", 2},
                                   Heard{"RadioOn", 2.5}, Heard{"RadioOn", 3}, Heard{"RadioOn", 3.5}));
    // Repeating one song holds only against going on by itself: asking for the next one still
    // moves along the list, and it is reported without an update.
    sound.NextSong();
    EXPECT_EQ(songs.back().sound, "RadioOff");
}

TEST_F(SoundTest, ThePlaylistFadeHoldsAcrossSongsUntilTheNextStart) {
    LoadBank(musicBank);
    sound.StartPlaylist("Town");
    // From 1 down to 0.3 in 0.5 s, the level is 1 - 0.7 / 2 = 0.65 halfway. At 1.25 s the second
    // song is already playing and is still held at 0.3.
    sound.FadePlaylist(0.3f, 0.5f);
    RunUntil(0.25);
    EXPECT_FLOAT_EQ(sound.MusicVolume(), 0.65f);
    RunUntil(1.25);
    EXPECT_FLOAT_EQ(sound.MusicVolume(), 0.3f);
    // The bus multiplies the fade: 0.3 * 0.5 = 0.15. The new start below clears the fade but not
    // the volume of the bus, so 0.5 is left.
    sound.SetBusVolume("Music", 0.5f);
    EXPECT_FLOAT_EQ(sound.MusicVolume(), 0.15f);
    sound.StopBus("Music");
    EXPECT_EQ(sound.MusicVolume(), 0);
    sound.StartPlaylist("Town");
    EXPECT_FLOAT_EQ(sound.MusicVolume(), 0.5f);
}

TEST_F(SoundTest, AtManyTimesRealSpeedSoundsStillKeepGameTime) {
    LoadBank(effectsBank);
    LoadBank(musicBank, "music.yaml");
    sound.StartPlaylist("Town");
    auto began = std::chrono::steady_clock::now();
    int chirps = 0;
    // The loop covers 38400 frames and must take less than 6 s of real time, so the length of a
    // sound can't depend on how fast the device really plays.
    constexpr double gameSeconds = 600;
    while (Clock::Now() < gameSeconds) {
        if (!sound.IsPlaying("Chirp")) {
            sound.Play("Chirp");
            ++chirps;
        }
        // One frame at a time, so that the end of a chirp is seen on the frame where it happens
        // and the next starts at the same game time. At 600 s the loop ends before another can
        // start, which leaves 1200.
        RunUntil(Clock::Now() + frameSeconds);
    }
    double realSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    EXPECT_EQ(songs.size(), 801u);  // two songs every 1.5 s, and the first of the next round
    EXPECT_EQ(chirps, 1200);        // one every 0.5 s
    EXPECT_LT(realSeconds, gameSeconds / 100);
}

TEST_F(SoundTest, TrackSamplesPlayOnABusAndEndByGameTime) {
    LoadBank(effectsBank);
    std::vector<std::int16_t> samples(std::size_t{2} * 11025, 1000);  // half a second of 22.05 kHz stereo
    // Samples handed over directly belong to no group: their volume is that of the bus alone, and
    // the start listener isn't told of them.
    Voice track = sound.PlayPcm(samples, 22050, 2, "Effects");
    ASSERT_TRUE(track);
    EXPECT_FLOAT_EQ(sound.VolumeOf(track), 0.5f);
    RunUntil(0.5 - frameSeconds);
    EXPECT_TRUE(sound.IsPlaying(track));
    RunUntil(0.5);
    EXPECT_FALSE(sound.IsPlaying(track));
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_THAT(problems, IsEmpty());

    struct Bad {
        std::vector<std::int16_t> samples;
        int rate;
        int channels;
    };
    // In turn: three samples that can't be shared out evenly over two channels, no channels, a
    // rate of zero, and no samples at all. Each is refused with one problem and an empty voice.
    for (const Bad& bad :
         {Bad{{1, 2, 3}, 22050, 2}, Bad{{1, 2}, 22050, 0}, Bad{{1, 2}, 0, 1}, Bad{{}, 22050, 1}}) {
        EXPECT_FALSE(sound.PlayPcm(bad.samples, bad.rate, bad.channels, "Effects"));
    }
    EXPECT_EQ(problems.size(), 4u);
}

TEST_F(SoundTest, BankErrorsNameTheFileAndLineAndTheRestLoads) {
    LoadBank(R"(buses:
  - {{name: Effects, volume: 2}}
groups:
  - name: Good
    bus: Effects
    variations:
      - {{name: "0", file: {half}}}
      - {{name: "1", file: sounds/missing.ogg}}
  - name: Good
    bus: Effects
    variations: [{{name: "0", file: {half}}}]
  - name: Odd
    bus: Effects
    colour: blue
    voices: many
    variations: [{{name: "0", file: {half}}}]
tempo: 3
)");
    // The messages come in the order of reading and not of the lines: first unknown keys at the
    // top level, then the buses, then the groups.
    EXPECT_THAT(problems, ElementsAre("sounds.yaml:17: unknown key 'tempo'",
                                      "sounds.yaml:2: volume 2 is not between 0 and 1",
                                      "sounds.yaml:8: cannot read sound 'sounds/missing.ogg': no such file",
                                      "sounds.yaml:9: 'Good' is given twice among the groups",
                                      "sounds.yaml:14: unknown key 'colour'",
                                      "sounds.yaml:15: 'voices' must be a whole number of at least 1"));
    problems.clear();
    // A group name must be unique across all loaded banks. The first one loaded stays, and the
    // later one is reported with the name of the bank that holds it.
    LoadBank("groups:\n  - {{name: Good, bus: Effects, variations: [{{name: a, file: {half}}}]}}\n",
             "other.yaml");
    LoadBank("groups:\n  - name: [unclosed\n", "broken.yaml");
    EXPECT_THAT(problems, ElementsAre("other.yaml:2: group 'Good' is loaded already from sounds.yaml",
                                      "broken.yaml:3: end of sequence flow not found"));
    // The faulty entries cost only themselves: Good keeps its readable variation, Odd plays in
    // spite of two bad keys, and the bus with the refused volume of 2 stays at 1.
    EXPECT_TRUE(sound.Play("Good", "0"));
    EXPECT_TRUE(sound.Play("Odd"));
    EXPECT_FLOAT_EQ(sound.VolumeOf(sound.Play("Good", "0")), 1.0f);
}

TEST_F(SoundTest, AClipKnowsItsLengthFromItsFileAndDecodesToExactlyThat) {
    // The length comes from the Ogg pages, before any decoding; what is decoded later fills it exactly.
    constexpr std::size_t bytesPerFrame = SoundClip::channelCount * sizeof(std::int16_t);
    struct Case {
        std::string_view file;
        std::size_t frames;
    };
    // At 44100 frames a second the two tones have 22050 and 44100 frames. With two channels of 16
    // bits a frame takes 4 bytes, so the shorter clip must hold exactly 88200 bytes.
    for (const Case& c : {Case{half, 22050}, Case{one, 44100}}) {
        SCOPED_TRACE(c.file);
        EXPECT_EQ(SoundDecoder::OggVorbisFrames(folder / c.file, SoundClip::sampleRate), c.frames);
        std::string error;
        std::shared_ptr<SoundClip> clip = SoundClip::Load(folder / c.file, error);
        ASSERT_TRUE(clip) << error;
        EXPECT_DOUBLE_EQ(clip->Seconds(), static_cast<double>(c.frames) / SoundClip::sampleRate);
        ASSERT_NE(clip->Chunk(), nullptr);
        EXPECT_EQ(clip->Chunk()->alen, c.frames * bytesPerFrame);
    }
    // Anything else is no Ogg Vorbis stream and is decoded at once, or refused.
    Write(folder / "sounds/noise.ogg", "OggS but nothing after it");
    // The text begins like an Ogg page but holds no stream, and the next file doesn't exist. Both
    // give no value instead of a length of zero or an exception.
    EXPECT_EQ(SoundDecoder::OggVorbisFrames(folder / "sounds/noise.ogg", SoundClip::sampleRate),
              std::nullopt);
    EXPECT_EQ(SoundDecoder::OggVorbisFrames(folder / "sounds.none", SoundClip::sampleRate), std::nullopt);
    std::string error;
    // A failed load returns null and puts the reason into error. It logs nothing itself, as the
    // empty list of problems shows.
    EXPECT_FALSE(SoundClip::Load(folder / "sounds/noise.ogg", error));
    EXPECT_FALSE(error.empty());
    EXPECT_THAT(problems, IsEmpty());
}

// An effect stays as its file is, in mono, until it is first played, and a voice hears it in stereo as
// the same file read as a song sounds, at any pitch.
TEST_F(SoundTest, AMonoEffectIsHeldInMonoUntilPlayedAndHeardInStereo) {
    std::string error;
    std::shared_ptr<SoundClip> effect = SoundClip::LoadEffect(folder / one, error);
    ASSERT_TRUE(effect) << error;
    std::shared_ptr<SoundClip> song = SoundClip::Load(folder / one, error);
    ASSERT_TRUE(song) << error;
    EXPECT_FALSE(effect->IsDecoded()) << "nothing played it yet";
    EXPECT_DOUBLE_EQ(effect->Seconds(), song->Seconds());
    // The file's own pitch, a faster one and a slower one: the effect has to be widened to stereo
    // in each case and also resampled in the last two.
    for (float pitch : {1.0f, 1.25f, 0.8f}) {
        SCOPED_TRACE(pitch);
        std::shared_ptr<const SoundClip> heard = effect->AtPitch(pitch);
        std::shared_ptr<const SoundClip> expected = song->AtPitch(pitch);
        ASSERT_NE(heard->Chunk(), nullptr);
        ASSERT_NE(expected->Chunk(), nullptr);
        // The loop below takes its length from the expected clip but reads both buffers, so
        // different sizes must stop the test here.
        ASSERT_EQ(heard->Chunk()->alen, expected->Chunk()->alen);
        // The mixer's chunks hold plain bytes. The device format is 16 bits a sample, so the byte
        // length is divided by two for the number of samples.
        const auto* heardSamples = reinterpret_cast<const std::int16_t*>(heard->Chunk()->abuf);
        const auto* expectedSamples = reinterpret_cast<const std::int16_t*>(expected->Chunk()->abuf);
        int largestDifference = 0;
        for (std::size_t index = 0; index < expected->Chunk()->alen / sizeof(std::int16_t); ++index) {
            largestDifference =
                std::max(largestDifference, std::abs(heardSamples[index] - expectedSamples[index]));
        }
        // The device's own widening to stereo scales by 32767/32768; nothing else differs.
        EXPECT_LE(largestDifference, 2);
    }
    EXPECT_TRUE(effect->IsDecoded());
    EXPECT_EQ(effect->Chunk(), nullptr) << "in mono it is played only through its stereo form";
    EXPECT_THAT(problems, IsEmpty());
}

// A song is held as its file and decoded while it plays, in the device's buffers: what a voice hears is
// what the whole file decoded at once gives, from the start again without a gap when it loops and
// silence after its end when it does not.
TEST_F(SoundTest, ASongDecodedWhileItPlaysSoundsAsTheWholeFileDecodedAndLoopsWithoutAGap) {
    constexpr std::size_t stereo = SoundClip::channelCount;
    // Counted in frames. Half a second is 22050 frames, or 21 full buffers and 546 frames more, so
    // the end of the file falls inside a buffer and the stream has to loop or go silent in the
    // middle of one.
    constexpr std::size_t deviceBuffer = 1024;
    for (std::string_view file : {half, one}) {
        std::string error;
        std::shared_ptr<SoundClip> song = SoundClip::LoadSong(folder / file, error);
        ASSERT_TRUE(song) << error;
        ASSERT_TRUE(song->IsStreamed()) << file;
        EXPECT_DOUBLE_EQ(song->Seconds(),
                         *SoundDecoder::OggVorbisFrames(folder / file, SoundClip::sampleRate) /
                             static_cast<double>(SoundClip::sampleRate));
        std::vector<std::int16_t> whole = SoundDecoder::DecodeNow(folder / file, error);
        // The length was known before decoding. Here it is checked against the number of samples
        // that decoding really gives.
        ASSERT_EQ(whole.size(), static_cast<std::size_t>(song->Seconds() * SoundClip::sampleRate) * stereo);
        for (bool loop : {false, true}) {
            SCOPED_TRACE(fmt::format("{} {}", file, loop ? "looping" : "once"));
            std::unique_ptr<SongStream> stream = song->OpenStream(loop);
            ASSERT_TRUE(stream);
            // A round and a half, in buffers that end anywhere in the file.
            const std::size_t frames = whole.size() / stereo * 3 / 2;
            std::vector<std::int16_t> heard(frames * stereo, 1);
            // The last buffer is cut to what is left: for the shorter tone 33075 frames are
            // wanted, which makes 32 full buffers and one of 307 frames.
            for (std::size_t at = 0; at < frames; at += deviceBuffer) {
                stream->Fill(heard.data() + at * stereo, std::min(deviceBuffer, frames - at));
            }
            int largestDifference = 0;
            for (std::size_t index = 0; index < heard.size(); ++index) {
                // Beyond the first round a looping stream must give the samples from the start
                // again, and one that plays once must give zeros. A round and a half is heard, so
                // subtracting the length once is enough.
                int expected = index < whole.size() ? whole[index] : loop ? whole[index - whole.size()] : 0;
                largestDifference = std::max(largestDifference, std::abs(heard[index] - expected));
            }
            // The device's own widening of a mono file to stereo scales by 32767/32768.
            EXPECT_LE(largestDifference, 2);
            // A stream that plays once has ended when the file has run out; a looping one doesn't
            // end.
            EXPECT_EQ(stream->Ended(), !loop);
        }
    }
    // What is no Ogg Vorbis stream is not streamed, and refused as any sound would be.
    Write(folder / "sounds/noise.ogg", "OggS but nothing after it");
    std::string error;
    EXPECT_FALSE(SoundClip::LoadSong(folder / "sounds/noise.ogg", error));
    EXPECT_FALSE(error.empty());
    EXPECT_THAT(problems, IsEmpty());
}

// Through the device: the channel of a streamed song mixes the song, not the silence it carries.
TEST_F(SoundTest, TheDeviceMixesAStreamedSongIntoWhatItPlays) {
    // The mixer takes a plain function pointer, so the lambda below can't capture anything and
    // needs a static variable. It is atomic because the device's own thread calls the lambda while
    // the test reads the value.
    static std::atomic<long> loudest{0};
    loudest = 0;
    Mix_SetPostMix(
        [](void*, Uint8* stream, int bytes) {
            const auto* samples = reinterpret_cast<const std::int16_t*>(stream);
            for (int index = 0; index < bytes / 2; ++index) {
                loudest = std::max<long>(loudest, std::abs(samples[index]));
            }
        },
        nullptr);
    LoadBank(
        "buses: [{{name: Music, volume: 1}}]\nplaylists:\n  - {{name: Tune, bus: Music, loop: true, "
        "songs: [{{name: A, file: {one}}}]}}\n");
    sound.StartPlaylist("Tune");
    RunUntil(0.1);
    // The frames above take hardly any real time, while the device mixes at its own pace. The test
    // therefore waits for the first sound that isn't silence, but for no more than about a second.
    for (int wait = 0; wait < 100 && loudest == 0; ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // The hook is removed before the result is read, so that it isn't called in later tests.
    Mix_SetPostMix(nullptr, nullptr);
    EXPECT_GT(loudest, 1000) << "the song is heard";
    EXPECT_THAT(problems, IsEmpty());
}

// Held (while the first picture is made), the decoders begin nothing, and a sound wanted meanwhile is
// decoded by whoever wants it rather than waited for.
TEST_F(SoundTest, WhileTheDecodersAreHeldASoundIsDecodedByItsTaker) {
    SoundDecoder::Hold(true);
    std::string error;
    std::shared_ptr<SoundClip> song = SoundClip::Load(folder / one, error);
    ASSERT_TRUE(song) << error;
    // Asking for the samples while the workers are held must not wait for them, or the test would
    // hang here, as the hold is lifted only further down.
    ASSERT_NE(song->Chunk(), nullptr);
    EXPECT_EQ(song->Chunk()->alen, std::size_t{44100} * SoundClip::channelCount * sizeof(std::int16_t));
    SoundDecoder::Hold(false);
    // With the hold lifted, another file must load and decode as usual.
    std::shared_ptr<SoundClip> later = SoundClip::Load(folder / half, error);
    ASSERT_TRUE(later) << error;
    EXPECT_NE(later->Chunk(), nullptr);
    EXPECT_THAT(problems, IsEmpty());
}

TEST_F(SoundTest, UnloadingABankStopsItsSoundsAndKeepsTheOthers) {
    // Both banks name the bus Effects. Unloading the second must leave it in place for Click,
    // which goes on at volume 1.
    LoadBank(
        "buses: [{{name: Effects, volume: 1}}]\ngroups: [{{name: Click, bus: Effects, variations: "
        "[{{name: a, file: {one}}}]}}]\n",
        "app.yaml");
    constexpr std::string_view scene = R"(
buses: [{{name: Effects, volume: 1}}, {{name: Music, volume: 1}}]
groups: [{{name: Snore, bus: "[AnimalsSound]", variations: [{{name: a, file: {one}}}]}}]
playlists: [{{name: Shop, bus: Music, songs: [{{name: Song, file: {one}}}]}}]
)";
    LoadBank(scene, "shop.yaml");
    Voice click = sound.Play("Click");
    Voice snore = sound.Play("Snore");
    sound.StartPlaylist("Shop");
    // This call is accepted without a warning because Snore's group names the bus. After the
    // unloading the same call is reported, since no bank left knows that name.
    sound.MuteBus("[AnimalsSound]");
    sound.UnloadBank("shop.yaml");
    EXPECT_TRUE(sound.IsPlaying(click));
    EXPECT_FALSE(sound.IsPlaying(snore));
    EXPECT_EQ(sound.MusicVolume(), 0);
    EXPECT_FLOAT_EQ(sound.VolumeOf(click), 1);
    sound.MuteBus("[AnimalsSound]");
    EXPECT_FALSE(sound.Play("Snore"));
    EXPECT_THAT(problems,
                ElementsAre("No sound bank names the bus '[AnimalsSound]'", "Unknown sound group 'Snore'"));

    problems.clear();
    // Unloading has freed the names, so the same bank loads again without being reported as a
    // duplicate, and its group plays.
    LoadBank(scene, "shop.yaml");
    EXPECT_TRUE(sound.Play("Snore"));
    EXPECT_THAT(problems, IsEmpty());
}

// Outside the fixture: these open their own device.
TEST(SoundDevice, FallsBackToTheSilentDriverWithoutComplaint) {
    std::vector<std::string> problems;
    int listener = Log::AddListener([&](LogLevel level, std::string_view text) {
        if (level != LogLevel::Info) {
            problems.emplace_back(text);
        }
    });
    // The driver is read from the environment when the audio is opened, so it must be set before
    // Open. The last argument replaces a value that is there already.
    setenv("SDL_AUDIODRIVER", "no-such-device", 1);
    SoundSystem sound;
    EXPECT_TRUE(sound.Open());
    EXPECT_TRUE(sound.IsSilent());
    sound.Close();
    // The environment belongs to the whole process, so the silent driver is put back for tests
    // that run after this one.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Log::RemoveListener(listener);
    EXPECT_THAT(problems, IsEmpty());
}

// The disk driver writes what the device would play, in real time.
TEST(SoundDevice, ASoundReachesTheDeviceWholeAtItsVolume) {
    Clock::Reset();
    fs::path folder = FreshFolder();
    fs::path recording = folder / "heard.raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
    {
        // The scope ends the life of the sound system before the recording is read below.
        SoundSystem sound;
        ASSERT_TRUE(sound.Open());
        EXPECT_FALSE(sound.IsSilent());
        Write(folder / "sounds.yaml",
              fmt::format("groups: [{{name: Tone, bus: Effects, volume: 0.5, variations: "
                          "[{{name: a, file: {}}}]}}]\n",
                          half));
        sound.LoadBank("sounds.yaml", folder);
        // The file may hold output from before the tone, so the wait counts from its present size.
        std::uintmax_t before = fs::file_size(recording);
        sound.Play("Tone");
        // The clock stands still, so the device plays the tone to its end;
        // wait until it has written the tone and a little more, however slowly.
        constexpr std::uintmax_t bytesPerSecond = std::uintmax_t{44100} * 2 * sizeof(std::int16_t);
        // One second is 44100 * 2 * 2 = 176400 bytes, and the wait is for 0.7 s of that: the
        // tone's half second and 0.2 s more. After ten seconds it gives up, so a stuck device
        // leads to failed checks and not to a hanging test.
        auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (fs::file_size(recording) < before + bytesPerSecond * 7 / 10 &&
               std::chrono::steady_clock::now() < giveUp) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
    setenv("SDL_AUDIODRIVER", "dummy", 1);

    std::ifstream in(recording, std::ios::binary);
    std::vector<std::int16_t> samples;
    std::int16_t sample;
    while (in.read(reinterpret_cast<char*>(&sample), sizeof sample)) {
        samples.push_back(sample);
    }
    // Samples up to this level count as silence, so the measured length runs from the first
    // clearly audible sample to the last.
    constexpr int audible = 100;
    // These start the wrong way round on purpose: if nothing audible is found, first stays at the
    // end and last at 0, and the check that first lies before last fails.
    std::size_t first = samples.size();
    std::size_t last = 0;
    // The expected peak is a quarter of full scale, about 8192, give or take about 1638.
    int peak = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        if (std::abs(samples[i]) > audible) {
            first = std::min(first, i);
            last = i;
            peak = std::max(peak, std::abs(static_cast<int>(samples[i])));
        }
    }
    ASSERT_LT(first, last);
    // The indices count the samples of both channels, so they are halved to get frames: a distance
    // of 44100 samples is 22050 frames, or 0.5 s.
    double seconds = static_cast<double>(last - first) / 2 / 44100;
    EXPECT_NEAR(seconds, 0.5, 0.01);
    // The tone peaks at half of full scale; the group plays it at half volume.
    EXPECT_NEAR(peak, 32767 * 0.5 * 0.5, 32767 * 0.05);
    fs::remove_all(folder);
}

}  // namespace

// SDL picks its sample converters when the first conversion is built, and the decoding workers build
// their first conversions at the same moment. Each test runs in a process of its own, so these are
// the process's first.
TEST(SoundDecoderThreads, TheFirstConversionsOnManyThreadsAtOnceAllSucceed) {
    constexpr int threads = 8;
    constexpr int sourceRate = 22050;
    constexpr int sourceChannels = 2;
    // A tenth of a second: 2205 frames of two channels, 4410 samples. Its rate differs from the
    // device's, so a real conversion has to be built.
    const std::vector<std::int16_t> source(static_cast<std::size_t>(sourceRate / 10 * sourceChannels), 1000);
    std::atomic<int> ready = 0;
    std::vector<std::string> errors(threads);
    std::vector<std::thread> pool;
    pool.reserve(threads);
    for (int i = 0; i < threads; ++i) {
        pool.emplace_back([&, i] {
            // Each thread reports in and then spins until all eight have. Sleeping or waiting on a
            // lock would let them go one after another, and the first conversions would no longer
            // be built at the same moment.
            ++ready;
            while (ready.load() < threads) {
            }
            // The index is captured by value and each thread writes only its own entry of errors,
            // so no lock is needed. An empty result without a reason gets a text here, as it would
            // otherwise pass as a success.
            if (SoundDecoder::ToDeviceFormat(source, sourceRate, sourceChannels, errors[i]).empty() &&
                errors[i].empty()) {
                errors[i] = "no samples";
            }
        });
    }
    // All threads must be finished before errors is read, and before the local variables they
    // refer to go out of scope.
    for (std::thread& thread : pool) {
        thread.join();
    }
    EXPECT_THAT(errors, ::testing::Each(IsEmpty()));
}
