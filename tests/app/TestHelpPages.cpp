// SPDX-License-Identifier: GPL-3.0-or-later
// The help pages hold to what the program does: every link leads somewhere, both languages have the
// same sections, and every key, folder, file, setting, command, view and time zone the pages state
// is checked against the code that defines it, in both directions where the program has a list.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QKeySequence>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QTest>
#include <QTextBrowser>
#include <QUrl>
#include <cstdlib>
#include <map>
#include <optional>

#include "HelpPageReader.h"
#include "ImportDialog.h"
#include "KeyCommands.h"
#include "KeyFilter.h"
#include "Language.h"
#include "MainWindow.h"
#include "ProgramHarness.h"
#include "ReviewWindow.h"
#include "ScoreMenu.h"
#include "Settings.h"
#include "UserFiles.h"

using namespace candora;
using namespace candora::testing;

namespace {

// Checks the help pages against the running program's own tables and widgets. A few tests read the
// pages directly: they check links, anchors and pictures, and compare the two languages. The
// parameterized tests run once per language on a page the fixture reads at construction. Each one
// collects the elements marked with a given class and checks their text against a program function
// or widget. keyOf and keyRows turn the written keys into Qt key combinations for those checks.
// Where a program function can be asked key by key, candidateKeys drives a reverse pass, so a
// binding the page leaves out also fails.
const QString kHelpDir = QStringLiteral(CANDORA_HELP_DIR);

// For "ja" this gives the help folder plus "/ja/index.html".
QString pagePath(const QString& language) { return kHelpDir + QStringLiteral("/%1/index.html").arg(language); }

// The order here is also the order of the test instances, which are named after these codes.
const QStringList kLanguages = {QStringLiteral("ja"), QStringLiteral("en")};

// A key as the pages write it: "Ctrl+S", "Alt+←", "PageDown", "Space", "L".
std::optional<QKeyCombination> keyOf(const QString& text) {
  // The arrows and the key names the pages spell out are mapped directly. Any other key text goes
  // to QKeySequence's portable parsing below.
  static const std::map<QString, Qt::Key> aliases = {{QStringLiteral("→"), Qt::Key_Right},
                                                     {QStringLiteral("←"), Qt::Key_Left},
                                                     {QStringLiteral("↑"), Qt::Key_Up},
                                                     {QStringLiteral("↓"), Qt::Key_Down},
                                                     {QStringLiteral("Enter"), Qt::Key_Return},
                                                     {QStringLiteral("Esc"), Qt::Key_Escape},
                                                     {QStringLiteral("PageDown"), Qt::Key_PageDown},
                                                     {QStringLiteral("PageUp"), Qt::Key_PageUp},
                                                     {QStringLiteral("Space"), Qt::Key_Space}};
  // The last part is the key and every earlier part must be a modifier: "Ctrl+S" gives modifiers
  // Ctrl and key "S". A lone "+" splits into two empty parts, and the empty modifier word is
  // rejected.
  QStringList parts = text.split('+');
  const QString last = parts.takeLast();
  Qt::KeyboardModifiers modifiers;
  for (const QString& m : parts) {
    // An unknown modifier word yields no key, so keyRows reports the row instead of reading it
    // with fewer modifiers.
    if (m == QLatin1String("Ctrl")) modifiers |= Qt::ControlModifier;
    else if (m == QLatin1String("Alt")) modifiers |= Qt::AltModifier;
    else if (m == QLatin1String("Shift")) modifiers |= Qt::ShiftModifier;
    else return std::nullopt;
  }
  // For example "Alt+←" becomes Alt with Qt::Key_Left.
  if (const auto alias = aliases.find(last); alias != aliases.end()) return QKeyCombination(modifiers, alias->second);
  const QKeySequence sequence = QKeySequence::fromString(last, QKeySequence::PortableText);
  // The remaining text must parse to exactly one key carrying no modifiers of its own. An empty
  // text, or one that parses to several keys, is rejected.
  if (sequence.count() != 1 || sequence[0].keyboardModifiers() != Qt::NoModifier) return std::nullopt;
  return QKeyCombination(modifiers, sequence[0].key());
}

// The keys worth asking the program about: every letter, digit, function and moving key.
std::vector<Qt::Key> candidateKeys() {
  std::vector<Qt::Key> keys;
  // Letters, digits and F1 to F12 are each contiguous in Qt::Key, so plain ranges enumerate them.
  // Modifiers are added by the callers that need them.
  for (int k = Qt::Key_A; k <= Qt::Key_Z; ++k) keys.push_back(Qt::Key(k));
  for (int k = Qt::Key_0; k <= Qt::Key_9; ++k) keys.push_back(Qt::Key(k));
  for (int k = Qt::Key_F1; k <= Qt::Key_F12; ++k) keys.push_back(Qt::Key(k));
  for (Qt::Key k :
       {Qt::Key_Space, Qt::Key_Return, Qt::Key_Escape, Qt::Key_Tab, Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Left,
        Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_Home, Qt::Key_End, Qt::Key_PageUp, Qt::Key_PageDown})
    keys.push_back(k);
  return keys;
}

// One marked table row, kept with its element so tests can read further classes, and with its
// source line for failure messages.
struct KeyRow {
  MarkedElement element;
  QStringList pages;
  QString command;
  std::vector<QKeyCombination> keys;
  qint64 line;
};

// The rows of a key table: their command, pages and keys; a key the test cannot read fails it.
std::vector<KeyRow> keyRows(const HelpPage& page, const QString& rowClass) {
  std::vector<KeyRow> rows;
  for (const MarkedElement& e : page.withClass(rowClass)) {
    // The pages come from the "page-" classes. The command is the first "cmd-" class, or an empty
    // string when the row has none, so a missing command fails later lookups rather than crashing
    // here.
    KeyRow row{e, e.classesAfter(QStringLiteral("page-")), e.classesAfter(QStringLiteral("cmd-")).value(0), {}, e.line};
    for (const QString& text : e.keys) {
      const auto key = keyOf(text);
      // An unreadable key fails the test but the row is still kept, so every bad key in the table
      // is reported in one run. A row left with no readable key fails just below.
      EXPECT_TRUE(key.has_value()) << page.file.toStdString() << ":" << e.line << ": key " << text.toStdString();
      if (key) row.keys.push_back(*key);
    }
    EXPECT_FALSE(row.keys.empty()) << page.file.toStdString() << ":" << e.line;
    rows.push_back(row);
  }
  return rows;
}

// Names used after "page-" in a row's classes. A name missing here stops the drill-key test.
const std::map<QString, MainPage> kPages = {{QStringLiteral("start"), MainPage::Start},
                                            {QStringLiteral("question"), MainPage::Question},
                                            {QStringLiteral("answer"), MainPage::Answer}};

// Names used after "cmd-" in the drill key table, mapped to the command keyCommandFor must return.
const std::map<QString, KeyCommand> kDrillCommands = {
    {QStringLiteral("start"), KeyCommand::Start},    {QStringLiteral("long"), KeyCommand::Long},
    {QStringLiteral("short"), KeyCommand::Short},    {QStringLiteral("stay"), KeyCommand::Stay},
    {QStringLiteral("next"), KeyCommand::Next},      {QStringLiteral("review"), KeyCommand::Review},
    {QStringLiteral("abandon"), KeyCommand::Abandon}};

// The same for the review window's table, checked against reviewCommandFor.
const std::map<QString, ReviewCommand> kReviewCommands = {
    {QStringLiteral("next-question"), ReviewCommand::NextQuestion},
    {QStringLiteral("previous-question"), ReviewCommand::PreviousQuestion},
    {QStringLiteral("first-question"), ReviewCommand::FirstQuestion},
    {QStringLiteral("last-question"), ReviewCommand::LastQuestion},
    {QStringLiteral("next-test"), ReviewCommand::NextTest},
    {QStringLiteral("previous-test"), ReviewCommand::PreviousTest},
    {QStringLiteral("wrong-only"), ReviewCommand::WrongOnly},
    {QStringLiteral("save-picture"), ReviewCommand::SavePicture},
    {QStringLiteral("close"), ReviewCommand::Close}};

// Fixture for the per-language tests. The parameter is a language code, and where() formats
// "file:line" for failure messages.
class HelpPagesTest : public ::testing::TestWithParam<QString> {
protected:
  HelpPage page = readHelpPage(pagePath(GetParam()));
  std::string where(qint64 line) const { return page.file.toStdString() + ":" + std::to_string(line); }
};

}  // namespace

