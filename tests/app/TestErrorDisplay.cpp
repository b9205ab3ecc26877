// SPDX-License-Identifier: GPL-3.0-or-later
// The program's handler of report(): a box with the icon of the message's severity, and an
// exception from a user's action reported as an error.

#include <gtest/gtest.h>

#include <QMessageBox>
#include <QTimer>

#include "Errors.h"
#include "ProgramHarness.h"

using namespace candora;
using namespace candora::testing;

namespace {

struct ShownBox {
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QString title;
  QString text;
};

// Reports the message as the program does and reads the box it opens, then closes it.
ShownBox reportAndReadTheBox(Severity severity, const std::string& text, const std::string& title) {
  ShownBox shown;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      auto* box = qobject_cast<QMessageBox*>(w);
      if (!box || !box->isVisible()) continue;
      shown = {box->icon(), box->windowTitle(), box->text()};
      box->accept();
    }
  });
  poll.start(10);
  report(severity, text, title);
  return shown;
}

}  // namespace

TEST(ErrorDisplayTest, AReportOpensABoxWithTheIconOfItsSeverity) {
  auto app = makeApplication();
  const std::pair<Severity, QMessageBox::Icon> cases[] = {{Severity::Information, QMessageBox::Information},
                                                          {Severity::Warning, QMessageBox::Warning},
                                                          {Severity::Error, QMessageBox::Critical}};
  for (const auto& [severity, icon] : cases) {
    const ShownBox shown = reportAndReadTheBox(severity, "2 lines were left out.", kProgramTitle);
    EXPECT_EQ(shown.icon, icon) << int(severity);
    EXPECT_EQ(shown.title, QStringLiteral("Candora"));
    EXPECT_EQ(shown.text, QStringLiteral("2 lines were left out."));  // the icon, not a prefix, says how bad
  }
  EXPECT_EQ(reportAndReadTheBox(Severity::Information, "Already running.", "Second copy").title,
            QStringLiteral("Second copy"));
}

TEST(ErrorDisplayTest, AnExceptionFromAnActionIsReportedOnceAsAnError) {
  auto app = makeApplication();
  MessageRecorder recorder;
  EXPECT_NO_THROW(runShowingErrors([] { throw FileError("Cannot read \"etc/pairinfo.txt\""); }));
  EXPECT_EQ(recorder.messages, (std::vector<Message>{{Severity::Error, "Cannot read \"etc/pairinfo.txt\""}}));
}
