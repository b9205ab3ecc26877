// SPDX-License-Identifier: GPL-3.0-or-later
// The history's statistics as JSON, read back with an independent parser.

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "RecordsFixture.h"
#include "EdgeStatistics.h"
#include "EdgeTexts.h"
#include "ScoreJson.h"
#include "ScoreHistory.h"

using namespace candora;
using namespace candora::testing;

namespace {

// Fixture on top of RecordsTest that reads the writer's output back with Qt's own JSON parser, so
// each value is checked after a real text round trip.
class JsonTest : public RecordsTest {
protected:
  // Parse failure and a non-object top level are non-fatal expectations, and doc.object() is still
  // returned; if it is empty, later lookups fail with their own messages instead of stopping the
  // test.
  QJsonObject parse(const std::string& text) {
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(text), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    EXPECT_TRUE(doc.isObject());
    return doc.object();
  }

  // Checks for a JSON number, then narrows the double to float. Callers compare with EXPECT_EQ, so
  // this holds only if the writer printed enough digits for the double to round back to the same
  // float.
  static float single(const QJsonValue& v) {
    EXPECT_TRUE(v.isDouble());
    return static_cast<float>(v.toDouble());
  }

  // Every figure of a call rate, the reals to the last bit; null where there is no call.
  static void expectCallRate(const QJsonObject& json, const CallRate& calls, const std::string& where) {
    // Counts are read as ints, and callCount() is checked as well, so the writer's derived total
    // must agree with the model's.
    EXPECT_EQ(json["winCount"].toInt(), calls.winCount) << where;
    EXPECT_EQ(json["lossCount"].toInt(), calls.lossCount) << where;
    EXPECT_EQ(json["evenCount"].toInt(), calls.evenCount) << where;
    EXPECT_EQ(json["stayCount"].toInt(), calls.stayCount) << where;
    EXPECT_EQ(json["callCount"].toInt(), calls.callCount()) << where;
    const std::pair<const char*, double> figures[] = {{"rate", calls.rate()},
                                                      {"wilsonLow", calls.wilsonLow()},
                                                      {"wilsonHigh", calls.wilsonHigh()},
                                                      {"coinFlipProbability", calls.coinFlipProbability()}};
    for (const auto& [name, figure] : figures) {
      // hasRate() picks the case. With a rate, each figure must match exactly; without one, each
      // must be JSON null, not a number.
      if (calls.hasRate()) EXPECT_EQ(json[name].toDouble(-1.0), figure) << where << " " << name;
      else EXPECT_TRUE(json[name].isNull()) << where << " " << name;
    }
  }
};

// Builds one complete test of twenty answers and one unfinished test of seven, then checks that
// every summary figure, table cell and per-test record appears under its expected name.
TEST_F(JsonTest, HistoryStatisticsTablesAndTestsUnderTheirNames) {
  ScoreHistory h(*table);
  std::vector<Answer> answers;
  // Inserts each answer five times, giving in order five longs of 1000, five shorts of 500, five
  // longs of 200 and five stays of 300, so index 5 is the first short.
  for (const Answer a : {Answer{kLong, 1000}, Answer{kShort, 500}, Answer{kLong, 200}, Answer{kStay, 300}})
    answers.insert(answers.end(), 5, a);
  h.addTestResult(makeTest(answers));
  // Seven answers make this test unfinished, so the history figures leave it out: testCount is 1
  // and answeredCount is 20.
  h.addTestResult(makeTest(std::vector<Answer>(7, {kLong, 9000})));

  const QJsonObject json = parse(scoreHistoryToJson(h));
  EXPECT_EQ(json["testCount"].toInt(), 1);
  EXPECT_EQ(json["answeredCount"].toInt(), 20);
  // Every real reads back as exactly the single-precision value it came from.
  const std::pair<const char*, float> reals[] = {{"grossTotal", h.gross.total},
                                                 {"netTotal", h.net.total},
                                                 {"grossWinSum", h.gross.winSum},
                                                 {"grossLossSum", h.gross.lossSum},
                                                 {"netWinSum", h.net.winSum},
                                                 {"netLossSum", h.net.lossSum},
                                                 {"grossWinRate", h.gross.winRate},
                                                 {"netWinRate", h.net.winRate},
                                                 {"grossAverageWin", h.gross.averageWin},
                                                 {"grossAverageLoss", h.gross.averageLoss},
                                                 {"netAverageWin", h.net.averageWin},
                                                 {"netAverageLoss", h.net.averageLoss},
                                                 {"grossProfitFactor", h.gross.profitFactor},
                                                 {"netProfitFactor", h.net.profitFactor},
                                                 {"grossPayoffRatio", h.gross.payoffRatio},
                                                 {"netPayoffRatio", h.net.payoffRatio},
                                                 {"evaluation", h.evaluation}};
  // Each real must come back equal to its float field through single(), so a shortened decimal
  // fails here.
  for (const auto& [name, value] : reals) EXPECT_EQ(single(json[name]), value) << name;
  for (const auto& [name, value] : {std::pair{"grossWinCount", h.gross.winCount},
                                    {"grossLossCount", h.gross.lossCount},
                                    {"grossEvenCount", h.gross.evenCount},
                                    {"netWinCount", h.net.winCount},
                                    {"netLossCount", h.net.lossCount},
                                    {"netEvenCount", h.net.evenCount}})
    EXPECT_EQ(json[name].toInt(), value) << name;
  // The history's barsAfterEvaluation is a fixed four-element array, and element 2 here reads back
  // as 1.0.
  ASSERT_EQ(json["barsAfterEvaluation"].toArray().size(), 4);
  EXPECT_EQ(single(json["barsAfterEvaluation"].toArray()[2]), 1.0f);

  // There is one row per pair (16) and six time-scale cells per row. The fixture's test is USDJPY
  // and lands in cell 3.
  const QJsonArray rows = json["pairRows"].toArray();
  ASSERT_EQ(rows.size(), 16);
  for (const QJsonValue& row : rows) EXPECT_EQ(row.toObject()["timeScaleCells"].toArray().size(), 6);
  const QJsonObject cell = rows[ordinal(Pair::USDJPY)].toObject()["timeScaleCells"].toArray()[3].toObject();
  EXPECT_EQ(cell["testCount"].toInt(), 1);
  EXPECT_EQ(single(cell["maxGrossTotal"]), h.pairRows[ordinal(Pair::USDJPY)].timeScaleCells[3].maxGrossTotal);
  // averageEvaluation is computed by the model, and the JSON must carry that computed value, not a
  // stored one.
  EXPECT_EQ(single(cell["averageEvaluation"]), h.pairRows[ordinal(Pair::USDJPY)].timeScaleCells[3].averageEvaluation());
  // The same test must also be counted in the pair row's total and in the all-pairs row's cell 3.
  EXPECT_EQ(rows[ordinal(Pair::USDJPY)].toObject()["total"].toObject()["testCount"].toInt(), 1);
  EXPECT_EQ(json["allPairsRow"].toObject()["timeScaleCells"].toArray()[3].toObject()["testCount"].toInt(), 1);

  // The tests array holds both tests, unfinished included, in the order they were added.
  const QJsonArray tests = json["tests"].toArray();
  ASSERT_EQ(tests.size(), 2);
  const QJsonObject first = tests[0].toObject();
  EXPECT_EQ(first["testDateTime"].toString(), "2024-05-01T09:08:07");
  EXPECT_EQ(first["pair"].toInt(), ordinal(Pair::USDJPY));
  EXPECT_EQ(first["timeStep"].toInt(), 5);
  EXPECT_TRUE(first["isComplete"].toBool());
  EXPECT_EQ(single(first["evaluation"]), h.results().at(0).evaluation);
  EXPECT_EQ(first["grossEvenCount"].toInt(), 5);
  EXPECT_TRUE(first["isGrossPlus"].toBool());
  EXPECT_EQ(first["barsAfterEvaluation"].toArray()[3].toDouble(), 0.0);
  const QJsonArray sessions = first["sessions"].toArray();
  ASSERT_EQ(sessions.size(), 20);
  // Sessions are stored by index, but sessionNo counts from 1. The sixth is a short entered at
  // 99500 and exited at 100000, so the 500 rise is a gross loss of 0.5, and the net figure is
  // 0.008 lower.
  const QJsonObject sixth = sessions[5].toObject();
  EXPECT_EQ(sixth["sessionNo"].toInt(), 6);
  EXPECT_EQ(sixth["position"].toInt(), ordinal(kShort));
  EXPECT_EQ(sixth["entryRate"].toInt(), 99500);
  EXPECT_EQ(sixth["exitRate"].toInt(), 100000);
  EXPECT_EQ(sixth["exitTime"].toInt(), day125 + 720);
  EXPECT_EQ(sixth["answerMillis"].toInt(), 6000);
  EXPECT_EQ(single(sixth["grossProfit"]), -0.5f);
  EXPECT_EQ(single(sixth["netProfit"]), -0.508f);

  // The unfinished test carries its own statistics though the history leaves it out.
  const QJsonObject second = tests[1].toObject();
  // The unfinished test reports its own figures: seven answered, and a gross total of 63, which is
  // 9 for each of the seven answers.
  EXPECT_FALSE(second["isComplete"].toBool());
  EXPECT_EQ(second["answeredCount"].toInt(), 7);
  EXPECT_EQ(single(second["grossTotal"]), 63.0f);
}

// Covers the figures of an empty history, the one-line form with indent 0, and leaving out the
// tests.
TEST_F(JsonTest, EmptyHistoryAndCompactForm) {
  ScoreHistory h(*table);
  // With indent 0 the whole document is on one line, so the text holds a single newline in all.
  const std::string text = scoreHistoryToJson(h, {.indent = 0, .includeTests = true});
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1);
  const QJsonObject json = parse(text);
  EXPECT_EQ(json["testCount"].toInt(), 0);
  // With nothing to divide, the payoff ratio is the kUndividedFactor constant rather than null.
  EXPECT_EQ(single(json["grossPayoffRatio"]), kUndividedFactor);
  EXPECT_TRUE(json["tests"].toArray().isEmpty());
  EXPECT_EQ(json["allPairsRow"].toObject()["total"].toObject()["testCount"].toInt(), 0);

