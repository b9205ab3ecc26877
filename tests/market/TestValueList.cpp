// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <bit>
#include <filesystem>
#include <fstream>
#include <limits>

#include "DataFolders.h"
#include "DateTime.h"
#include "Errors.h"
#include "MissingValue.h"
#include "RecordFile.h"
#include "TestSupport.h"
#include "ValueList.h"
#include "ValueListWriter.h"

using namespace candora;
using candora::testing::TempDir;

namespace {

const Pair kUsdJpy(Pair::USDJPY);
const TimeStep kHour = TimeStep::H1;
const CalcPeriod kTwentyBars = CalcPeriod::Bars20;
const int32_t kFirst = minutesOf(2008, 3, 3);

// lastTime is the hour of the last value, so three values from kFirst end at kFirst + 120.
ValueListHeader headerOf(uint8_t type, int32_t first, std::size_t count) {
  ValueListHeader h;
  h.pair = kUsdJpy;
  h.timeStep = kHour;
  h.valueType = CalcValueType(type);
  h.period = kTwentyBars;
  h.firstTime = first;
  h.lastTime = first + static_cast<int32_t>(count - 1) * 60;
  return h;
}

class ValueListTest : public ::testing::Test {
protected:
  // Runs after the members are built, so cachePath already lies under the temporary root.
  void SetUp() override { std::filesystem::create_directories(cachePath() + "valueList"); }

  // Writes the hourly file of one value type of USDJPY "20 Bar" starting at kFirst.
  std::string write(uint8_t type, const std::vector<float>& values, int32_t first = kFirst) {
    // valueListFileName places the file in the cache folder, which is where loadLine looks for it.
    const std::string file = valueListFileName(kUsdJpy, kHour, CalcValueType(type), kTwentyBars);
    writeValueListFile(file, headerOf(type, first, values.size()), values);
    return file;
  }

  std::vector<float> lineValues(uint8_t line, int32_t time, int32_t count) {
    ValueList list;
    // The requested line type is built from the stored value files for count bars starting at
    // time.
    list.loadLine(kUsdJpy, kHour, LineType(line), kTwentyBars, time, count);
    std::vector<float> values;
    for (const ValueRecord& r : list.records()) values.push_back(r.value);
    return values;
  }

  TempDir dir;
  // Declared after dir because its initializer uses dir.
  ApplicationPathScope root{dir.path().string()};
};

}  // namespace

