// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file: what a user's file, hand-edited or left by an older run, turns into, and what
// a save leaves in it.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <array>
#include <fstream>
#include <map>
#include <sstream>

#include "TestSupport.h"
#include "Settings.h"
#include "IniFile.h"

using namespace candora;
using candora::testing::TempDir;

namespace {

// Live state as the windows would hold it, on one 1920 x 1080 screen unless a test says otherwise.
class FakeHost : public SettingsHost {
public:
  bool isSoundEnabled() const override { return sound; }
  void setSoundEnabled(bool enabled) override { sound = enabled; }
  std::string lineChartSetupListString() const override { return setups; }
  // Any character other than a digit or a comma throws ConvertError, as an unreadable list would.
  // Otherwise the text is stored and leftOut is returned as the note of what the list dropped.
  std::string setLineChartSetupListString(const std::string& text) override {
    if (text.find_first_not_of("0123456789,") != std::string::npos)
      throw ConvertError("'" + text + "' is not a number");
    setups = text;
    return leftOut;
  }
  // Every window but the chart has a fixed 373 x 115 outer size, while the chart takes whatever
  // setChartSize stored last. The tests below read place[0] as the main window, 1 as the score
  // board, 2 as the chart and 3 as the extra-charts dialog.
  ScreenRect frame(WindowKind f) const override {
    const bool chart = f == WindowKind::Chart;
    return {place[int(f)][0], place[int(f)][1], chart ? chartSize[0] : 373, chart ? chartSize[1] : 115};
  }
  void setPlace(WindowKind f, int x, int y) override { place[int(f)] = {x, y}; }
  void setChartSize(int w, int h) override { chartSize = {w, h}; }
  std::vector<ScreenRect> screens() const override { return screenList; }
  const PracticeOffer& practiceOffer() const override { return offer; }
  PracticeChoice practiceChoice() const override { return {pair, scale}; }
  void setPracticeChoice(PracticeChoice c) override {
    pair = c.pair;
    scale = c.scale;
  }
  TestKind practiceKind() const override { return kind; }
  void setPracticeKind(const TestKind& k) override { kind = k; }
  // Starts away from TestKind{}, so a test can tell this fake's own value from one that the
  // settings read or wrote.
  TestKind kind{true, true, YearSpan::From1999To2024};

  bool sound = false;
  // "junk" is no list a load would leave, so a test sees whether the settings replaced it, as the
  // empty list with no file shows.
  std::string setups = "junk";
  // What the list says it left out of the text.
  std::string leftOut;
  // All four places start at -1, -1 and chartSize at 1 x 1; a load that leaves any of them so has
  // not placed that window.
  std::array<std::array<int, 2>, 4> place{{{-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}}};
  std::array<int, 2> chartSize{1, 1};
  // Tests that need other screens replace this list; the first-start places below always land on
  // its first entry.
  std::vector<ScreenRect> screenList{{0, 0, 1920, 1080}};
  PracticeOffer offer = sampleOffer();
  // GBPJPY is missing from sampleOffer, so a load that keeps it has skipped the check against the
  // offer.
  Pair pair{Pair::GBPJPY};
  ScoreTimeScale scale{0};

