// SPDX-License-Identifier: GPL-3.0-or-later
// One language at a time: a whole test in each language, from START through every score board view
// to the review, the extra-charts dialog and the import dialog, with every text of every window
// read as a user and a screen reader meet them. English shows no Japanese; Japanese shows nothing
// but Japanese beside the first edition's own Latin captions, numbers, pair names and the
// program's name. The language menu keeps the choice and offers to restart in it.

#include <gtest/gtest.h>

#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <algorithm>
#include <fstream>

#include "ImportDialog.h"
#include "PairInfo.h"
#include "ProgramHarness.h"
#include "ReviewNavigator.h"
#include "ReviewTexts.h"
#include "ReviewWindow.h"
#include "ScoreMenuBar.h"
#include "SessionTexts.h"
#include "Settings.h"
#include "ShownTexts.h"
#include "Translations.h"

using namespace candora;
using namespace candora::testing;

namespace {

bool isJapanese(QChar c) {
  const char16_t u = c.unicode();
  return (u >= 0x3040 && u <= 0x30FF) || (u >= 0x4E00 && u <= 0x9FFF) || (u >= 0xFF00 && u <= 0xFFEF);
}

bool hasJapanese(const QString& text) { return std::any_of(text.begin(), text.end(), isJapanese); }

QString fromUtf8(const std::string& text) { return QString::fromStdString(text).trimmed(); }

// What the plain libraries put into the windows, read from them as well as from the widgets: the
// chart's caption and lines (drawn, not widgets), the time scales, the extra charts' names, the
// score menu, the review's lines and the test's figures.
QStringList libraryTexts(ShownProgram& program) {
  QStringList texts;
  auto add = [&texts](const QString& text) {
    if (!text.isEmpty()) texts << text;
  };
  add(program.chart()->windowTitle());
  add(fromUtf8(program.chart()->topText()));
  add(fromUtf8(program.chart()->bottomText()));
  for (const QComboBox* box : {program.main.timeScaleList(), program.hint.chartBox(), program.hint.periodAllBox(),
                               program.hint.periodBarOnlyBox()})
    for (int i = 0; i < box->count(); ++i) add(box->itemText(i));
  for (int i = 0; i < program.hint.listBox()->count(); ++i) add(program.hint.listBox()->item(i)->text());
  for (int i = 0; i < kScoreViewCount; ++i) {
    add(ScoreMenuBar::caption(i));
    add(ScoreMenuBar::note(i));
  }
  for (const Severity s : {Severity::Warning, Severity::Error}) add(fromUtf8(messageText(s, "")));
  const ScoreHistory* history = program.history();
  if (const PracticeTest* test = history ? history->currentTestResult() : nullptr) {
    const ConversionTable& table = history->conversionTable();
    add(fromUtf8(testResultLine(*test)));
    add(fromUtf8(testLine(*test)));
    for (int n = 1; n <= kSessionCount; ++n) {
      const SessionRecord& session = test->session(n);
      add(fromUtf8(sessionCaption(session)));
      add(fromUtf8(questionText(session)));
      add(fromUtf8(toCandleString(session.timeStep)));
      add(fromUtf8(sessionResultLine(session, table)));
      add(fromUtf8(answerText(session.position)));
      add(fromUtf8(verdictText(verdictOf(session, table))));
      add(fromUtf8(figuresLine(session, table)));
    }
  }
  if (const ReviewNavigator* review = program.program.reviewWindow().navigator()) add(fromUtf8(review->title()));
  texts.removeDuplicates();
  return texts;
}

// The Latin words a Japanese window may show.
QRegularExpression latinAllowedInJapanese(const QStringList& more) {
  QStringList words = {
      // The first edition's captions, kept in Japanese as they were.
      "LONG", "SHORT", "STAY", "NEXT", "Pair", "Time Scale", "Score Board", "Session", "Add", "Clear", "Delete", "Web",
      "Test Result", "Total Result", "Rating", "Max Profit", "Bar", "Edge", "SD", "1SD", "2SD", "3SD",
      // Words inside the first edition's Japanese hints of the main window.
      "ON", "OFF", "CSV", "START",
      // The program, and the keys as the keyboard names them.
      "Candora", "Enter", "Space", "Home", "End", "Left", "Right", "PageUp", "PageDown", "Up", "Down", "Escape", "Esc",
      "Ctrl", "N", "L", "S", "M", "R", "I", "E",
      // The language menu names each language in its own words.
      "English",
      // Time zones as the data builder takes them.
      "UTC", "IANA", "Z", "Europe", "Helsinki", "America", "New_York", "London", "Asia", "Tokyo"};
  for (int p = 0; p < kPairCount; ++p) words << QString::fromStdString(toString(fromOrdinal<Pair>(p)));
  words << more;
  std::sort(words.begin(), words.end(), [](const QString& a, const QString& b) { return a.size() > b.size(); });
  QStringList escaped;
  for (const QString& w : words) escaped << QRegularExpression::escape(w);
  return QRegularExpression(QStringLiteral("\\b(") + escaped.join(QLatin1Char('|')) + QStringLiteral(")\\b"));
}

// The texts of the other language: for English any Japanese character, for Japanese any Latin
// letter beyond the words allowed.
QStringList otherLanguage(UiLanguage language, const std::vector<ShownText>& shown, const QStringList& allowed) {
  const QRegularExpression latin = latinAllowedInJapanese(allowed);
  QStringList found;
  for (const auto& [where, text] : shown) {
    QString words = text;
    if (language == UiLanguage::English) {
      // The language menu names Japanese in Japanese, for whoever cannot read the rest.
      if (text == QStringLiteral("日本語") && where.contains(QStringLiteral("languageButton"))) continue;
      if (hasJapanese(words)) found << where + QStringLiteral(": ") + text;
    } else {
      words.remove(latin);
      // A key to press with Alt, written after the word as Japanese menus do: 終了(&X).
      words.remove(QRegularExpression(QStringLiteral("\\(&[A-Z]\\)")));
      if (words.contains(QRegularExpression(QStringLiteral("[A-Za-z]")))) found << where + QStringLiteral(": ") + text;
    }
  }
  found.removeDuplicates();
  return found;
}

// Every window through a whole test, the score board's views, the review, the extra-charts dialog
// and the import dialog, in the language given: the texts the widgets show and the libraries'
// texts drawn into them.
struct Walk {
  std::vector<ShownText> shown;
  QStringList library;
  QStringList allowed;
};

Walk walkEveryWindow(UiLanguage language) {
  Walk walk;
  ProgramFolder folder;
  const Translations speaking(language);
  EXPECT_EQ(speaking.problem(), "");
  MessageRecorder recorder;
  ShownTexts texts;
  ShownProgram program;
  ReviewWindow& review = program.program.reviewWindow();
  auto read = [&] {
    for (QWidget* w :
         std::initializer_list<QWidget*>{&program.main, program.chart(), &program.hint, &program.score, &review})
      if (w->isVisible()) texts.read(w);
    walk.library << libraryTexts(program);
  };
  read();  // START
  pressKey(&program.main, Qt::Key_Return);
  EXPECT_EQ(program.main.page(), MainPage::Question);
  program.hint.onAddClicked();
  program.program.importPriceFile();  // only between tests: it says so
  read();
  for (int n = 1; n <= kSessionCount; ++n) {
    pressKey(&program.main, answerKey(n));
    if (n == 1) read();
    pressKey(&program.main, Qt::Key_Return);
  }
  EXPECT_EQ(program.main.page(), MainPage::Start);
  for (const ScoreView view : kScoreViews) {
    program.score.showView(view);
    read();
  }
  program.program.openReview();
  EXPECT_TRUE(review.isVisible());
  read();
  for (const ReviewCommand command : {ReviewCommand::WrongOnly, ReviewCommand::NextQuestion, ReviewCommand::NextTest}) {
    review.run(command);
    read();
  }
  review.close();

  const QString csv = QDir(QString::fromStdString(folder.path().string())).filePath(QStringLiteral("USDJPY.csv"));
  std::ofstream(csv.toStdString()) << "2020-01-02 00:00,108.0,108.2,107.9,108.1\n";
  ImportDialog dialog(csv, Pair::USDJPY, &program.main);
  dialog.show();
  texts.read(&dialog);
  dialog.close();
  walk.allowed << QStringLiteral("USDJPY.csv");

  for (const Message& m : recorder.messages) {
    texts.add(QStringLiteral("message"), QString::fromStdString(m.text));
    texts.add(QStringLiteral("message title"), QString::fromStdString(m.title));
  }
  EXPECT_FALSE(recorder.messages.empty());  // the import asked for at the wrong time
  walk.library.removeDuplicates();
  walk.shown = texts.texts();
  for (const QString& text : walk.library) walk.shown.push_back({QStringLiteral("library text"), text});
  program.main.close();
  return walk;
}

TEST(LanguagesTest, EnglishWindowsShowNoJapanese) {
  auto app = makeApplication();
  const Walk walk = walkEveryWindow(UiLanguage::English);
  // The walk reached what it is about: the windows' own words, the review and Qt's own buttons.
  QStringList all;
  for (const ShownText& t : walk.shown) all << t.text;
  for (const char* expected : {"START", "Score board views", "Losses only", "Times in", "Cancel", "Automatic"})
    EXPECT_TRUE(all.contains(QString::fromUtf8(expected))) << expected;
  const QStringList found = otherLanguage(UiLanguage::English, walk.shown, walk.allowed);
  EXPECT_TRUE(found.isEmpty()) << found.join(QLatin1Char('\n')).toStdString();
}

TEST(LanguagesTest, JapaneseWindowsShowOnlyJapaneseBesideTheFirstEditionsCaptions) {
  auto app = makeApplication();
  const Walk walk = walkEveryWindow(UiLanguage::Japanese);
  QStringList all;
  for (const ShownText& t : walk.shown) all << t.text;
  // The first edition's words as they stood, the new ones in Japanese, and Qt's own in Japanese.
  for (const char* expected : {"はじめる  ▶", "チャートの追加と削除", "Score Board", "スコアボードの表示", "敗のみ",
                               "時刻の基準", "キャンセル", "自動", "English"})
    EXPECT_TRUE(all.contains(QString::fromUtf8(expected))) << expected;
  const QStringList found = otherLanguage(UiLanguage::Japanese, walk.shown, walk.allowed);
  EXPECT_TRUE(found.isEmpty()) << found.join(QLatin1Char('\n')).toStdString();
}

// The check itself: a Japanese word in an English window and an English one in a Japanese window
// are found, the allowed captions are not.
TEST(LanguagesTest, TheCheckFindsTheOtherLanguage) {
  const std::vector<ShownText> english = {{"a", "Session 7 · 買い"}, {"b", "Rating 61"}};
  EXPECT_EQ(otherLanguage(UiLanguage::English, english, {}), QStringList{"a: Session 7 · 買い"});
  const std::vector<ShownText> japanese = {
      {"a", "Session 7"}, {"b", "効果音の ON / OFF"}, {"c", "USDJPY 1時間足"}, {"d", "Review"}, {"e", "勝率 (Home)"}};
  EXPECT_EQ(otherLanguage(UiLanguage::Japanese, japanese, {}), QStringList{"d: Review"});
}

// Answers the message box the language menu opens with its button of the given text, and keeps
// what the box said.
class BoxAnswer {
public:
  explicit BoxAnswer(QString button) : button_(std::move(button)) {
    QObject::connect(&poll_, &QTimer::timeout, [this] {
      for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
          said = box->text();
          // A box not expected is closed all the same, so that the test goes on to say so.
          QAbstractButton* answer = box->buttons().value(0);
          for (QAbstractButton* b : box->buttons())
            if (b->text() == button_) answer = b;
          if (answer) answer->click();
        }
    });
    poll_.start(10);
  }
  QString said;

private:
  QString button_;
  QTimer poll_;
};