TEST(HelpPagesLinksTest, EveryPageIsWellFormedAndEveryLinkLeadsToAFileAndAnAnchorThatExist) {
  for (const QString& file :
       {kHelpDir + QStringLiteral("/index.html"), pagePath(QStringLiteral("ja")), pagePath(QStringLiteral("en"))}) {
    const HelpPage page = readHelpPage(file);
    ASSERT_TRUE(page.error.isEmpty()) << page.error.toStdString();
    // More than one link is required, so a page that failed to list its links cannot pass by
    // having none.
    EXPECT_GT(page.links.size(), 1u) << file.toStdString();
    for (const HelpLink& link : page.links) {
      const std::string at = file.toStdString() + ":" + std::to_string(link.line) + ": " + link.href.toStdString();
      const QUrl url(link.href);
      ASSERT_TRUE(url.isValid()) << at;
      // A link with a scheme leaves the help and may only be https or mailto. It is not followed.
      if (!url.scheme().isEmpty()) {
        EXPECT_TRUE(url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("mailto")) << at;
        continue;
      }
      // A link without a scheme is resolved against the page's own location. For example
      // "../en/index.html#keys" from the ja page names the en page, which must exist and is then
      // re-read to find the anchor "keys".
      const QUrl target = QUrl::fromLocalFile(file).resolved(url);
      ASSERT_TRUE(QFileInfo::exists(target.toLocalFile())) << at;
      if (url.hasFragment()) {
        EXPECT_TRUE(readHelpPage(target.toLocalFile()).anchors.count(url.fragment())) << at << ": no such anchor";
      }
    }
  }
}