  // includeTests = false removes the "tests" key entirely; it does not write an empty array.
  EXPECT_FALSE(parse(scoreHistoryToJson(h, {.indent = 2, .includeTests = false})).contains("tests"));
}

TEST_F(JsonTest, EdgeFiguresAgreeWithTheStatistics) {
  ScoreHistory h(*table);
  // Twelve complete tests of mixed answers, then an unfinished one.
  for (int i = 0; i < 12; ++i) {
    std::vector<Answer> answers;
    for (int k = 0; k < kSessionCount; ++k) {
      // Every fifth session (k % 5 == 4) is a stay. Otherwise it is a short when (k + i) % 3 == 0,
      // else a long; for i = 0, k = 0..4 gives short, long, long, short, stay.
      const Position position = k % 5 == 4 ? kStay : (k + i) % 3 == 0 ? kShort : kLong;
      // The second value runs from -180 to 220 in steps of 40; k = 0, i = 0 gives -180, and k = 1,
      // i = 0 gives 7 × 40 − 180 = 100.
      answers.push_back({position, (k * 7 + i * 3) % 11 * 40 - 180});
    }
    h.addTestResult(makeTest(answers));
  }
  // This unfinished test must not enter the edge figures: testCount 12 and questionCount 240 = 12
  // × 20.
  h.addTestResult(makeTest(std::vector<Answer>(7, {kLong, 9000})));
  // Rising bars for odd sessions, falling for even ones, none for session 20.
  const QuestionClosesReader reader = [](const SessionRecord& s) -> std::optional<QuestionCloses> {
    if (s.sessionNo == 20) return std::nullopt;
    return s.sessionNo % 2 == 1 ? QuestionCloses{100, 200} : QuestionCloses{200, 100};
  };
  // The expected statistics are computed directly with the same results and reader. The writer
  // gets that reader through readCloses, so both must agree field for field.
  const EdgeStatistics edge = calculateEdgeStatistics(h.results(), *table, reader);
  const QJsonObject json = parse(scoreHistoryToJson(h, {.indent = 2, .includeTests = false, .readCloses = reader}));
  const QJsonObject e = json["edge"].toObject();

  EXPECT_EQ(e["testCount"].toInt(), 12);
  EXPECT_EQ(e["questionCount"].toInt(), 240);
  expectCallRate(e["calls"].toObject(), edge.calls, "calls");
  EXPECT_EQ(e["verdict"].toString().toStdString(), edgeVerdictKey(edge.verdict));
  EXPECT_EQ(e["verdictText"].toString().toStdString(), edgeVerdictText(edge));
  // callsNeeded is optional and appears as an integer or as null.
  if (edge.callsNeeded) EXPECT_EQ(e["callsNeeded"].toInteger(), *edge.callsNeeded);
  else EXPECT_TRUE(e["callsNeeded"].isNull());

  // One baseline row per strategy, in the same order as edge.baselines; each one's key, caption,
  // counts, net total and call rate are compared.
  const QJsonArray baselines = e["baselines"].toArray();
  ASSERT_EQ(baselines.size(), kEdgeStrategyCount);
  for (int i = 0; i < kEdgeStrategyCount; ++i) {
    const QJsonObject row = baselines[i].toObject();
    const BaselineRow& expected = edge.baselines[static_cast<std::size_t>(i)];
    const std::string name = edgeStrategyKey(expected.strategy);
    EXPECT_EQ(row["strategy"].toString().toStdString(), name);
    EXPECT_EQ(row["caption"].toString().toStdString(), edgeStrategyCaption(expected.strategy));
    EXPECT_EQ(row["questionCount"].toInt(), expected.questionCount) << name;
    EXPECT_EQ(row["skippedCount"].toInt(), expected.skippedCount) << name;
    EXPECT_EQ(single(row["netTotal"]), expected.netTotal) << name;
    expectCallRate(row["calls"].toObject(), expected.calls, name);
  }
  // Baseline 3 skips 12 questions, which matches session 20 having no closes in each of the 12
  // complete tests.
  EXPECT_EQ(baselines[3].toObject()["skippedCount"].toInt(), 12);
  // The first baseline's net total equals the history's own net total.
  EXPECT_EQ(single(baselines[0].toObject()["netTotal"]), h.net.total);

  const QJsonArray thirds = e["speedThirds"].toArray();
  ASSERT_EQ(thirds.size(), 3);
  for (int t = 0; t < 3; ++t) {
    const QJsonObject third = thirds[t].toObject();
    const SpeedThird& expected = edge.speedThirds[static_cast<std::size_t>(t)];
    // The bounds of each third are plain doubles compared exactly, not narrowed to float.
    EXPECT_EQ(third["fastestSeconds"].toDouble(), expected.fastestSeconds) << t;
    EXPECT_EQ(third["slowestSeconds"].toDouble(), expected.slowestSeconds) << t;
    expectCallRate(third["calls"].toObject(), expected.calls, "third " + std::to_string(t));
  }

  const QJsonArray progress = e["progress"].toArray();
  // One progress point per complete test, so 12; the unfinished one adds none.
  ASSERT_EQ(progress.size(), 12);
  for (int i = 0; i < 12; ++i) {
    const QJsonObject point = progress[i].toObject();
    const ProgressPoint& expected = edge.progress[static_cast<std::size_t>(i)];
    EXPECT_EQ(point["historyIndex"].toInt(), expected.historyIndex);
    EXPECT_EQ(point["testDateTime"].toString(), "2024-05-01T09:08:07");
    EXPECT_EQ(single(point["evaluation"]), expected.evaluation);
    EXPECT_EQ(point["movingAverage"].toDouble(), expected.movingAverage);
    EXPECT_EQ(point["averagedCount"].toInt(), expected.averagedCount);
  }
}

// An empty history still writes an edge object, with the "noCalls" verdict, null rate and
// callsNeeded, and no progress. includeEdge = false removes the key.
TEST_F(JsonTest, EdgeOfAnEmptyHistoryHasNoRates) {
  ScoreHistory h(*table);
  const QJsonObject e = parse(scoreHistoryToJson(h))["edge"].toObject();
  EXPECT_EQ(e["testCount"].toInt(), 0);
  EXPECT_EQ(e["verdict"].toString(), "noCalls");
  EXPECT_TRUE(e["calls"].toObject()["rate"].isNull());
  EXPECT_TRUE(e["callsNeeded"].isNull());
  EXPECT_TRUE(e["progress"].toArray().isEmpty());
  EXPECT_FALSE(parse(scoreHistoryToJson(h, {.includeEdge = false})).contains("edge"));
}

}  // namespace