void choose(ShownProgram& program, LanguageSetting setting) {
  for (QAction* a : program.main.languageButton()->menu()->actions())
    if (a->data().toInt() == static_cast<int>(setting)) a->trigger();
}

TEST(LanguagesTest, TheLanguageMenuKeepsTheChoiceAndRestartsOnlyWhenAskedTo) {
  auto app = makeApplication();
  ProgramFolder folder;
  MessageRecorder recorder;
  const UiLanguage system = chooseUiLanguage(LanguageSetting::Auto, systemUiLanguages());
  const UiLanguage other = system == UiLanguage::English ? UiLanguage::Japanese : UiLanguage::English;
  auto settingOf = [](UiLanguage language) {
    return language == UiLanguage::English ? LanguageSetting::English : LanguageSetting::Japanese;
  };
  {
    const Translations speaking(system);
    ShownProgram program;
    ASSERT_TRUE(program.main.languageButton()->isEnabled());
    EXPECT_EQ(program.main.languageSetting(), LanguageSetting::Auto);
    // The language spoken, named: kept without a word.
    {
      const BoxAnswer none(QString{});
      choose(program, settingOf(system));
      EXPECT_TRUE(none.said.isEmpty()) << none.said.toStdString();
    }
    EXPECT_EQ(program.main.languageSetting(), settingOf(system));
    // The other one: it takes effect at the next start, and "Later" keeps the program running.
    const BoxAnswer later(QCoreApplication::translate("Program", "Later"));
    choose(program, settingOf(other));
    EXPECT_EQ(later.said, QCoreApplication::translate("Program",
                                                      "The new language takes effect when Candora starts again.\n\n"
                                                      "Restart Candora now? A test in progress is kept and goes on "
                                                      "after the restart."));
    EXPECT_EQ(program.main.languageSetting(), settingOf(other));
    EXPECT_TRUE(program.main.isVisible());
    program.main.close();
    EXPECT_FALSE(program.program.restartRequested());
  }
  EXPECT_EQ(readLanguageSetting(folder.user("config.txt")), settingOf(other));
  {
    // Started again in the other language; back to the system's, and "Restart now" closes the
    // program once the settings are written and asks its entry to start it again.
    const Translations speaking(other);
    ShownProgram program;
    EXPECT_EQ(program.main.languageSetting(), settingOf(other));
    const BoxAnswer now(QCoreApplication::translate("Program", "Restart now"));
    choose(program, LanguageSetting::Auto);
    EXPECT_FALSE(now.said.isEmpty());
    EXPECT_FALSE(program.main.isVisible());
    EXPECT_TRUE(program.program.restartRequested());
  }
  EXPECT_EQ(readLanguageSetting(folder.user("config.txt")), LanguageSetting::Auto);
  EXPECT_TRUE(recorder.messages.empty());
}

}  // namespace
