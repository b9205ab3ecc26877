// SPDX-License-Identifier: GPL-3.0-or-later
// The help as the user reaches it: the toolbar's help and Web buttons open the bundled page of the
// language in use in the program's own window, and nothing is handed to the desktop to open.

#include <gtest/gtest.h>

#include <QAction>
#include <QDesktopServices>
#include <QLocale>
#include <QTextBrowser>
#include <QTreeWidget>
#include <filesystem>

#include "HelpWindow.h"
#include "ProgramHarness.h"
#include "Translations.h"

using namespace candora;
using namespace candora::testing;

namespace {

// Stands in for the desktop: every address the program asks it to open is kept here.
class DesktopRecorder : public QObject {
  Q_OBJECT
public:
  DesktopRecorder() {
    for (const char* scheme : kSchemes) QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "open");
  }
  ~DesktopRecorder() override {
    for (const char* scheme : kSchemes) QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
  }
  QList<QUrl> opened;

public Q_SLOTS:
  void open(const QUrl& url) { opened << url; }

private:
  static constexpr const char* kSchemes[] = {"file", "http", "https"};
};

}  // namespace

TEST(HelpFromProgramTest, HelpAndWebOpenThePageOfTheLanguageInUseInTheProgramsWindow) {
  auto app = makeApplication();
  DesktopRecorder desktop;
  ProgramFolder folder;
  for (const UiLanguage language : {UiLanguage::Japanese, UiLanguage::English}) {
    const Translations translations(language);
    ShownProgram program;
    HelpWindow& help = program.program.helpWindow();
    program.main.action(MainWindow::Action::Help)->trigger();
    ASSERT_TRUE(help.isVisible());
    const QString page = QStringLiteral("/help/%1/index.html").arg(QString::fromStdString(languageCode(language)));
    EXPECT_TRUE(help.browser()->source().toLocalFile().endsWith(page))
        << help.browser()->source().toString().toStdString();
    EXPECT_GE(help.contents()->topLevelItemCount(), 7);
    EXPECT_TRUE(help.noticeText().isEmpty()) << help.noticeText().toStdString();

    help.close();
    program.main.action(MainWindow::Action::WebSite)->trigger();
    ASSERT_TRUE(help.isVisible());
    EXPECT_TRUE(help.browser()->source().toLocalFile().endsWith(page));
    EXPECT_EQ(help.browser()->source().fragment(), QStringLiteral("about"));
    program.main.close();
  }
  QLocale::setDefault(QLocale::c());
  EXPECT_TRUE(desktop.opened.isEmpty()) << desktop.opened.value(0).toString().toStdString();
}

TEST(HelpFromProgramTest, AnInstallationWithOneLanguagesPageShowsThatOne) {
  TempDir root;
  root.write("help/en/index.html", "<html><body><h2 id=\"about\">About</h2></body></html>");
  const ApplicationPathScope scope(root.path().string());
  EXPECT_EQ(helpPageFile(UiLanguage::Japanese), root.file("help/en/index.html"));
  EXPECT_EQ(helpPageFile(UiLanguage::English), root.file("help/en/index.html"));
  std::filesystem::remove_all(root.path() / "help");
  // With none, the page wanted is named, and the window says it is missing.
  EXPECT_EQ(helpPageFile(UiLanguage::Japanese), root.file("help/ja/index.html"));
}

#include "TestHelpFromProgram.moc"