// The help window reads the pictures from beside the page, so each must be a relative path to a
// picture that loads, both in the sources and in the copy of the help beside the program.
TEST(HelpPagesLinksTest, EveryPictureIsAFileBesideTheHelpThatLoads) {
  for (const QString& language : kLanguages) {
    const HelpPage page = readHelpPage(pagePath(language));
    ASSERT_TRUE(page.error.isEmpty()) << page.error.toStdString();
    // The copy of the help placed beside the built program. Each picture must load from there too,
    // so a picture left out of that copy fails.
    const QString built = QStringLiteral(CANDORA_BIN_DIR "/help/%1/index.html").arg(language);
    for (const HelpLink& image : page.images) {
      const std::string at =
          page.file.toStdString() + ":" + std::to_string(image.line) + ": " + image.href.toStdString();
      const QUrl url(image.href);
      // An absolute or empty path would not resolve beside the page, so only non-empty relative
      // paths pass.
      ASSERT_TRUE(url.isValid() && url.isRelative() && !url.path().isEmpty()) << at;
      for (const QString& from : {page.file, built}) {
        const QString file = QUrl::fromLocalFile(from).resolved(url).toLocalFile();
        EXPECT_FALSE(QImage(file).isNull()) << at << ": no picture at " << file.toStdString();
      }
    }
  }
}

TEST(HelpPagesLinksTest, BothLanguagesHaveTheSameSectionsAndFacts) {
  const HelpPage ja = readHelpPage(pagePath(QStringLiteral("ja")));
  const HelpPage en = readHelpPage(pagePath(QStringLiteral("en")));
  // Equal anchor sets mean both languages have the same sections under the same ids.
  EXPECT_EQ(ja.anchors, en.anchors);
  // The marks of the facts and the keys in them; the classes that only style the text may differ.
  const QStringList styles = {QStringLiteral("lead"), QStringLiteral("toc"), QStringLiteral("note"),
                              QStringLiteral("good"), QStringLiteral("bad")};
  // Each fact becomes "classes keys". For example, classes "key cmd-long" with keys L and ↑ give
  // "key cmd-long L,↑". A multiset keeps repeats, so one language listing a fact twice also fails.
  // Only the first class is compared with the style names.
  auto classesOf = [&styles](const HelpPage& page) {
    std::multiset<QString> classes;
    for (const MarkedElement& e : page.marked)
      if (!styles.contains(e.classes.value(0)))
        classes.insert(e.classes.join(' ') + QStringLiteral(" ") + e.keys.join(','));
    return classes;
  };
  EXPECT_EQ(classesOf(ja), classesOf(en));
}

