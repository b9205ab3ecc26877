// SPDX-License-Identifier: GPL-3.0-or-later
// The score board's Edge view and candora-data's "edge" object, for the same history, show the
// same figures: every number the view drew is found under its name in the JSON with the same value,
// and its text is that JSON value as the view writes it.

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cctype>
#include <set>
#include <sstream>

#include "GuiApplication.h"
#include "RecordsFixture.h"
#include "PictureStore.h"
#include "EdgeView.h"
#include "DigitNumbers.h"
#include "ScoreJson.h"

using namespace candora;
using namespace candora::testing;

namespace {

std::vector<std::string> splitKey(const std::string& key) {
  std::vector<std::string> parts;
  std::istringstream in(key);
  for (std::string part; std::getline(in, part, '.');) parts.push_back(part);
  return parts;
}

// The value at a figure's path: baselines are named by their strategy, thirds and progress points by
// their place.
QJsonValue valueAt(const QJsonObject& edge, const std::string& key) {
  QJsonValue v = edge;
  for (const std::string& part : splitKey(key)) {
    if (v.isArray()) {
      const QJsonArray array = v.toArray();
      if (!part.empty() && std::isdigit(static_cast<unsigned char>(part[0]))) {
        v = array.at(std::stoi(part));
        continue;
      }
      v = QJsonValue();
      for (const QJsonValue& row : array)
        if (row.toObject()["strategy"].toString().toStdString() == part) v = row;
      continue;
    }
    v = v.toObject()[QString::fromStdString(part)];
  }
  return v;
}

// The view's writing of a JSON figure, chosen by what the figure is.
std::string asTheViewWrites(const std::string& key, const QJsonValue& v) {
  if (key.ends_with("coinFlipProbability")) return formatEdgeChance(v.toDouble());
  if (key.ends_with("rate") || key.ends_with("wilsonLow") || key.ends_with("wilsonHigh"))
    return formatEdgeRate(v.toDouble());
  if (key.ends_with("netTotal")) return formatEdgeMoney(static_cast<float>(v.toDouble()));
  if (key.ends_with("Seconds")) return formatEdgeSeconds(v.toDouble());
  if (key.ends_with("evaluation") || key.ends_with("movingAverage")) return formatEdgeEvaluation(v.toDouble());
  return formatEdgeCount(v.toInteger());
}

class EdgeAgreementTest : public RecordsTest {
protected:
  static void SetUpTestSuite() { ensureGuiApplication(); }

  void SetUp() override {
    RecordsTest::SetUp();
    images = std::make_unique<PictureStore>(CANDORA_IMAGE_DIR "/ja");
    numbering = std::make_unique<DigitNumbers>(std::string(CANDORA_IMAGE_DIR) + "/numbering.png");
  }

  std::unique_ptr<PictureStore> images;
  std::unique_ptr<DigitNumbers> numbering;
};

TEST_F(EdgeAgreementTest, EveryFigureTheViewDrawsIsTheJsonFigure) {
  ScoreHistory h(*table);
  // Fourteen complete tests of mixed answers, times and pairs, and an unfinished one.
  for (int i = 0; i < 14; ++i) {
    std::vector<Answer> answers;
    for (int k = 0; k < kSessionCount; ++k) {
      const Position position = (k + i) % 6 == 5 ? kStay : (k * 3 + i) % 5 < 2 ? kShort : kLong;
      answers.push_back({position, (k * 7 + i * 3) % 11 * 40 - 190});
    }
    auto test = makeTest(answers, i % 3 == 0 ? Pair::EURJPY : Pair::USDJPY);
    for (int k = 1; k <= kSessionCount; ++k) test->session(k).answerMillis = 700 + (k * 1543 + i * 977) % 9000;
    h.addTestResult(std::move(test));
  }
  h.addTestResult(makeTest(std::vector<Answer>(7, {kLong, 9000})));
  // Rising charts for odd sessions, falling for even ones, and no bars for session 20.
  const QuestionClosesReader reader = [](const SessionRecord& s) -> std::optional<QuestionCloses> {
    if (s.sessionNo == 20) return std::nullopt;
    return s.sessionNo % 2 == 1 ? QuestionCloses{100, 200} : QuestionCloses{200, 100};
  };

  QJsonParseError error{};
  const QJsonDocument doc = QJsonDocument::fromJson(
      QByteArray::fromStdString(scoreHistoryToJson(h, {.indent = 0, .includeTests = false, .readCloses = reader})),
      &error);
  ASSERT_EQ(error.error, QJsonParseError::NoError);
  const QJsonObject edge = doc.object()["edge"].toObject();

  Bitmap32 canvas;
  const EdgeDrawing drawn = drawEdge(canvas, h, ScoreSheets{*images, *numbering}, reader);

  std::set<std::string> keys;
  for (const EdgeFigure& f : drawn.figures) {
    SCOPED_TRACE(f.key);
    keys.insert(f.key);
    const QJsonValue v = valueAt(edge, f.key);
    ASSERT_TRUE(v.isDouble()) << "no such figure in the JSON";
    // Singles (money, evaluations) are compared as singles, the rest to the last bit.
    if (f.key.ends_with("netTotal") || f.key.ends_with("evaluation"))
      EXPECT_EQ(static_cast<float>(v.toDouble()), static_cast<float>(f.value));
    else EXPECT_EQ(v.toDouble(), f.value);
    EXPECT_EQ(f.text, asTheViewWrites(f.key, v));
  }
  for (const EdgeBar& b : drawn.bars) EXPECT_EQ(valueAt(edge, b.key).toDouble(), b.value) << b.key;
  EXPECT_EQ(drawn.verdictHeading + ": " + drawn.verdictDetail, edge["verdictText"].toString().toStdString());

  // Every figure that tells luck from skill is on the view, not only in the JSON.
  std::vector<std::string> required = {"testCount",
                                       "questionCount",
                                       "calls.rate",
                                       "calls.wilsonLow",
                                       "calls.wilsonHigh",
                                       "calls.coinFlipProbability",
                                       "calls.winCount",
                                       "calls.lossCount",
                                       "baselines.momentum.skippedCount",
                                       "progress.13.evaluation",
                                       "progress.13.movingAverage"};
  for (const char* strategy : {"you", "alwaysLong", "alwaysShort", "momentum", "contrarian"}) {
    required.push_back(std::string("baselines.") + strategy + ".calls.rate");
    required.push_back(std::string("baselines.") + strategy + ".netTotal");
  }
  for (const char* third : {"0", "1", "2"}) {
    for (const char* figure : {".calls.rate", ".calls.callCount", ".fastestSeconds", ".slowestSeconds"})
      required.push_back(std::string("speedThirds.") + third + figure);
  }
  for (const std::string& key : required) EXPECT_TRUE(keys.count(key)) << key << " not drawn";
  EXPECT_EQ(valueAt(edge, "baselines.momentum.skippedCount").toInt(), 14);
}

}  // namespace
