/*
 * Makes the jobs for tunes, effects and single notes, all set against the loudness of the voice. A
 * job plays its source, shapes the sound, sets its level and encodes it, in that order, because
 * cutting and folding change the loudness. Sources are played when a job runs, but a row of the
 * effects table with the wrong number of columns already fails while the list is made.
 */
#include "assets/builder/sound/Music.hpp"

#include "assets/builder/core/Fail.hpp"
#include "assets/builder/core/Output.hpp"
#include "assets/builder/sound/Mp3.hpp"
#include "assets/builder/sound/Speech.hpp"
#include "assets/builder/sound/Studio.hpp"

namespace tovalune::builder {

namespace {

// The app turns the music down by another 7 or 8 dB.
constexpr double kTuneLoudness = kVoiceLoudness - 7;
// More than this after the loop's end is not an echo but bars that the loop leaves out.
constexpr double kLongestEchoSeconds = 3;

constexpr int kNoteCount = 23;
// The score must keep to this length, for makeNotes finds a note by it: the fourth starts at 6 s.
constexpr double kNoteBarSeconds = 2;
constexpr double kNoteSeconds = 0.7;
constexpr double kNoteLoudness = kVoiceLoudness - 3;

std::string mp3Name(const Path& source) { return source.stem().string() + ".mp3"; }

Audio makeTune(const Path& score) {
  const double seconds = loopSeconds(score);
  const Audio played = playScore(score);

  // Trimmed for the length check alone. The loop is folded from the untrimmed sound, whose beats
  // are still where the score puts them. A loop of 20 s may be heard for 20 to 23 s.
  Audio heard = played;
  trim(heard);
  if (heard.seconds() < seconds || heard.seconds() > seconds + kLongestEchoSeconds) {
    fail("{} sounds for {:.1f} s, but its %%loop-beats make {:.1f} s", score.string(),
         heard.seconds(), seconds);
  }

  Audio loop = foldIntoLoop(played, seconds);
  level(loop, kTuneLoudness);
  return loop;
}

Audio makeEffect(const Path& source, double seconds, double loudnessFromVoice) {
  Audio whole = source.extension() == ".abc" ? toMono(playScore(source)) : playRecipe(source);
  // Trimmed before the cut, so that `seconds` counts from the first sound and not from silence.
  trim(whole);
  Audio effect = excerpt(whole, 0, seconds);
  level(effect, kVoiceLoudness + loudnessFromVoice);
  return effect;
}

void makeNotes(const Path& score, Output& output) {
  const Audio scale = toMono(playScore(score));
  for (int i = 0; i < kNoteCount; ++i) {
    Audio note = excerpt(scale, i * kNoteBarSeconds, kNoteSeconds);
    trim(note);
    // Levelled one by one, so that high and low notes aim at the same loudness.
    level(note, kNoteLoudness);
    output.addFile(fmt::format("doremi{:02}.mp3", i + 1), encodeMp3(note));
  }
}

}  // namespace

// 32 beats at "Q:1/4=96" last 60 * 32 / 96 = 20 s. The tempo is read from the line's first word,
// so it can't have a space before its number. If a line is repeated, the last one counts.
double loopSeconds(const Path& score) {
  double beats = 0;
  double beatsAMinute = 0;
  for (const std::vector<std::string>& words : readTable(score)) {
    if (words[0] == "%%loop-beats") beats = std::stod(words.at(1));
    if (words[0].starts_with("Q:"))
      beatsAMinute = std::stod(words[0].substr(words[0].find('=') + 1));
  }
  if (beats <= 0 || beatsAMinute <= 0) fail("{} needs %%loop-beats and Q:", score.string());
  return 60 * beats / beatsAMinute;
}

Jobs tuneJobs(const Sources& sources) {
  Jobs jobs;
  for (const Path& score : std::filesystem::directory_iterator(sources.folder() / "tunes")) {
    if (score.extension() != ".abc") continue;
    jobs.push_back({"sound/tunes/" + mp3Name(score), [score](Output& output) {
                      output.addFile(mp3Name(score), encodeMp3Loop(makeTune(score)));
                    }});
  }
  return jobs;
}

Jobs effectJobs(const Sources& sources) {
  const Path folder = sources.folder() / "effects";
  // One job for all the notes, since they are cut from a single playing of the score.
  Jobs jobs{{"sound/effects/doremi",
             [folder](Output& output) { makeNotes(folder / "doremi.abc", output); }}};
  for (const std::vector<std::string>& row : readTable(folder / "effects.txt")) {
    if (row.size() != 3) fail("effects.txt: {} needs its seconds and its loudness", row[0]);
    jobs.push_back({"sound/effects/" + mp3Name(row[0]), [folder, row](Output& output) {
                      // The third column is relative to the voice: -3 asks for -21 dB.
                      const Audio effect =
                          makeEffect(folder / row[0], std::stod(row[1]), std::stod(row[2]));
                      output.addFile(mp3Name(row[0]), encodeMp3(effect));
                    }});
  }
  return jobs;
}

}  // namespace tovalune::builder