TEST_P(HelpPagesTest, TheDrillKeysAreThoseOfTheProgramOnEachPage) {
  // Each entry is a main page, a key and a command the page states. The reverse pass below looks
  // up exactly this triple.
  std::set<std::tuple<MainPage, int, KeyCommand>> stated;
  for (const KeyRow& row : keyRows(page, QStringLiteral("key"))) {
    ASSERT_TRUE(kDrillCommands.count(row.command)) << where(row.line);
    for (const QString& name : row.pages) {
      ASSERT_TRUE(kPages.count(name)) << where(row.line);
      for (const QKeyCombination key : row.keys) {
        // Drill keys are stated without modifiers, and keyCommandFor is asked with the bare key.
        EXPECT_EQ(key.keyboardModifiers(), Qt::NoModifier) << where(row.line);
        EXPECT_EQ(keyCommandFor(kPages.at(name), key.key()), kDrillCommands.at(row.command))
            << where(row.line) << ": " << QKeySequence(key).toString().toStdString();
        stated.insert({kPages.at(name), key.key(), kDrillCommands.at(row.command)});
      }
    }
  }
  // Reverse pass: every candidate key that the program binds on any of the three pages must appear
  // on the help page with that same page and command.
  for (const auto& [name, mainPage] : kPages)
    for (const Qt::Key key : candidateKeys())
      if (const KeyCommand command = keyCommandFor(mainPage, key); command != KeyCommand::None) {
        EXPECT_TRUE(stated.count({mainPage, key, command}))
            << page.file.toStdString() << " does not say what " << QKeySequence(key).toString().toStdString()
            << " does on the " << name.toStdString() << " page";
      }
}

TEST_P(HelpPagesTest, TheReviewKeysAreThoseOfTheReviewWindow) {
  std::set<std::pair<int, int>> stated;
  for (const KeyRow& row : keyRows(page, QStringLiteral("review-key"))) {
    ASSERT_TRUE(kReviewCommands.count(row.command)) << where(row.line);
    for (const QKeyCombination key : row.keys) {
      EXPECT_EQ(reviewCommandFor(key.key(), key.keyboardModifiers()), kReviewCommands.at(row.command))
          << where(row.line) << ": " << QKeySequence(key).toString().toStdString();
      // Only the key and modifiers are recorded, since the forward check above already compared
      // the command.
      stated.insert({key.key(), int(key.keyboardModifiers())});
    }
  }
  // The reverse pass asks only about bare keys and Ctrl combinations. A review binding with
  // another modifier is checked only if the page lists it.
  for (const Qt::KeyboardModifiers modifiers : {Qt::KeyboardModifiers(), Qt::KeyboardModifiers(Qt::ControlModifier)})
    for (const Qt::Key key : candidateKeys())
      if (reviewCommandFor(key, modifiers) != ReviewCommand::None) {
        EXPECT_TRUE(stated.count({key, int(modifiers)}))
            << page.file.toStdString() << " does not list the review's key "
            << QKeySequence(QKeyCombination(modifiers, key)).toString().toStdString();
      }
}

TEST_P(HelpPagesTest, TheShortcutsAreThoseOfTheMainWindowsActions) {
  auto app = makeApplication();
  MainWindow window;
  const std::map<QString, MainWindow::Action> actions = {
      {QStringLiteral("import"), MainWindow::Action::Import},
      {QStringLiteral("help"), MainWindow::Action::Help},
      {QStringLiteral("extra-charts"), MainWindow::Action::ExtraCharts}};
  std::set<MainWindow::Action> stated;
  // A shortcut row names its action with an "action-" class and must carry exactly one key,
  // compared as a one-key sequence.
  for (const KeyRow& row : keyRows(page, QStringLiteral("shortcut"))) {
    const QString action = row.element.classesAfter(QStringLiteral("action-")).value(0);
    ASSERT_TRUE(actions.count(action)) << where(row.line);
    ASSERT_EQ(row.keys.size(), 1u) << where(row.line);
    EXPECT_EQ(window.action(actions.at(action))->shortcut(), QKeySequence(row.keys[0])) << where(row.line);
    stated.insert(actions.at(action));
  }
  // Reverse pass over every action value from 0 up to Abandon. An action with a shortcut but no
  // row fails, including any action not in the three-name map above.
  for (int a = 0; a <= int(MainWindow::Action::Abandon); ++a)
    if (const QKeySequence key = window.action(MainWindow::Action(a))->shortcut(); !key.isEmpty()) {
      EXPECT_TRUE(stated.count(MainWindow::Action(a)))
          << "an action's shortcut the page does not list: " << key.toString().toStdString();
    }
}