  // USDJPY at 30分足, 1時間足, 6時間足 and 1日足; EURUSD at 1時間足 only.
  static PracticeOffer sampleOffer() {
    PracticeOffer o;
    // These are the ordinals 2 to 5. H1 is ordinal 3, which is why a saved EURUSD choice reads
    // back as timeScale=3.
    for (uint8_t s : {2, 3, 4, 5}) o.add(Pair::USDJPY, ScoreTimeScale(s));
    o.add(Pair::EURUSD, ScoreTimeScale::H1);
    return o;
  }
};

std::string readAll(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace

// Surrounding spaces, a leading + or -, and a 0x or 0X prefix with hex digits in either case are
// accepted. A trailing character, a bare "0x", an empty text or a value outside the 32-bit int
// range gives no value, while both ends of that range read exactly.
TEST(IniFileTest, ReadsIntegersTheIniWay) {
  const std::vector<std::pair<std::string, std::optional<int>>> cases = {{"32", 32},
                                                                         {" -7 ", -7},
                                                                         {"0x20", 32},
                                                                         {"0XfF", 255},
                                                                         {"+5", 5},
                                                                         {"abc", std::nullopt},
                                                                         {"", std::nullopt},
                                                                         {"12px", std::nullopt},
                                                                         {"0x", std::nullopt},
                                                                         {"2147483647", 2147483647},
                                                                         {"-2147483648", -2147483647 - 1},
                                                                         {"2147483648", std::nullopt},
                                                                         {"99999999999999999999999", std::nullopt}};
  for (const auto& [text, expected] : cases) EXPECT_EQ(parseIniInteger(text), expected) << text;
}

// Section and key names match regardless of case, spaces around keys and values are dropped, and
// lines starting with ; are skipped. mainYPos lives only under [other], so reading it from form
// gives the default 360.
TEST(IniFileTest, FindsKeysWithoutRegardToCaseAndOnlyInTheirSection) {
  const auto ini = IniFile::fromText("; note\r\n[Form]\r\n MainXPos = 12 \r\n[other]\r\nmainYPos=5\r\n");
  EXPECT_EQ(ini.readInteger("form", "mainxpos", 0), 12);
  EXPECT_EQ(ini.readInteger("form", "mainYPos", 360), 360);
  EXPECT_EQ(ini.readString("none", "x", "d"), "d");
}

// A written key replaces its line where it stands; a new key goes after the section's last key,
// ahead of the blank line closing it; a new section is appended. Every line is written back with
// CRLF, whatever the input used.
TEST(IniFileTest, WritingReplacesInPlaceAndAddsWhatIsMissing) {
  auto ini = IniFile::fromText("; mine\n[form]\nmainXPos=1\nfoo=bar\n\n[setting]\nkeep=1\n");
  ini.writeInteger("form", "mainXPos", 5);
  ini.writeInteger("form", "mainYPos", 6);
  ini.writeBool("setting", "isSoundEnabled", false);
  ini.writeString("extra", "k", "v");
  EXPECT_EQ(ini.toText(),
            "; mine\r\n[form]\r\nmainXPos=5\r\nfoo=bar\r\nmainYPos=6\r\n\r\n[setting]\r\nkeep=1\r\n"
            "isSoundEnabled=0\r\n[extra]\r\nk=v\r\n");
}

TEST(ConfigTest, NoFileGivesTheDefaultsAndWritesBothSectionsInOrder) {
  TempDir dir;
  // The user folder does not exist yet, so the save has to create it before the file can be read
  // back.
  const std::string file = dir.file("user/config.txt");
  FakeHost host;
  {
    Settings config(host, file);
    // With no file, sound starts on and the list is set to empty, replacing the fake's "junk".
    EXPECT_TRUE(host.sound);
    EXPECT_EQ(host.setups, "");
    // Made for the screen: the score board at the top right with the main window under it, the
    // chart over the rest with the dialog under it; each frame with room for its title bar.
    EXPECT_EQ(host.place[0], (std::array<int, 2>{1537, 149}));
    // The chart's width ends exactly where the score board begins (1537), and its height ends
    // where the dialog starts (931).
    EXPECT_EQ(host.place[1], (std::array<int, 2>{1537, 0}));
    EXPECT_EQ(host.place[2], (std::array<int, 2>{0, 0}));
    EXPECT_EQ(host.place[3], (std::array<int, 2>{0, 931}));
    EXPECT_EQ(host.chartSize, (std::array<int, 2>{1537, 931}));
    // Ordinal 3 is USDJPY, the pair the stored-choice cases below fall back to, paired with the
    // 1-hour scale.
    EXPECT_EQ(ordinal(config.pair()), 3);
    EXPECT_EQ(toCandleString(toTimeStep(config.scoreTimeScale())), "1 hour");
    // Only the score board moves and the list changes before saving. The expected text shows that
    // the save takes both from the host and keeps the defaults for the rest.
    host.place[1] = {700, 40};
    host.setups = "1,2,5,2";
    config.save();
  }
  // [setting] comes before [form], each with its keys in a fixed order; the empty picture folder
  // is written as an empty value.
  EXPECT_EQ(
      readAll(file),
      "[setting]\r\nisSoundEnabled=1\r\nlineChartSetupListString=1,2,5,2\r\npair=3\r\ntimeScale=3\r\nlanguage=auto\r\n"
      "pictureFolder=\r\nisBlind=0\r\nisMirror=0\r\nyearSpan=0\r\n[form]\r\nmainXPos=1537\r\nmainYPos=149\r\nscoreXPos="
      "700\r\nscoreYPos=40\r\n"
      "chartXPos=0\r\nchartYPos=0\r\nchartWidth=1537\r\nchartHeight=931\r\nhintXPos=0\r\nhintYPos=931\r\n");
}

TEST(ConfigTest, StoredValuesAreReadAsAUsersFileHasThem) {
  struct Case {
    std::string file;
    bool sound;
    int mainX;
    std::string setups;
  };
  // Where the main window goes without a stored place: its first-start place on the 1920-pixel screen.
  const int firstStartX = 1537;
  // Any sound value other than 0 turns sound on, "yes" included. A position reads the ini way, so
  // 0x20 is 32. An unreadable position falls back to the first-start place, while a stored 0 is
  // kept as a real 0. A list with a trailing comma reaches the host unchanged.
  const std::vector<Case> cases = {
      {"[setting]\nisSoundEnabled=0\n", false, firstStartX, ""},
      {"[setting]\nisSoundEnabled=2\n", true, firstStartX, ""},
      {"[setting]\nisSoundEnabled=yes\n", true, firstStartX, ""},
      {"[form]\nmainXPos=0x20\n", true, 32, ""},
      {"[form]\nmainXPos=abc\n", true, firstStartX, ""},
      {"[form]\nmainXPos=300\nmainYPos=200\n", true, 300, ""},
      {"[form]\nmainXPos=0\n", true, 0, ""},
      {"[setting]\nlineChartSetupListString=1,2,5,2,\n", true, firstStartX, "1,2,5,2,"},
  };
  for (const auto& c : cases) {
    TempDir dir;
    FakeHost host;
    Settings config(host, dir.write("config.txt", c.file));
    EXPECT_EQ(host.sound, c.sound) << c.file;
    EXPECT_EQ(host.place[0][0], c.mainX) << c.file;
    EXPECT_EQ(host.setups, c.setups) << c.file;
  }
}

TEST(ConfigTest, ASaveKeepsCommentsAndKeysItDoesNotOwn) {
  TempDir dir;
  const std::string file =
      dir.write("config.txt", "; written by hand\n[form]\nmainXPos=40\ntheme=dark\n\n[plugins]\nx=1\n");
  FakeHost host;
  // The file has a [form] section but no [setting], so the save appends [setting]. It leaves the
  // hand-written comment, the foreign theme key, and [plugins] with its preceding blank line where
  // they stood.
  Settings(host, file).save();
  const std::string text = readAll(file);
  EXPECT_TRUE(text.starts_with("; written by hand\r\n[form]\r\nmainXPos=40\r\ntheme=dark\r\n")) << text;
  EXPECT_NE(text.find("\r\n\r\n[plugins]\r\nx=1\r\n"), std::string::npos) << text;
  EXPECT_NE(text.find("[setting]\r\nisSoundEnabled=1\r\n"), std::string::npos) << text;
}

TEST(ConfigTest, APositionOnNoScreenGoesToItsDefaultPlaceOnThePrimaryScreen) {
  TempDir dir;
  FakeHost host;
  host.screenList = {{1920, 0, 1280, 1024}, {0, 100, 1920, 1080}};
  // The first entry, at x 1920, is taken as the primary screen: every window moved off-screen
  // lands relative to it. 2817 sits as far from that screen's right edge, 3200, as 1537 does from
  // 1920.
  Settings config(host, dir.write("config.txt",
                                  "[form]\nmainXPos=5000\nmainYPos=50\nscoreXPos=2000\nscoreYPos=500\n"
                                  "chartXPos=-590\nchartYPos=10\nhintXPos=100\nhintYPos=-400\n"));
  // Each window that lies on no screen goes to its first-start place on the primary one.
  EXPECT_EQ(host.place[0], (std::array<int, 2>{2817, 149}));  // beyond every screen
  EXPECT_EQ(host.place[1], (std::array<int, 2>{2000, 500}));  // on the second screen: kept
  EXPECT_EQ(host.place[2], (std::array<int, 2>{1920, 0}));    // only a sliver showed
  EXPECT_EQ(host.place[3], (std::array<int, 2>{1920, 875}));  // title bar above every screen
}

// The first-start places on a 1366 x 768 screen with a 32-pixel panel (at the bottom or the top)
// and on a larger one, for the windows' outer sizes with room for their frames.
TEST(ConfigTest, FirstStartPlacesFitTheFreeAreaOverlapNowhereAndGiveTheChartTheRoomLeft) {
  const WindowSizes sizes{462, 120, 778, 491, 179, 310};
  struct Case {
    ScreenRect area;
    int chartWidth, chartHeight;
  };
  const Case cases[] = {{{0, 0, 1366, 736}, 588, 426}, {{0, 32, 1366, 736}, 588, 426}, {{0, 0, 1920, 1050}, 1142, 740}};
  for (const Case& c : cases) {
    // The trace tells the cases apart by top * 10000 + width, so the panel-at-top case shows
    // 321366.
    SCOPED_TRACE(c.area.top * 10000 + c.area.width);
    const WindowPlaces p = firstStartPlaces(c.area, sizes);
    EXPECT_EQ(p.chart.width, c.chartWidth);
    EXPECT_EQ(p.chart.height, c.chartHeight);
    const ScreenRect frames[] = {p.main, p.score, p.chart, p.extraCharts};
    for (std::size_t i = 0; i < std::size(frames); ++i) {
      const ScreenRect& a = frames[i];
      EXPECT_GE(a.left, c.area.left) << i;
      EXPECT_GE(a.top, c.area.top) << i;
      EXPECT_LE(a.left + a.width, c.area.left + c.area.width) << i;
      EXPECT_LE(a.top + a.height, c.area.top + c.area.height) << i;
      for (std::size_t j = i + 1; j < std::size(frames); ++j) {
        const ScreenRect& b = frames[j];
        // Two frames count as apart when one ends at or before the other begins on either axis, so
        // frames that only touch do not overlap.
        const bool apart = a.left + a.width <= b.left || b.left + b.width <= a.left || a.top + a.height <= b.top ||
                           b.top + b.height <= a.top;
        EXPECT_TRUE(apart) << i << " overlaps " << j;
      }
    }
    // The chart reaches the score board and the dialog under it reaches the area's bottom: no room is left unused.
    EXPECT_EQ(p.chart.left + p.chart.width, p.score.left);
    EXPECT_EQ(p.extraCharts.top + p.extraCharts.height, c.area.top + c.area.height);
  }
  // A screen too small for all of them side by side: the chart keeps its least size, every window stays on it.
  const WindowPlaces small = firstStartPlaces({0, 0, 1024, 600}, sizes);
  EXPECT_EQ(small.chart.width, Settings::kMinChartWidth);
  EXPECT_EQ(small.chart.height, Settings::kMinChartHeight);
  EXPECT_LE(small.main.top + small.main.height, 600);
  EXPECT_LE(small.extraCharts.top + small.extraCharts.height, 600);
}

TEST(ConfigTest, AWindowIsMovedWhollyOntoTheAreaAsLittleAsItNeeds) {
  const ScreenRect area{0, 0, 1366, 736};
  struct Case {
    ScreenRect frame;
    bool centre;
    int left, top;
  };
  // The frame 588 high at top 200 would end at 788, past 736, so it rises to 736 - 588 = 148. The
  // frame at 900 ends at 1693 and moves left to 1366 - 793 = 573. Centring gives (1366 - 793) / 2
  // = 286, rounded down, and (736 - 588) / 2 = 74. A frame larger than the area is pinned at its
  // top-left, and the width never changes.
  const Case cases[] = {
      {{100, 200, 793, 588}, false, 100, 148},  // ended under the panel: raised just enough
      {{900, 10, 793, 588}, false, 573, 10},    // beyond the right edge
      {{-50, -20, 400, 300}, false, 0, 0},      // above and left of the area
      {{0, 0, 793, 588}, true, 286, 74},        // in the middle
      {{50, 50, 2000, 900}, false, 0, 0},       // larger than the area: its top-left stays on it
  };
  for (const Case& c : cases) {
    const ScreenRect placed = placeWithin(area, c.frame, c.centre);
    EXPECT_EQ(placed.left, c.left) << c.frame.left;
    EXPECT_EQ(placed.top, c.top) << c.frame.left;
    EXPECT_EQ(placed.width, c.frame.width);
  }
}

TEST(ConfigTest, ThePictureFolderIsKeptBetweenRuns) {
  TempDir dir;
  const std::string file = dir.file("config.txt");
  {
    FakeHost host;
    Settings config(host, file);
    EXPECT_EQ(config.pictureFolder(), "");
    // The folder goes into the file as pictureFolder under [setting] and comes back from a fresh
    // load.
    config.setPictureFolder("/home/me/Pictures/candora");
    config.save();
  }
  FakeHost host;
  EXPECT_EQ(Settings(host, file).pictureFolder(), "/home/me/Pictures/candora");
}

TEST(ConfigTest, AnUnreadableSetupListIsReportedNamingTheFileAndTheRestStillLoads) {
  TempDir dir;
  FakeHost host;
  // The host's ConvertError does not escape the constructor. It becomes one problem naming the
  // file and the key, and the [form] value after it still loads.
  const std::string file = dir.write("config.txt", "[setting]\nlineChartSetupListString=1,x\n[form]\nmainXPos=44\n");
  Settings config(host, file);
  ASSERT_EQ(config.problems().size(), 1u);
  EXPECT_NE(config.problems()[0].find(file), std::string::npos);
  EXPECT_NE(config.problems()[0].find("lineChartSetupListString"), std::string::npos);
  EXPECT_EQ(host.place[0][0], 44);
}

TEST(ConfigTest, WhatTheSetupListLeftOutIsSaidOnceNamingTheFile) {
  TempDir dir;
  FakeHost host;
  // The note is returned without a throw, yet it still becomes exactly one problem, with the file
  // path in double quotes.
  host.leftOut = "The extra line chart list '1,2,5' has an odd number of items";
  const std::string file = dir.write("config.txt", "[setting]\nlineChartSetupListString=1,2,5\n");
  const Settings config(host, file);
  ASSERT_EQ(config.problems().size(), 1u);
  EXPECT_NE(config.problems()[0].find("\"" + file + "\""), std::string::npos) << config.problems()[0];
  EXPECT_NE(config.problems()[0].find(host.leftOut), std::string::npos) << config.problems()[0];
}

TEST(ConfigTest, TheSettingsFileIsTheUsersAlone) {
  TempDir dir;
  const std::string file = dir.file("user/config.txt");
  FakeHost host;
  // Under umask 022 a file created the usual way would be 0644. Expecting 0600 shows that the save
  // sets the mode itself. The previous mask is put back so later tests are not affected.
  const mode_t previous = ::umask(022);
  Settings(host, file).save();
  ::umask(previous);
  struct stat st {};
  ASSERT_EQ(::stat(file.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST(ConfigTest, AFileThatCannotBeWrittenThrowsNamingIt) {
  TempDir dir;
  // A plain file stands where the user folder must go, so the folder cannot be made. Building
  // Settings does not throw; only the save does.
  dir.write("blocker", "a file where the user folder should be");
  FakeHost host;
  Settings config(host, dir.file("blocker/config.txt"));
  try {
    config.save();
    FAIL() << "the save did not report the unwritable file";
  } catch (const FileError& e) {
    EXPECT_NE(std::string(e.what()).find("blocker/config.txt"), std::string::npos) << e.what();
  }
}

TEST(ConfigTest, AStoredPairAndTimeScaleAreKeptOnlyWhileTheDataFolderHasThem) {
  struct Case {
    std::string file;
    Pair pair;
    int scale;
  };
  // The offer has USDJPY at ordinals 2 to 5 and EURUSD at 3 only, so the fallback is USDJPY at 3.
  // A pair missing from the offer, or a readable scale the pair lacks, resets both. An unreadable
  // scale keeps an offered pair and takes scale 3, as EURUSD with 1時間足 shows.
  const std::vector<Case> cases = {
      {"", Pair::USDJPY, 3},
      {"[setting]\npair=0\ntimeScale=3\n", Pair::EURUSD, 3},
      {"[setting]\npair=3\ntimeScale=2\n", Pair::USDJPY, 2},
      {"[setting]\npair=3\ntimeScale=0x5\n", Pair::USDJPY, 5},
      // Data removed since: the pair without any, or the scale the pair no longer has.
      {"[setting]\npair=8\ntimeScale=5\n", Pair::USDJPY, 3},
      {"[setting]\npair=0\ntimeScale=5\n", Pair::USDJPY, 3},
      // Unreadable or out of range.
      {"[setting]\npair=EURUSD\ntimeScale=1時間足\n", Pair::USDJPY, 3},
      {"[setting]\npair=0\ntimeScale=1時間足\n", Pair::EURUSD, 3},
      {"[setting]\npair=259\ntimeScale=-3\n", Pair::USDJPY, 3},
      {"[setting]\npair=16\ntimeScale=6\n", Pair::USDJPY, 3},
  };
  for (const auto& c : cases) {
    TempDir dir;
    FakeHost host;
    Settings config(host, dir.write("config.txt", c.file));
    EXPECT_EQ(host.pair, c.pair) << c.file;
    EXPECT_EQ(ordinal(host.scale), c.scale) << c.file;
  }
}

TEST(ConfigTest, TheChosenPairAndTimeScaleAreWrittenAndReadBack) {
  TempDir dir;
  const std::string file = dir.file("config.txt");
  {
    FakeHost host;
    Settings config(host, file);
    config.setPracticeChoice(Pair::EURUSD, ScoreTimeScale::H1);
    config.save();
  }
  // The empty list is written just before pair, and EURUSD is stored as 0.
  EXPECT_NE(readAll(file).find("lineChartSetupListString=\r\npair=0\r\ntimeScale=3\r\nlanguage=auto\r\npictureFolder="
                               "\r\nisBlind=0\r\nisMirror=0\r\nyearSpan=0\r\n[form]"),
            std::string::npos)
      << readAll(file);
  FakeHost again;
  Settings config(again, file);
  EXPECT_EQ(config.pair(), Pair::EURUSD);
  EXPECT_EQ(ordinal(config.scoreTimeScale()), 3);
  // A folder with no data at all still gives the default, so START can name the missing file.
  FakeHost bare;
  bare.offer = PracticeOffer();
  Settings none(bare, file);
  // An empty offer still yields USDJPY at 3.
  EXPECT_EQ(none.pair(), Pair::USDJPY);
  EXPECT_EQ(ordinal(none.scoreTimeScale()), 3);
}

TEST(ConfigTest, BlindMirrorAndYearsAreOffAndTheOldYearsUntilChosenThenKept) {
  TempDir dir;
  const std::string file = dir.file("config.txt");
  {
    FakeHost host;
    Settings config(host, file);
    // A file without these keys gives TestKind{}. The save writes the host's kind, so isBlind=1
    // comes from the values set just before.
    EXPECT_EQ(config.practiceKind(), TestKind{});
    host.kind = {true, false, YearSpan::From1999To2024};
    config.save();
  }
  EXPECT_NE(readAll(file).find("isBlind=1\r\nisMirror=0\r\nyearSpan=1\r\n"), std::string::npos) << readAll(file);
  FakeHost again;
  Settings config(again, file);
  EXPECT_EQ(config.practiceKind(), (TestKind{true, false, YearSpan::From1999To2024}));
  // A span no version of this program wrote falls back to 2007-2010.
  IniFile ini = IniFile::load(file);
  ini.writeInteger("setting", "yearSpan", 9);
  ini.save(file);
  FakeHost later;
  Settings read(later, file);
  // yearSpan 9 was written directly with IniFile, and an unknown span reads back as
  // From2007To2010.
  EXPECT_EQ(read.practiceKind().years, YearSpan::From2007To2010);
}

TEST(ConfigTest, AStoredChoiceWithoutDataForNowIsWrittenBackAsItWasUnlessTheUserChoseAnother) {
  TempDir dir;
  // Pair 8 at scale 5 is missing from the offer, so the host gets USDJPY. The save still writes 8
  // and 5 back, and only an explicit setPracticeChoice replaces them.
  const std::string file = dir.write("config.txt", "[setting]\npair=8\ntimeScale=5\n");
  {
    FakeHost host;  // no GBPUSD data this run: USDJPY stands in
    Settings config(host, file);
    EXPECT_EQ(host.pair, Pair::USDJPY);
    config.save();
  }
  EXPECT_NE(readAll(file).find("pair=8\r\ntimeScale=5\r\n"), std::string::npos) << readAll(file);
  FakeHost host;
  Settings config(host, file);
  config.setPracticeChoice(Pair::EURUSD, ScoreTimeScale::H1);
  config.save();
  EXPECT_NE(readAll(file).find("pair=0\r\ntimeScale=3\r\n"), std::string::npos) << readAll(file);
}

TEST(ConfigTest, AStoredChartSizeIsKeptBetweenItsMinimumAndTheLargestScreen) {
  struct Case {
    std::string size;
    std::array<int, 2> expected;
  };
  // The largest screen is taken per dimension: widths 1920 and 2560 and heights 1080 and 900 give
  // 2560 x 1080, a size no single screen has. The int maximum caps the same way, and negative or
  // zero sizes rise to the minimum.
  const std::vector<Case> cases = {
      {"chartWidth=100000\nchartHeight=100000\n", {2560, 1080}},
      {"chartWidth=2147483647\nchartHeight=2147483647\n", {2560, 1080}},
      {"chartWidth=-500\nchartHeight=0\n", {Settings::kMinChartWidth, Settings::kMinChartHeight}},
      {"chartWidth=900\nchartHeight=700\n", {900, 700}},
  };
  for (const auto& c : cases) {
    TempDir dir;
    FakeHost host;
    host.screenList = {{0, 0, 1920, 1080}, {1920, 0, 2560, 900}};
    Settings config(host, dir.write("config.txt", "[form]\n" + c.size));
    EXPECT_EQ(host.chartSize, c.expected) << c.size;
  }
  // With an empty screen list, the width is capped at 16384.
  EXPECT_EQ(fitChartSize(100000, 5, {}).width, 16384);
}
