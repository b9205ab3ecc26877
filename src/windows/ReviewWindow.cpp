// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReviewWindow.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include <exception>

#include "QuestionPicture.h"
#include "ScreenRatioEvent.h"
#include "ReviewTexts.h"
#include "ScorePicture.h"
#include "TestSheet.h"

namespace candora {

namespace {

// QString::fromStdString reads the bytes as UTF-8.
QString fromUtf8(const std::string& text) { return QString::fromStdString(text); }

// The mask drops the alpha byte and the colour is padded to six hex digits: 0xFF2080C0 gives
// "#2080c0". The text is escaped, so it shows literally in a rich-text label.
QString colored(const std::string& text, Color32 color) {
  return QStringLiteral("<span style=\"color:#%1\">%2</span>")
      .arg(color.argb() & 0xFFFFFFu, 6, 16, QLatin1Char('0'))
      .arg(fromUtf8(text).toHtmlEscaped());
}

}  // namespace

// With Ctrl held only Ctrl+S means anything: Ctrl+Right gives None and goes on to QWidget. Other
// modifiers are not looked at, so Shift+Right still moves to the next question.
ReviewCommand reviewCommandFor(int key, Qt::KeyboardModifiers modifiers) {
  if (modifiers & Qt::ControlModifier) return key == Qt::Key_S ? ReviewCommand::SavePicture : ReviewCommand::None;
  switch (key) {
    case Qt::Key_Right:
    case Qt::Key_PageDown: return ReviewCommand::NextQuestion;
    case Qt::Key_Left:
    case Qt::Key_PageUp: return ReviewCommand::PreviousQuestion;
    case Qt::Key_Home: return ReviewCommand::FirstQuestion;
    case Qt::Key_End: return ReviewCommand::LastQuestion;
    // Down goes to the next test in the navigator, which the buttons call the earlier test.
    case Qt::Key_Down: return ReviewCommand::NextTest;
    case Qt::Key_Up: return ReviewCommand::PreviousTest;
    case Qt::Key_M: return ReviewCommand::WrongOnly;
    case Qt::Key_Escape: return ReviewCommand::Close;
    default: return ReviewCommand::None;
  }
}

// Offers the remembered folder if it is still a directory, then the user's pictures folder, then
// home; a remembered folder deleted since the last save falls through to Pictures.
QString pictureFolderToOffer(const QString& remembered) {
  if (!remembered.isEmpty() && QFileInfo(remembered).isDir()) return remembered;
  const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
  if (!pictures.isEmpty() && QFileInfo(pictures).isDir()) return pictures;
  return QDir::homePath();
}

ReviewWindow::ReviewWindow(QWidget* parent)
    : QWidget(parent, Qt::Window),
      picture_(new ScorePicture(this)),
      testLine_(new QLabel(this)),
      answerLine_(new QLabel(this)),
      figuresLine_(new QLabel(this)),
      notice_(new QLabel(this)) {
  setWindowTitle(tr("Review"));
  picture_->setAccessibleName(tr("Chart of the session"));
  // The window is kept when closed, so the same object can be opened again.
  setAttribute(Qt::WA_DeleteOnClose, false);
  setAttribute(Qt::WA_QuitOnClose, false);
  setFocusPolicy(Qt::StrongFocus);
  // One pixel larger than the chart each way; the blank picture and the empty note use the same
  // size.
  picture_->setFixedSize(kChartWidth + 1, kChartHeight + 1);
  blank_.setSize(kChartWidth + 1, kChartHeight + 1);
  blank_.clear(Color32(0xFF000000));

  QFont bold = answerLine_->font();
  bold.setBold(true);
  bold.setPointSize(bold.pointSize() + 2);
  answerLine_->setFont(bold);
  for (QLabel* label : {testLine_, answerLine_, figuresLine_, notice_}) label->setTextFormat(Qt::RichText);

  auto* column = new QVBoxLayout(this);
  column->addWidget(testLine_);
  column->addWidget(picture_);
  column->addWidget(answerLine_);
  column->addWidget(figuresLine_);
  column->addWidget(notice_);
  auto* row = new QHBoxLayout;
  column->addLayout(row);
  addButton(row, tr("|◀ First"), tr("First session (Home)"), ReviewCommand::FirstQuestion);
  addButton(row, tr("◀ Previous"), tr("Previous session (Left, PageUp)"), ReviewCommand::PreviousQuestion);
  addButton(row, tr("Next ▶"), tr("Next session (Right, PageDown)"), ReviewCommand::NextQuestion);
  addButton(row, tr("Last ▶|"), tr("Last session (End)"), ReviewCommand::LastQuestion);
  addButton(row, tr("▲ Later test"), tr("The test taken after this one (Up)"), ReviewCommand::PreviousTest);
  addButton(row, tr("▼ Earlier test"), tr("The test taken before this one (Down)"), ReviewCommand::NextTest);
  wrongOnlyButton_ = addButton(row, tr("Losses only"), tr("Show only the sessions lost (M)"), ReviewCommand::WrongOnly);
  wrongOnlyButton_->setCheckable(true);
  row->addStretch();
  addButton(row, tr("Save picture…"), tr("Save the whole test as one picture (Ctrl+S)"), ReviewCommand::SavePicture);
  // Every button but Close leads somewhere only when there is a test.
  const QList<QToolButton*> buttons = findChildren<QToolButton*>();
  // Taken before Close is added, so this list holds every button but Close; moving the Close
  // button above this line would let it be disabled too.
  testButtons_.assign(buttons.begin(), buttons.end());
  addButton(row, tr("Close"), tr("Close the review (Escape)"), ReviewCommand::Close);
  // Over the black chart while there is no test: what to do to have one.
  emptyNote_ = new QLabel(tr("No test yet: press START (Enter)"), picture_);
  emptyNote_->setObjectName(QStringLiteral("emptyNote"));
  emptyNote_->setAlignment(Qt::AlignCenter);
  emptyNote_->setStyleSheet(QStringLiteral("QLabel { color: white; font-size: 18px; }"));
  emptyNote_->setGeometry(0, 0, kChartWidth + 1, kChartHeight + 1);
  emptyNote_->hide();
  // The window takes its layout's size and cannot be resized.
  column->setSizeConstraint(QLayout::SetFixedSize);
}

ReviewWindow::~ReviewWindow() = default;

QToolButton* ReviewWindow::addButton(QBoxLayout* row, const QString& text, const QString& hint, ReviewCommand command) {
  auto* button = new QToolButton(this);
  button->setText(text);
  button->setToolTip(hint);
  // The window keeps the keys: a focused button would take the arrows for itself.
  button->setFocusPolicy(Qt::NoFocus);
  // A click runs the same path as the matching key.
  connect(button, &QToolButton::clicked, this, [this, command] { run(command); });
  row->addWidget(button);
  return button;
}

void ReviewWindow::open(const PracticeTestList& tests, const ConversionTable& table, const LineChartSetupList* setups,
                        const PictureStore* images) {
  // Only a pointer is kept: the table must outlive the window until release().
  table_ = &table;
  // A price file deleted or put back since the last review is read again.
  store().clear();
  navigator_ = std::make_unique<ReviewNavigator>(tests, table);
  images_ = images;
  // The set of the window's screen, the one showPlace draws from: the other is never decoded.
  const PictureSet* pictures = images ? &images->forRatio(devicePixelRatioF()) : nullptr;
  // The question painter gets the price store, the setups, and the question and background-mask
  // pictures of the current ratio's set, or nulls when there are no images.
  question_ =
      std::make_unique<QuestionPicture>(store(), setups, pictures ? &pictures->picture(Picture::Question) : nullptr,
                                        pictures ? &pictures->picture(Picture::BgMask) : nullptr);
  notice_->clear();
  showPlace();
}

// Drops every pointer into the caller's data; afterwards run() and showPlace() find no navigator
// and show the empty state.
void ReviewWindow::release() {
  hide();
  question_.reset();
  navigator_.reset();
  table_ = nullptr;
  images_ = nullptr;
}

// Close works with or without a test; every other command needs a non-empty navigator, and the
// place is drawn again only when it moved, so Right on the last session changes nothing.
void ReviewWindow::run(ReviewCommand command) {
  if (command == ReviewCommand::Close) {
    close();
    return;
  }
  if (!navigator_ || navigator_->isEmpty()) return;
  ReviewNavigator& at = *navigator_;
  bool moved = false;
  switch (command) {
    case ReviewCommand::NextQuestion: moved = at.nextQuestion(); break;
    case ReviewCommand::PreviousQuestion: moved = at.previousQuestion(); break;
    case ReviewCommand::FirstQuestion: moved = at.firstQuestion(); break;
    case ReviewCommand::LastQuestion: moved = at.lastQuestion(); break;
    case ReviewCommand::NextTest: moved = at.nextTest(); break;
    case ReviewCommand::PreviousTest: moved = at.previousTest(); break;
    case ReviewCommand::WrongOnly:
      // setWrongOnly() reports whether the view changed; for a test with no losses it does not, so
      // the button is set back from the navigator's real state and the notice says why.
      moved = at.setWrongOnly(!at.isWrongOnly());
      wrongOnlyButton_->setChecked(at.isWrongOnly());
      if (!moved) {
        showNotice(Severity::Information, tr("No losses in this test: every session is shown.").toStdString());
        return;
      }
      break;
    case ReviewCommand::SavePicture: askForPictureFile(); return;
    default: return;
  }
  if (moved) showPlace();
}

void ReviewWindow::showNotice(Severity severity, const std::string& text) {
  // Information shows in the label's own colour, warnings and errors in red.
  notice_->setStyleSheet(severity == Severity::Information ? QString() : QStringLiteral("color:#b03030"));
  // Escaped because the label reads rich text.
  notice_->setText(fromUtf8(messageText(severity, text)).toHtmlEscaped());
}

void ReviewWindow::showPlace() {
  setWindowTitle(navigator_ ? fromUtf8(navigator_->title()) : tr("Review"));
  notice_->clear();
  const bool empty = !navigator_ || navigator_->isEmpty();
  emptyNote_->setVisible(empty);
  // While empty every button but Close is disabled.
  for (QToolButton* button : testButtons_) button->setEnabled(!empty);
  if (empty) {
    picture_->setBitmap(blank_);
    testLine_->clear();
    answerLine_->setText(tr("No test has been answered yet."));
    figuresLine_->clear();
    picture_->setAccessibleDescription(answerLine_->text());
    return;
  }
  const PracticeTest& test = navigator_->test();
  const SessionRecord& session = navigator_->session();
  const Verdict verdict = verdictOf(session, *table_);
  QString heading = tr("Test %1 · %2").arg(navigator_->testNumber()).arg(fromUtf8(testLine(test)));
  if (!test.isComplete()) heading = tr("%1 · unfinished, %n answered", nullptr, test.answeredCount()).arg(heading);
  if (navigator_->isWrongOnly())
    heading = tr("%1 · losses only (%n)", nullptr, int(navigator_->shownSessions().size())).arg(heading);
  testLine_->setText(heading.toHtmlEscaped());
  // The verdict in its colour on the window; the same line in plain words for the chart's description.
  const QString answerLine =
      tr("Session %1 · %n bars ahead · %2 · %3", nullptr, session.barsAfter()).arg(session.sessionNo);
  const QString position = fromUtf8(answerText(session.position));
  // tr() has already put the bar count for %n and arg() the session number for %1, so %2 and %3
  // remain; they are filled twice, once plain for the description and once escaped and coloured
  // for the label.
  const QString answer = answerLine.arg(position, fromUtf8(verdictText(verdict)));
  answerLine_->setText(answerLine.arg(position.toHtmlEscaped(), colored(verdictText(verdict), verdictColor(verdict))));
  const QString figures = fromUtf8(figuresLine(session, *table_));
  figuresLine_->setText(figures.toHtmlEscaped());
  picture_->setAccessibleDescription(
      tr("The answer chart of the session: the question's bars and the bars after them. %1. %2").arg(answer, figures));
  try {
    // Drawn for the window's screen: at its ratio, on the pictures of the set for it.
    drawnRatio_ = devicePixelRatioF();
    const PictureSet* pictures = images_ ? &images_->forRatio(drawnRatio_) : nullptr;
    question_->setDevicePixelRatio(drawnRatio_, pictures ? &pictures->picture(Picture::Question) : nullptr,
                                   pictures ? &pictures->picture(Picture::BgMask) : nullptr,
                                   pictures ? pictures->scale() : 1);
    picture_->setBitmap(question_->draw(session, kChartWidth, kChartHeight), drawnRatio_);
  } catch (const std::exception&) {
    // The recorded figures above still stand; only the chart is missing.
    picture_->setBitmap(blank_);
    showNotice(Severity::Warning,
               tr("Chart not drawn: %1").arg(fromUtf8(describeException(std::current_exception()))).toStdString());
  }
}

void ReviewWindow::askForPictureFile() {
  if (!navigator_ || navigator_->isEmpty()) return;
  const QString suggested =
      QDir(pictureFolderToOffer(pictureFolder_)).filePath(QStringLiteral("test-%1.png").arg(navigator_->testNumber()));
  const QString fileName =
      QFileDialog::getSaveFileName(this, tr("Save the test as one picture"), suggested, tr("PNG pictures (*.png)"));
  // An empty name means the dialog was cancelled.
  if (!fileName.isEmpty()) savePicture(fileName);
}

bool ReviewWindow::savePicture(const QString& fileName) {
  if (!navigator_ || navigator_->isEmpty()) return false;
  // A copy is calculated, so the navigator's own test is left as it is.
  PracticeTest test = navigator_->test();
  test.calculate(*table_);
  try {
    const TestSheet sheet = drawTestSheet(test, navigator_->testNumber(), *table_, store(), nullptr);
    savePicturePng(sheet.picture, fileName.toStdString());
    const QFileInfo saved(fileName);
    // Remembered only after the PNG is written, so the next offer starts in the folder last saved
    // to.
    pictureFolder_ = saved.absolutePath();
    const QString where = QDir::toNativeSeparators(saved.absoluteFilePath());
    // When charts failed, the count is given through %n and only the first problem is quoted.
    if (sheet.problems.empty()) showNotice(Severity::Information, tr("Saved as %1").arg(where).toStdString());
    else
      showNotice(Severity::Warning,
                 tr("Saved as %1; %n chart(s) could not be drawn: %2", nullptr, int(sheet.problems.size()))
                     .arg(where, fromUtf8(sheet.problems.front()))
                     .toStdString());
    return true;
  } catch (const std::exception&) {
    showNotice(Severity::Error, describeException(std::current_exception()));
    return false;
  }
}

QString ReviewWindow::answerLineText() const { return answerLine_->text(); }
QString ReviewWindow::figuresLineText() const { return figuresLine_->text(); }
QString ReviewWindow::noticeText() const { return notice_->text(); }
// Before open() or after release() this is the blank black picture.
const Bitmap32& ReviewWindow::chartPicture() const { return question_ ? question_->picture() : blank_; }

bool ReviewWindow::event(QEvent* event) {
  // The base class handles the event first; the question is drawn again only when the new ratio
  // differs from the one it was drawn at, so moving between screens of equal ratio draws nothing.
  const bool handled = QWidget::event(event);
  const bool screenChanged = isScreenRatioEvent(event);
  // On a screen of another ratio the question shown is drawn again for it.
  if (screenChanged && question_ && devicePixelRatioF() != drawnRatio_) showPlace();
  return handled;
}

void ReviewWindow::keyPressEvent(QKeyEvent* event) {
  const ReviewCommand command = reviewCommandFor(event->key(), event->modifiers());
  // Keys with no command go on to QWidget, which passes them to the parent.
  if (command == ReviewCommand::None) {
    QWidget::keyPressEvent(event);
    return;
  }
  run(command);
}

}  // namespace candora