// Each key of the help window's table, pressed in the window on the page itself, does what the row says.
TEST_P(HelpPagesTest, TheHelpWindowsKeysDoWhatThePageSays) {
  auto app = makeApplication();
  const QUrl url = QUrl::fromLocalFile(page.file);
  std::set<QString> tried;
  // Each row gets a fresh window, so history, focus and find state from one key cannot affect the
  // next.
  for (const KeyRow& row : keyRows(page, QStringLiteral("help-key"))) {
    ASSERT_EQ(row.keys.size(), 1u) << where(row.line);
    HelpWindow window;
    window.showPage(url);
    // Key clicks are sent to the window, so it must be active before pressing.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTextBrowser* browser = window.browser();
    auto press = [&] { QTest::keyClick(&window, row.keys[0].key(), row.keys[0].keyboardModifiers()); };
    auto go = [&](const char* section) { Q_EMIT browser->anchorClicked(QUrl(QStringLiteral("#") + section)); };
    // Two section clicks make the history "keys" then "files". For forward the browser first steps
    // back to "keys". Pressing back must then land on "keys", and pressing forward on "files".
    if (row.command == QLatin1String("back") || row.command == QLatin1String("forward")) {
      go("keys");
      go("files");
      if (row.command == QLatin1String("forward")) browser->backward();
      press();
      EXPECT_EQ(browser->source().fragment(), QLatin1String(row.command == QLatin1String("back") ? "keys" : "files"))
          << where(row.line);
    } else if (row.command == QLatin1String("find")) {
      press();
      EXPECT_EQ(QApplication::focusWidget(), window.findField()) << where(row.line);
    } else if (row.command == QLatin1String("find-next") || row.command == QLatin1String("find-previous")) {
      // Two searches leave the second match selected. Find-previous must then move to an earlier
      // match and find-next to a later one. For find-next to pass, the page must hold the word at
      // least three times.
      window.findField()->setText(QStringLiteral("Candora"));
      ASSERT_TRUE(window.findText(QStringLiteral("Candora")));
      ASSERT_TRUE(window.findText(QStringLiteral("Candora")));
      const int second = browser->textCursor().selectionStart();
      press();
      const int now = browser->textCursor().selectionStart();
      if (row.command == QLatin1String("find-next")) EXPECT_GT(now, second) << where(row.line);
      else EXPECT_LT(now, second) << where(row.line);
      EXPECT_EQ(browser->textCursor().selectedText(), QStringLiteral("Candora")) << where(row.line);
    } else if (row.command == QLatin1String("close")) {
      press();
      EXPECT_FALSE(window.isVisible()) << where(row.line);
    } else {
      ADD_FAILURE() << where(row.line) << ": a help key the test does not know: " << row.command.toStdString();
    }
    tried.insert(row.command);
  }
  // Six commands: back, forward, find, find-next, find-previous and close. A set counts each once,
  // so a table missing one of them fails even if it has extra rows.
  EXPECT_EQ(tried.size(), 6u);
}

