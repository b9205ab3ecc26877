// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "DataFolders.h"
#include "SoundEffect.h"
#include "TestSupport.h"
#include "WaveBytes.h"

using namespace candora;
using namespace candora::testing;

namespace {

// Stands in for the audio output: remembers what it was asked to play.
class RecordingPlayer : public SoundPlayer {
public:
  // It stores a reference to the test's vector and the address of each sound, not a copy. The
  // tests read those addresses only while the SoundEffect they asked is still alive.
  explicit RecordingPlayer(std::vector<const WaveSound*>& played) : played_(played) {}
  void play(const WaveSound& sound) override { played_.push_back(&sound); }

private:
  std::vector<const WaveSound*>& played_;
};

// A data root of its own with three distinguishable sound files (different lengths).
class SoundEffectTest : public ::testing::Test {
protected:
  // The three files get different bytes, so playedNames and the byte checks can tell which file
  // each play used.
  void SetUp() override {
    dir.write("sound/stay.wav", stayBytes);
    dir.write("sound/correct.wav", correctBytes);
    dir.write("sound/wrong.wav", wrongBytes);
  }

  // Each SoundEffect is built after SetUp has written the files. Its warnings land in messages at
  // construction, as the missing-file tests check right after make().
  std::unique_ptr<SoundEffect> make() {
    return std::make_unique<SoundEffect>(std::make_unique<RecordingPlayer>(played));
  }
  // An empty sound is shown as "(silence)", any other sound as the base name of its file.
  std::vector<std::string> playedNames() const {
    std::vector<std::string> names;
    for (const WaveSound* s : played)
      names.push_back(s->isEmpty() ? "(silence)" : std::filesystem::path(s->fileName()).filename().string());
    return names;
  }

  TempDir dir;
  // Members are built in declaration order, so dir exists before root points the data root at it.
  ApplicationPathScope root{dir.path().string()};
  MessageRecorder messages;
  std::vector<const WaveSound*> played;
  const std::string stayBytes = pcm16Wav(10, 1);
  const std::string correctBytes = pcm16Wav(20, 2);
  const std::string wrongBytes = pcm16Wav(30, 3);
};

using Names = std::vector<std::string>;

}  // namespace

TEST(ChooseSound, FollowsTheGrossOutcomeWithTheZeroTolerance) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Row {
    float gross;
    Position position;
    SoundKind kind;
  };
  // The sign of gross decides, not the position: 0.35 on a Short is still Correct. A magnitude of
  // 0.0002 counts while 0.0001 and 0.00005 are Stay, so the tolerance lies between them. Zero and
  // NaN are Stay whatever the position.
  const Row rows[] = {
      {0.35f, Position::Long, SoundKind::Correct},   {0.35f, Position::Short, SoundKind::Correct},
      {-0.12f, Position::Long, SoundKind::Wrong},    {-0.12f, Position::Short, SoundKind::Wrong},
      {0.0002f, Position::Long, SoundKind::Correct}, {-0.0002f, Position::Short, SoundKind::Wrong},
      {0.0001f, Position::Long, SoundKind::Stay},    {-0.00005f, Position::Short, SoundKind::Stay},
      {0.0f, Position::Long, SoundKind::Stay},       {0.0f, Position::Stay, SoundKind::Stay},
      {0.0f, Position::Undefined, SoundKind::Stay},  {nan, Position::Long, SoundKind::Stay},
  };
  for (const Row& r : rows)
    EXPECT_EQ(chooseSound(r.gross, r.position), r.kind) << "gross " << r.gross << " position " << int(r.position);
}

TEST_F(SoundEffectTest, EachPlayStartsItsOwnFileFromMemory) {
  auto effects = make();
  EXPECT_TRUE(effects->isSoundEnabled());
  EXPECT_TRUE(messages.messages.empty());
  // Held in memory: the files may go away once the object is made.
  std::filesystem::remove_all(dir.path() / "sound");

  effects->playCorrect();
  effects->playWrong();
  effects->playStay();
  // A loss of -1.0 on a Short chooses Wrong, so the fourth play is wrong.wav again.
  effects->play(chooseSound(-1.0f, Position::Short));
  EXPECT_EQ(playedNames(), (Names{"correct.wav", "wrong.wav", "stay.wav", "wrong.wav"}));
  EXPECT_EQ(played[0]->bytes(), correctBytes);
  EXPECT_EQ(played[1]->bytes(), wrongBytes);
  EXPECT_EQ(played[2]->bytes(), stayBytes);
}

// While switched off, nothing reaches the player, not even a silent sound. Switching back on lets
// the very next play through.
TEST_F(SoundEffectTest, SwitchedOffPlaysNothingAndOnAgainPlaysTheNext) {
  auto effects = make();
  effects->setSoundEnabled(false);
  effects->playCorrect();
  effects->playWrong();
  effects->playStay();
  EXPECT_TRUE(played.empty());
  effects->setSoundEnabled(true);
  effects->playWrong();
  EXPECT_EQ(playedNames(), (Names{"wrong.wav"}));
}

// Correct is missing and wrong is cut short after "RIFF". Construction gives exactly one warning,
// naming both full paths under soundPath() and leaving the good stay.wav out.
TEST_F(SoundEffectTest, MissingOrBrokenFilesAreReportedOnceAndStaySilent) {
  std::filesystem::remove(dir.path() / "sound/correct.wav");
  dir.write("sound/wrong.wav", "RIFF but nothing more");
  auto effects = make();

  ASSERT_EQ(messages.messages.size(), 1u);
  EXPECT_EQ(messages.messages.front().severity, Severity::Warning);
  const std::string& text = messages.messages.front().text;
  EXPECT_NE(text.find(soundPath() + "correct.wav"), std::string::npos) << text;
  EXPECT_NE(text.find(soundPath() + "wrong.wav"), std::string::npos) << text;
  EXPECT_EQ(text.find("stay.wav"), std::string::npos) << text;

  // The good sound still plays; the others are silence, which still cuts off a sound playing.
  effects->playStay();
  effects->playCorrect();
  effects->playWrong();
  // The broken sounds still reach the player, as empty sounds. Playing them adds no second
  // message.
  EXPECT_EQ(playedNames(), (Names{"stay.wav", "(silence)", "(silence)"}));
  EXPECT_EQ(messages.messages.size(), 1u);
}

// With the whole folder gone, the single message lists all three names. Each play then hands the
// player one empty sound.
TEST_F(SoundEffectTest, NoSoundFolderAtAllIsOneMessage) {
  std::filesystem::remove_all(dir.path() / "sound");
  auto effects = make();
  ASSERT_EQ(messages.messages.size(), 1u);
  for (const char* name : {"stay.wav", "correct.wav", "wrong.wav"})
    EXPECT_NE(messages.messages.front().text.find(name), std::string::npos) << name;
  effects->playCorrect();
  ASSERT_EQ(played.size(), 1u);
  EXPECT_TRUE(played[0]->isEmpty());
}