TEST_F(ValueListTest, FileNamesCarryThePeriodOnlyForKindsThatTakeOne) {
  // The program reads the lines it makes in its cache folder; the data builder names the files of
  // a data folder the same way.
  const std::string folder = dir.file("user/cache/valueList/");
  // The name joins the pair, step, value type and period ordinals with underscores.
  EXPECT_EQ(
      indicatorFileName("/srv/data/valueList/", Pair::USDJPY, TimeStep::H1, CalcValueType::StdDev, CalcPeriod::Bars20),
      "/srv/data/valueList/3_5_3_2.vll");
  struct Case {
    uint8_t pair, step, type, period;
    const char* name;
  };
  // Type 0 drops the period, so periods 2 and 15 give the same name. The other types keep the
  // period, even period 0.
  const Case cases[] = {
      {3, 5, 0, 2, "3_5_0.vll"},   {3, 5, 0, 15, "3_5_0.vll"},      {3, 5, 4, 2, "3_5_4_2.vll"},
      {3, 5, 3, 0, "3_5_3_0.vll"}, {0, 13, 5, 15, "0_13_5_15.vll"}, {15, 0, 6, 9, "15_0_6_9.vll"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(valueListFileName(Pair(c.pair), TimeStep(c.step), CalcValueType(c.type), CalcPeriod(c.period)),
              folder + c.name);
}

TEST_F(ValueListTest, WriterLayoutIsWhatTheReaderExpects) {
  const std::string file = write(4, {1.5f, kMissingFloat, -2.25f});
  std::ifstream in(file, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Twenty four-byte header words are followed by one float per value: 4 × 23 = 92 bytes.
  ASSERT_EQ(bytes.size(), static_cast<std::size_t>(4 * (20 + 3)));
  // Reads word n as a little-endian 32-bit integer and reinterprets its bits as a float.
  const auto floatAt = [&bytes](int n) {
    return std::bit_cast<float>(
        static_cast<uint32_t>(readInt32LE(reinterpret_cast<const unsigned char*>(bytes.data()) + 4 * n)));
  };
  // The header stores pair 3, step 5, type 4 and period 2 as floats, then the first and last
  // times, then fourteen zero words.
  EXPECT_EQ(floatAt(0), 3.0f);
  EXPECT_EQ(floatAt(1), 5.0f);
  EXPECT_EQ(floatAt(2), 4.0f);
  EXPECT_EQ(floatAt(3), 2.0f);
  EXPECT_EQ(floatAt(4), static_cast<float>(kFirst));
  EXPECT_EQ(floatAt(5), static_cast<float>(kFirst + 120));
  for (int n = 6; n < 20; ++n) EXPECT_EQ(floatAt(n), 0.0f);
  // The missing marker is stored as is, between the two real values.
  EXPECT_EQ(floatAt(20), 1.5f);
  EXPECT_EQ(floatAt(21), kMissingFloat);
  EXPECT_EQ(floatAt(22), -2.25f);

  const ValueListHeader h = readValueListHeader(file);
  EXPECT_EQ(ordinal(h.pair), 3);
  EXPECT_EQ(ordinal(h.timeStep), 5);
  EXPECT_EQ(ordinal(h.valueType), 4);
  EXPECT_EQ(ordinal(h.period), 2);
  EXPECT_EQ(h.firstTime, kFirst);
  EXPECT_EQ(h.lastTime, kFirst + 120);
}

TEST_F(ValueListTest, WindowsReachingPastTheFileAreFilledWithTheMarker) {
  const std::string file = write(0, {100.0f, 101.0f, 102.0f});
  ValueList list;
  // From two hours before kFirst to five hours after, with the end excluded, gives seven hourly
  // slots.
  list.loadFile(file, kFirst - 2 * 60, kFirst + 5 * 60);
  ASSERT_EQ(list.count(), 7);
  EXPECT_EQ(ordinal(list.timeStep), 5);
  // Only slots 2 to 4 are in the file; the slots before and after get kMissingFloat.
  const float expected[] = {kMissingFloat, kMissingFloat, 100.0f, 101.0f, 102.0f, kMissingFloat, kMissingFloat};
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(list.at(i).time, kFirst + (i - 2) * 60);
    EXPECT_EQ(list.at(i).value, expected[i]) << i;
  }
  // at checks both ends and throws IndexError.
  EXPECT_THROW(list.at(7), IndexError);
  EXPECT_THROW(list.at(-1), IndexError);
}

TEST_F(ValueListTest, LinesAreComposedFromCloseAverageExtremesAndDeviation) {
  // One bar: close 101, close − MA 1, SD 0.5, close − max −2, close − min 3.
  write(0, {101.0f});
  write(4, {1.0f});
  write(3, {0.5f});
  write(5, {-2.0f});
  write(6, {3.0f});
  const float expected[kLineTypeCount] = {101.0f, 100.0f, 98.0f, 103.0f, 100.5f, 101.0f, 101.5f, 99.5f, 99.0f, 98.5f};
  for (uint8_t line = 0; line < kLineTypeCount; ++line) {
    // kFirst + 17 lies inside the first hour and yields that hour's bar.
    const std::vector<float> values = lineValues(line, kFirst + 17, 1);
    ASSERT_EQ(values.size(), 1u);
    EXPECT_FLOAT_EQ(values[0], expected[line]) << "line type " << int(line);
  }
}

TEST_F(ValueListTest, EachLineReadsOnlyTheFilesItNeeds) {
  write(0, {101.0f, 102.0f});
  // Only the close exists: the close line loads, the others fail on their first further file and
  // leave the plain close values behind.
  EXPECT_EQ(lineValues(0, kFirst, 2), (std::vector<float>{101.0f, 102.0f}));
  // Each failing load leaves the two close values in the list.
  for (uint8_t line = 1; line < kLineTypeCount; ++line) {
    ValueList list;
    EXPECT_THROW(list.loadLine(kUsdJpy, kHour, LineType(line), kTwentyBars, kFirst, 2), FileError);
    ASSERT_EQ(list.count(), 2);
    EXPECT_EQ(list.at(1).value, 102.0f);
  }
  // With the average but without the deviation, lines 1 to 3 need nothing more; the bands do.
  write(4, {1.0f, 2.0f});
  write(5, {-1.0f, -1.0f});
  write(6, {1.0f, 1.0f});
  for (uint8_t line = 1; line <= 3; ++line) EXPECT_NO_THROW(lineValues(line, kFirst, 2));
  for (uint8_t line = 4; line < kLineTypeCount; ++line) {
    ValueList list;
    EXPECT_THROW(list.loadLine(kUsdJpy, kHour, LineType(line), kTwentyBars, kFirst, 2), FileError);
  }
}

TEST_F(ValueListTest, AnyMissingPartBlanksTheComposedValue) {
  // Bar 0: deviation missing beside a present average. Bar 1: average missing. Bar 2: all present.
  write(0, {101.0f, 102.0f, 103.0f});
  write(4, {1.0f, kMissingFloat, 1.0f});
  write(3, {kMissingFloat, 0.5f, 0.5f});
  for (uint8_t line = 4; line < kLineTypeCount; ++line) {
    const std::vector<float> values = lineValues(line, kFirst, 3);
    EXPECT_EQ(values[0], kMissingFloat) << "line type " << int(line);
    EXPECT_EQ(values[1], kMissingFloat) << "line type " << int(line);
    EXPECT_TRUE(isValidValue(values[2])) << "line type " << int(line);
  }
  // A window that starts before the file: the leading slots are missing in every composed line.
  for (uint8_t line : {uint8_t(1), uint8_t(5), uint8_t(9)}) {
    // Five slots start two hours before kFirst, and the first two have no source value.
    const std::vector<float> values = lineValues(line, kFirst - 2 * 60, 5);
    EXPECT_EQ(values[0], kMissingFloat);
    EXPECT_EQ(values[1], kMissingFloat);
    EXPECT_TRUE(isValidValue(values[4]));
  }
}

TEST_F(ValueListTest, AnEmptyWindowYieldsAnEmptyList) {
  // The close, deviation and average files hold one value each, yet a zero count must still give
  // no records.
  for (uint8_t type : {0, 3, 4}) write(type, {101.0f});
  EXPECT_TRUE(lineValues(6, kFirst, 0).empty());
}

TEST_F(ValueListTest, MinMaxSkipsMissingValuesAndValuesNearTheMarker) {
  // -999950 is close enough to the marker to be skipped just like it.
  write(0, {kMissingFloat, -999950.0f, 5.0f, -3.0f, 7.5f, kMissingFloat});
  ValueList list;
  list.loadFile(valueListFileName(kUsdJpy, kHour, CalcValueType::Close, kTwentyBars), kFirst, kFirst + 6 * 60);
  float low = 0, high = 0;
  // The range is inclusive: 0 to 5 gives -3 and 7.5, and 2 to 2 gives the single value 5.
  list.minMax(low, high, 0, 5);
  EXPECT_EQ(low, -3.0f);
  EXPECT_EQ(high, 7.5f);
  list.minMax(low, high, 2, 2);
  EXPECT_EQ(low, 5.0f);
  EXPECT_EQ(high, 5.0f);
  // A range with no usable value, or one whose start is past its end, gives kMissingFloat for both
  // bounds.
  list.minMax(low, high, 0, 1);
  EXPECT_EQ(low, kMissingFloat);
  EXPECT_EQ(high, kMissingFloat);
  list.minMax(low, high, 3, 2);
  EXPECT_EQ(low, kMissingFloat);
  EXPECT_EQ(high, kMissingFloat);
}

TEST_F(ValueListTest, DamagedFilesAreReportedWithTheirName) {
  const std::string file = write(0, {101.0f, 102.0f, 103.0f});
  // Shorter than its header promises: the first absent value fails, earlier ones were read.
  std::filesystem::resize_file(file, 4 * (20 + 2));
  ValueList list;
  EXPECT_THROW(list.loadFile(file, kFirst, kFirst + 3 * 60), FileError);
  EXPECT_EQ(list.count(), 2);

  // Overwrites word n with the bits of value, little-endian, leaving the rest of the file alone.
  const auto patch = [&file](int n, float value) {
    std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(4 * n);
    unsigned char raw[4];
    writeInt32LE(raw, static_cast<int32_t>(std::bit_cast<uint32_t>(value)));
    f.write(reinterpret_cast<const char*>(raw), 4);
  };
  // A damaged value reads as missing rather than as a number.
  patch(21, std::numeric_limits<float>::quiet_NaN());
  list.loadFile(file, kFirst, kFirst + 2 * 60);
  EXPECT_EQ(list.at(0).value, 101.0f);
  EXPECT_EQ(list.at(1).value, kMissingFloat);

  // A header the grid cannot follow is refused, naming the file.
  for (const auto& [field, value] : {std::pair{1, 14.0f}, {4, std::numeric_limits<float>::infinity()}}) {
    write(0, {101.0f});
    patch(field, value);
    try {
      list.loadFile(file, kFirst, kFirst + 60);
      ADD_FAILURE() << "header field " << field << " accepted";
    } catch (const ConvertError& e) {
      EXPECT_NE(std::string(e.what()).find(file), std::string::npos) << e.what();
    }
  }
  // A file that does not exist throws FileError.
  EXPECT_THROW(list.loadFile(dir.file("valueList/none.vll"), kFirst, kFirst + 60), FileError);
}

TEST_F(ValueListTest, WriterRefusesWhatTheReaderCouldNotReadBack) {
  const std::string file = dir.file("valueList/x.vll");
  // The header promises three values, but only two are given.
  EXPECT_THROW(writeValueListFile(file, headerOf(0, kFirst, 3), {1.0f, 2.0f}), ConvertError);
  ValueListHeader offGrid = headerOf(0, kFirst, 2);
  // One minute off the hourly grid.
  offGrid.lastTime += 1;
  EXPECT_THROW(writeValueListFile(file, offGrid, {1.0f, 2.0f}), ConvertError);
  // 2032: the serial no longer survives a float.
  EXPECT_THROW(writeValueListFile(file, headerOf(0, minutesOf(2032, 1, 5), 1), {1.0f}), ConvertError);
  // None of the refused writes leaves a file behind.
  EXPECT_FALSE(std::filesystem::exists(file));
}