// A list with the focus keeps the keys the page names, and only those; elsewhere they answer.
TEST_P(HelpPagesTest, AFocusedListKeepsTheKeysThePageSaysItKeeps) {
  auto app = makeApplication();
  std::set<int> stated;
  // Only the key is kept; any modifier written with a list key is dropped.
  for (const MarkedElement& e : page.withClass(QStringLiteral("list-key"))) stated.insert(keyOf(e.text)->key());
  EXPECT_FALSE(stated.empty());
  QWidget window;
  auto* list = new QListWidget(&window);
  auto* plain = new QWidget(&window);
  std::vector<int> run;
  // The filter is told the main window is on the question page, and its last callback records each
  // key it runs as a command.
  KeyFilter filter([] { return MainPage::Question; }, [](const QWidget*) { return true; },
                   [&run](int key) { run.push_back(key); });
  // Installed on the application, the filter sees keys sent to both widgets. It is removed before
  // the widgets go away.
  app->installEventFilter(&filter);
  for (const Qt::Key key : candidateKeys()) {
    // Only keys the question page binds are tried, since unbound keys have nothing to keep or run.
    if (keyCommandFor(MainPage::Question, key) == KeyCommand::None) continue;
    run.clear();
    pressKey(list, key);
    // In the list, a key runs nothing exactly when the page lists it as kept. Every other bound
    // key must still run.
    EXPECT_EQ(run.empty(), stated.count(key) == 1) << QKeySequence(key).toString().toStdString();
    run.clear();
    pressKey(plain, key);
    // Outside a list, each bound key must run once.
    EXPECT_EQ(run.size(), 1u) << QKeySequence(key).toString().toStdString();
  }
  app->removeEventFilter(&filter);
}

TEST_P(HelpPagesTest, FoldersFilesAndSettingsAreThoseOfTheProgram) {
  const TempDir homeDir;
  const std::string home = homeDir.path().string();
  // The environment is changed for the whole process, so the three values are saved and restored
  // afterwards.
  const char* saved[] = {std::getenv("HOME"), std::getenv("XDG_DATA_HOME"), std::getenv("XDG_CONFIG_HOME")};
  // Copied into strings because the pointers getenv returns may be invalidated by the setenv calls
  // that follow.
  const std::string kept[] = {saved[0] ? saved[0] : "", saved[1] ? saved[1] : "", saved[2] ? saved[2] : ""};
  setenv("HOME", home.c_str(), 1);
  // With the XDG variables cleared, the "~" paths on the page, expanded against the temporary
  // HOME, are compared with the folders the program reports.
  unsetenv("XDG_DATA_HOME");
  unsetenv("XDG_CONFIG_HOME");
  // Every "~" is replaced and a slash is appended, so "~/x" becomes "<home>/x/", matching the
  // folder strings' form.
  auto expand = [&](const QString& text) {
    return QString(text).replace(QLatin1Char('~'), QString::fromStdString(home)) + '/';
  };
  const QStringList dataFolders = page.textsWithClass(QStringLiteral("data-folder"));
  const QStringList configFolders = page.textsWithClass(QStringLiteral("config-folder"));
  ASSERT_FALSE(dataFolders.isEmpty());
  ASSERT_FALSE(configFolders.isEmpty());
  for (const QString& f : dataFolders) EXPECT_EQ(expand(f).toStdString(), xdgDataFolder());
  for (const QString& f : configFolders) EXPECT_EQ(expand(f).toStdString(), xdgConfigFolder());
  // The files the page names lie in the folders it names.
  setUserFolders(expand(dataFolders[0]).toStdString(), expand(configFolders[0]).toStdString());
  const std::map<QString, std::string> files = {{QStringLiteral("score.txt"), scoreFileName()},
                                                {QStringLiteral("config.txt"), configFileName()}};
  for (const auto& [cls, folder] : {std::pair{QStringLiteral("data-file"), dataFolders[0]},
                                    std::pair{QStringLiteral("config-file"), configFolders[0]}})
    for (const QString& name : page.textsWithClass(cls)) {
      ASSERT_TRUE(files.count(name)) << "a file the test does not know: " << name.toStdString();
      EXPECT_EQ(files.at(name), (expand(folder) + name).toStdString());
    }
  // Clears the folders set above so later tests use their own.
  setUserFolders({}, {});
  // Only the variables that had values before are put back.
  for (int i = 0; i < 3; ++i) {
    const char* name = i == 0 ? "HOME" : i == 1 ? "XDG_DATA_HOME" : "XDG_CONFIG_HOME";
    if (saved[i]) setenv(name, kept[i].c_str(), 1);
  }

  for (const QString& option : page.textsWithClass(QStringLiteral("option"))) {
    // Each option the page names, followed by a folder, must send both data and settings to that
    // folder.
    const UserFilesChoice chosen = chooseUserFolders({"candora", option.toStdString(), "/tmp/portable"});
    EXPECT_EQ(chosen.dataFolder, "/tmp/portable");
    EXPECT_EQ(chosen.configFolder, "/tmp/portable");
  }
  // The language setting: its section, key and every value the page gives.
  const QString section = page.textsWithClass(QStringLiteral("config-section")).value(0);
  const QString key = page.textsWithClass(QStringLiteral("config-key")).value(0);
  const QStringList values = page.textsWithClass(QStringLiteral("config-value"));
  // The page must give exactly three language values. Each is written into a one-setting ini text,
  // read back, and round-tripped through the setting's own text form.
  ASSERT_EQ(values.size(), 3);
  for (const QString& value : values) {
    const std::string text = (section + '\n' + key + '=' + value + '\n').toStdString();
    EXPECT_EQ(readSettings(IniFile::fromText(text)).language, value.toStdString());
    EXPECT_EQ(toSettingText(languageSettingFrom(value.toStdString())), value.toStdString());
  }
}

