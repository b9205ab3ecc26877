// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAudioDevice>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMediaDevices>
#include <QtGlobal>

#include <string>
#include <vector>

#include "ModuleSoundPlayer.h"
#include "QtSoundPlayer.h"
#include "TestSupport.h"
#include "WaveBytes.h"
#include "WaveSound.h"

using namespace candora;
using namespace candora::testing;

namespace {

std::vector<std::string>& qtMessages() {
  static std::vector<std::string> messages;
  return messages;
}

// Catches what Qt would print, to show that playing without an output says nothing.
class QtMessageCatcher {
public:
  QtMessageCatcher() {
    qtMessages().clear();
    previous_ = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& text) { qtMessages().push_back(text.toStdString()); });
  }
  ~QtMessageCatcher() { qInstallMessageHandler(previous_); }

private:
  QtMessageHandler previous_;
};

class QtSoundPlayerTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    static int argc = 1;
    static char name[] = "test_app";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance()) new QCoreApplication(argc, argv);
  }

  const WaveSound beep = WaveSound::fromBytes(pcm16Wav(4410), "beep.wav");
};

}  // namespace

TEST_F(QtSoundPlayerTest, WithoutAnOutputDeviceItIsSilentAndQuiet) {
  QtMessageCatcher catcher;
  int asked = 0;
  QtSoundPlayer player([&] {
    ++asked;
    return QAudioDevice();
  });
  for (int i = 0; i < 5; ++i) {
    player.play(beep);
    EXPECT_FALSE(player.isPlaying());
  }
  player.play(WaveSound());
  EXPECT_EQ(asked, 5);  // the device is looked for on every sound, never for silence
  EXPECT_TRUE(qtMessages().empty()) << qtMessages().front();
}

// On the machine's real default output: whatever it is (none on a build server), playing returns
// at once, repeatedly, without a complaint each time.
TEST_F(QtSoundPlayerTest, DefaultOutputNeverBlocksOrNagsOnEveryPlay) {
  QtSoundPlayer player;
  player.play(beep);  // the first use may bring up the audio service, which can report once
  const bool haveOutput = !QMediaDevices::defaultAudioOutput().isNull();

  QtMessageCatcher catcher;
  QElapsedTimer timer;
  timer.start();
  for (int i = 0; i < 5; ++i) player.play(beep);
  EXPECT_LT(timer.elapsed(), 2000);
  if (!haveOutput) {
    EXPECT_FALSE(player.isPlaying());
  }
  EXPECT_TRUE(qtMessages().empty()) << qtMessages().front();
}

// The program's player comes from the module built beside the tests; one that cannot be loaded is
// told of once, and every sound after it is silent without another word.
TEST_F(QtSoundPlayerTest, TheProgramsPlayerLoadsTheSoundModuleOnceAndToldOfAMissingOneOnce) {
  {
    MessageRecorder messages;
    ModuleSoundPlayer player;
    player.prepare();
    player.play(beep);
    EXPECT_TRUE(player.problem().empty()) << player.problem();
    EXPECT_TRUE(messages.messages.empty());
  }
  MessageRecorder messages;
  const QString missing = QCoreApplication::applicationDirPath() + QStringLiteral("/no-such-module.so");
  ModuleSoundPlayer player(missing);
  for (int i = 0; i < 3; ++i) player.play(beep);
  player.prepare();
  ASSERT_EQ(messages.messages.size(), 1u);
  EXPECT_EQ(messages.messages[0].severity, Severity::Warning);
  EXPECT_NE(messages.messages[0].text.find("no-such-module.so"), std::string::npos) << messages.messages[0].text;
  EXPECT_EQ(player.problem(), messages.messages[0].text);
}
