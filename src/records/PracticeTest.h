// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One test of twenty sessions with its statistics, and the list of tests a history holds.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "ConversionTable.h"
#include "DateTime.h"
#include "SessionRecord.h"
#include "Tally.h"
#include "TestKind.h"
#include "Vocabulary.h"

namespace candora {

constexpr int kBarsAfterGroupCount = 4;

// (total + absolute total) / (2 × absolute total) of a run of gross profits, each summed in single
// precision: the share of the traded movement that was won; 0 when nothing moved.
float evaluationOf(float sum, float absSum);

class PracticeTest {
public:
  // Sessions come numbered 1..20 and unanswered; everything else is zero until the creator fills it.
  PracticeTest();

  TimeStep timeStep{};
  Pair pair{};
  DateTime testDateTime = 0.0;
  TestKind kind;

  // Statistics of the answered sessions; written only by calculate.
  Tally gross;
  Tally net;
  // The share of the traded movement that was won.
  float evaluation = 0.0f;

  std::array<SessionRecord, kSessionCount> sessions{};
  // The evaluation of each group of five sessions: 10, 20, 30 and 40 bars after.
  std::array<float, kBarsAfterGroupCount> barsAfterEvaluation{};

  // Session 1..20; throws IndexError outside.
  SessionRecord& session(int sessionNo);
  const SessionRecord& session(int sessionNo) const;

  // The place of the last answered session, 0 when none is; sessions are answered in order.
  int32_t answeredCount() const;
  bool isComplete() const;
  // A test the user gave up: its first unanswered session carries a negative answer time, which no
  // answer ever has, so the mark travels with the score file and older copies read it as unanswered.
  // It stays in the history as unfinished and is never resumed.
  void markAbandoned();
  bool isAbandoned() const;

  // Recomputes every statistic from sessions 1..answeredCount.
  void calculate(const ConversionTable& table);
};

// The tests of a history, oldest first. Each test keeps its place in memory while the list lives,
// so the engine and the views may hold on to one; only a list held mutably hands out mutable tests.
class PracticeTestList {
public:
  class const_iterator {
  public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = PracticeTest;
    using difference_type = std::ptrdiff_t;
    using pointer = const PracticeTest*;
    using reference = const PracticeTest&;

    const_iterator() = default;
    explicit const_iterator(std::vector<std::unique_ptr<PracticeTest>>::const_iterator at) : at_(at) {}
    reference operator*() const { return **at_; }
    pointer operator->() const { return at_->get(); }
    const_iterator& operator++() {
      ++at_;
      return *this;
    }
    const_iterator operator++(int) { return const_iterator(at_++); }
    friend bool operator==(const const_iterator&, const const_iterator&) = default;

  private:
    std::vector<std::unique_ptr<PracticeTest>>::const_iterator at_;
  };

  int count() const { return static_cast<int>(items_.size()); }
  bool isEmpty() const { return items_.empty(); }
  // 0-based; throws IndexError outside the list.
  const PracticeTest& at(int index) const;
  PracticeTest& at(int index);
  // Takes ownership and returns the test now in the list.
  PracticeTest& add(std::unique_ptr<PracticeTest> test);
  // Frees every test and empties the list.
  void clearAll() { items_.clear(); }

  const_iterator begin() const { return const_iterator(items_.begin()); }
  const_iterator end() const { return const_iterator(items_.end()); }

private:
  std::vector<std::unique_ptr<PracticeTest>> items_;
};

}  // namespace candora