TEST_P(HelpPagesTest, TheCommandsAreThoseOfThePrograms) {
  int checked = 0;
  for (const MarkedElement& block : page.withClass(QStringLiteral("command")))
    for (const QString& line : block.text.split('\n', Qt::SkipEmptyParts)) {
      const QStringList words = line.simplified().split(' ');
      // Lines for the main program are checked by the same argument parser the program uses, which
      // must accept them without throwing.
      if (words[0] == QLatin1String("candora")) {
        std::vector<std::string> arguments;
        for (const QString& w : words) arguments.push_back(w.toStdString());
        EXPECT_NO_THROW(chooseUserFolders(arguments)) << line.toStdString();
      } else {
        // Any other line must be for the data tool. Its "help" output for the named subcommand
        // must contain every "--" word on the line.
        ASSERT_EQ(words[0], QStringLiteral("candora-data")) << line.toStdString();
        QProcess tool;
        tool.start(QStringLiteral(CANDORA_DATA_TOOL), {QStringLiteral("help"), words.value(1)});
        // A 30-second limit, so a hung tool fails the test instead of blocking it.
        ASSERT_TRUE(tool.waitForFinished(30000));
        EXPECT_EQ(tool.exitCode(), 0) << line.toStdString();
        const QString usage = QString::fromUtf8(tool.readAllStandardOutput() + tool.readAllStandardError());
        for (const QString& w : words)
          if (w.startsWith(QLatin1String("--"))) {
            EXPECT_TRUE(usage.contains(w)) << line.toStdString() << ": " << w.toStdString() << " is no option of it";
          }
      }
      ++checked;
    }
  // At least three command lines must have been checked, so an emptied command block fails.
  EXPECT_GE(checked, 3);
}

TEST_P(HelpPagesTest, TheViewsAndTimeZonesAreThoseOfTheWindows) {
  QStringList captions;
  for (const ScoreMenuItem& item : kScoreMenuItems) captions << QString::fromUtf8(item.caption);
  // The captions must match the score menu's items in the same order, not just as a set.
  EXPECT_EQ(page.textsWithClass(QStringLiteral("view-caption")), captions);

  auto app = makeApplication();
  ImportDialog dialog(QStringLiteral("EURUSD_M1.csv"), std::nullopt);
  QComboBox* zones = nullptr;
  for (QComboBox* box : dialog.findChildren<QComboBox*>())
    if (box->isEditable()) zones = box;  // the pair list is not: only known pairs can be chosen
  ASSERT_NE(zones, nullptr);
  QStringList offered;
  for (int i = 0; i < zones->count(); ++i) offered << zones->itemText(i);
  // Compared in order, so the page must list the zones as the dialog offers them.
  EXPECT_EQ(page.textsWithClass(QStringLiteral("zone")), offered);
}

INSTANTIATE_TEST_SUITE_P(Languages, HelpPagesTest, ::testing::ValuesIn(kLanguages),
                         [](const auto& info) { return info.param.toStdString(); });
