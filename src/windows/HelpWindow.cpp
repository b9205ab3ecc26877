// SPDX-License-Identifier: GPL-3.0-or-later
#include "HelpWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QSplitter>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace candora {

namespace {

constexpr int kContentsWidth = 230;
constexpr int kWidth = 980;
constexpr int kHeight = 720;
// The keys the help page lists, the same on every desktop.
constexpr QKeyCombination kFindKey = Qt::CTRL | Qt::Key_F;

QToolButton* toolButton(QWidget* parent, const QString& text, const QString& hint) {
  auto* button = new QToolButton(parent);
  button->setText(text);
  button->setToolTip(hint);
  button->setToolButtonStyle(Qt::ToolButtonTextOnly);
  return button;
}

// The first anchor a heading carries (an id on the heading, or a named anchor inside it).
QString anchorOf(const QTextBlock& block) {
  for (auto it = block.begin(); !it.atEnd(); ++it)
    if (const QStringList names = it.fragment().charFormat().anchorNames(); !names.isEmpty()) return names.first();
  return {};
}

}  // namespace

bool isOutsideAddress(const QUrl& address) {
  const QString scheme = address.scheme();
  return !scheme.isEmpty() && scheme != QLatin1String("file") && scheme != QLatin1String("qrc");
}

HelpWindow::HelpWindow(QWidget* parent)
    : QWidget(parent, Qt::Window),
      browser_(new QTextBrowser(this)),
      contents_(new QTreeWidget(this)),
      linkLine_(new QLabel(this)),
      opener_([](const QUrl& address) { return QDesktopServices::openUrl(address); }) {
  setWindowTitle(tr("Help"));
  setAttribute(Qt::WA_QuitOnClose, false);
  // Links are followed here: the browser would try to load a web address as a local page.
  browser_->setOpenLinks(false);
  browser_->setOpenExternalLinks(false);
  browser_->setAccessibleName(tr("Help page"));
  contents_->setHeaderHidden(true);
  contents_->setAccessibleName(tr("Contents"));
  contents_->setMinimumWidth(160);
  linkLine_->setTextFormat(Qt::PlainText);
  linkLine_->setTextInteractionFlags(Qt::TextSelectableByMouse);

  auto* splitter = new QSplitter(this);
  splitter->addWidget(contents_);
  splitter->addWidget(browser_);
  splitter->setStretchFactor(1, 1);
  splitter->setSizes({kContentsWidth, kWidth - kContentsWidth});
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(4, 4, 4, 4);
  column->addWidget(createToolBar());
  column->addWidget(createNoticeBar());
  column->addWidget(splitter, 1);
  column->addWidget(linkLine_);

  connect(browser_, &QTextBrowser::anchorClicked, this, &HelpWindow::followLink);
  // A read-only browser's text changes only when it loads a page (sourceChanged comes before that).
  connect(browser_, &QTextBrowser::textChanged, this, &HelpWindow::fillContents);
  connect(browser_, &QTextBrowser::highlighted, this,
          [this](const QUrl& link) { linkLine_->setText(isOutsideAddress(link) ? link.toString() : QString()); });
  connect(contents_, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) {
    QUrl section = browser_->source();
    section.setFragment(item->data(0, Qt::UserRole).toString());
    browser_->setSource(section);
  });
  connect(contents_, &QTreeWidget::itemClicked, contents_, &QTreeWidget::itemActivated);
  new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &QWidget::close);
}

QWidget* HelpWindow::createToolBar() {
  auto* bar = new QWidget(this);
  auto* row = new QHBoxLayout(bar);
  row->setContentsMargins(0, 0, 0, 0);
  backButton_ = addButton(bar, tr("◀ Back"), tr("Back to the place read before"), Qt::ALT | Qt::Key_Left,
                          [this] { browser_->backward(); });
  forwardButton_ =
      addButton(bar, tr("Forward ▶"), tr("Forward again"), Qt::ALT | Qt::Key_Right, [this] { browser_->forward(); });
  QToolButton* homeButton = addButton(bar, tr("Contents"), tr("The top of the help, with its contents"),
                                      QKeyCombination(), [this] { browser_->home(); });
  backButton_->setEnabled(false);
  forwardButton_->setEnabled(false);
  connect(browser_, &QTextBrowser::backwardAvailable, backButton_, &QToolButton::setEnabled);
  connect(browser_, &QTextBrowser::forwardAvailable, forwardButton_, &QToolButton::setEnabled);

  findField_ = new QLineEdit(bar);
  findField_->setPlaceholderText(tr("Find in page"));
  findField_->setToolTip(tr("Find in page (%1); Enter finds the next place")
                             .arg(QKeySequence(kFindKey).toString(QKeySequence::NativeText)));
  findField_->setClearButtonEnabled(true);
  findField_->setMaximumWidth(260);
  QToolButton* previous = addButton(bar, QStringLiteral("▲"), tr("Find the previous place"), Qt::SHIFT | Qt::Key_F3,
                                    [this] { findText(findField_->text(), true); });
  QToolButton* next = addButton(bar, QStringLiteral("▼"), tr("Find the next place"), QKeyCombination(Qt::Key_F3),
                                [this] { findText(findField_->text()); });
  findResult_ = new QLabel(bar);
  // Each letter typed finds again from where the last find began, so the match grows with the word.
  connect(findField_, &QLineEdit::textEdited, this, [this](const QString& text) {
    QTextCursor cursor = browser_->textCursor();
    cursor.setPosition(cursor.selectionStart());
    browser_->setTextCursor(cursor);
    findText(text);
  });
  connect(findField_, &QLineEdit::returnPressed, this, [this] { findText(findField_->text()); });
  new QShortcut(QKeySequence(kFindKey), this, this, [this] {
    findField_->setFocus();
    findField_->selectAll();
  });

  for (QWidget* w :
       {static_cast<QWidget*>(backButton_), static_cast<QWidget*>(forwardButton_), static_cast<QWidget*>(homeButton)})
    row->addWidget(w);
  row->addStretch();
  row->addWidget(findResult_);
  row->addWidget(findField_);
  row->addWidget(previous);
  row->addWidget(next);
  return bar;
}

// A button whose key works anywhere in the window and at once (a button's own shortcut waits for its
// pressed look to show).
QToolButton* HelpWindow::addButton(QWidget* bar, const QString& text, const QString& hint, QKeyCombination key,
                                   const std::function<void()>& run) {
  const QKeySequence sequence(key);
  const bool hasKey = key.key() != Qt::Key_unknown;
  QToolButton* button = toolButton(
      bar, text, hasKey ? QStringLiteral("%1 (%2)").arg(hint, sequence.toString(QKeySequence::NativeText)) : hint);
  connect(button, &QToolButton::clicked, this, run);
  if (hasKey)
    new QShortcut(sequence, this, this, [button] {
      if (button->isEnabled()) button->click();
    });
  return button;
}

QFrame* HelpWindow::createNoticeBar() {
  noticeBar_ = new QFrame(this);
  noticeBar_->setObjectName(QStringLiteral("noticeBar"));
  noticeBar_->setStyleSheet(
      QStringLiteral("#noticeBar { background: #fdf3d6; border: 1px solid #d6b656; border-radius: 3px; }"));
  auto* row = new QHBoxLayout(noticeBar_);
  row->setContentsMargins(6, 3, 3, 3);
  notice_ = new QLabel(noticeBar_);
  notice_->setWordWrap(true);
  notice_->setTextFormat(Qt::PlainText);
  notice_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  copyButton_ = toolButton(noticeBar_, tr("Copy address"), tr("Copy the address, to paste it into a browser"));
  auto* hide = toolButton(noticeBar_, QStringLiteral("×"), tr("Hide this line"));
  connect(copyButton_, &QToolButton::clicked, this,
          [this] { QGuiApplication::clipboard()->setText(noticeAddress_.toString()); });
  connect(hide, &QToolButton::clicked, noticeBar_, &QWidget::hide);
  row->addWidget(notice_, 1);
  row->addWidget(copyButton_);
  row->addWidget(hide);
  noticeBar_->hide();
  return noticeBar_;
}

void HelpWindow::showPage(const QUrl& page) {
  placeOnScreen();
  noticeBar_->hide();
  // Shown first: a section is scrolled to by where it lies at the window's width.
  show();
  raise();
  activateWindow();
  browser_->setFocus();
  if (page.isLocalFile() && !QFileInfo::exists(page.toLocalFile())) {
    showNotice(tr("The help page \"%1\" is missing: this copy of Candora is not installed completely.")
                   .arg(QDir::toNativeSeparators(page.toLocalFile())));
    return;
  }
  browser_->setSource(page);
  // The window manager may still size the window; the section is sought again once it has.
  if (page.hasFragment())
    QTimer::singleShot(0, browser_,
                       [browser = browser_, section = page.fragment()] { browser->scrollToAnchor(section); });
}

void HelpWindow::openOutside(const QUrl& address) {
  if (opener_ && opener_(address)) return;
  placeOnScreen();
  showNotice(
      tr("No browser could be started for this address. Copy it and open it in a browser:\n%1").arg(address.toString()),
      address);
  show();
  raise();
  activateWindow();
}

void HelpWindow::followLink(const QUrl& link) {
  if (isOutsideAddress(link)) {
    openOutside(link);
    return;
  }
  const QUrl target = browser_->source().resolved(link);
  if (target.isLocalFile() && !QFileInfo::exists(target.toLocalFile())) {
    showNotice(tr("The help page \"%1\" is missing: this copy of Candora is not installed completely.")
                   .arg(QDir::toNativeSeparators(target.toLocalFile())));
    return;
  }
  browser_->setSource(target);
}

bool HelpWindow::findText(const QString& text, bool backward) {
  findResult_->clear();
  if (text.isEmpty()) return false;
  const QTextDocument::FindFlags flags = backward ? QTextDocument::FindBackward : QTextDocument::FindFlags();
  if (browser_->find(text, flags)) return true;
  // Once more from the other end; a word the page does not hold leaves the reader where he was.
  const QTextCursor before = browser_->textCursor();
  const int scrolled = browser_->verticalScrollBar()->value();
  QTextCursor cursor = before;
  cursor.movePosition(backward ? QTextCursor::End : QTextCursor::Start);
  browser_->setTextCursor(cursor);
  if (browser_->find(text, flags)) return true;
  browser_->setTextCursor(before);
  browser_->verticalScrollBar()->setValue(scrolled);
  findResult_->setText(tr("Not found"));
  return false;
}

QString HelpWindow::noticeText() const { return noticeBar_->isHidden() ? QString() : notice_->text(); }

void HelpWindow::showNotice(const QString& text, const QUrl& address) {
  notice_->setText(text);
  noticeAddress_ = address;
  copyButton_->setVisible(!address.isEmpty());
  noticeBar_->show();
}

// The sections of the page, as its second- and third-level headings name them.
void HelpWindow::fillContents() {
  contents_->clear();
  QTreeWidgetItem* chapter = nullptr;
  for (QTextBlock block = browser_->document()->begin(); block.isValid(); block = block.next()) {
    const int level = block.blockFormat().headingLevel();
    if (level != 2 && level != 3) continue;
    const QString anchor = anchorOf(block);
    if (anchor.isEmpty()) continue;
    QTreeWidgetItem* item = level == 3 && chapter ? new QTreeWidgetItem(chapter) : new QTreeWidgetItem(contents_);
    if (level == 2) chapter = item;
    item->setText(0, block.text().simplified());
    item->setToolTip(0, block.text().simplified());
    item->setData(0, Qt::UserRole, anchor);
  }
  contents_->expandAll();
}

// The first time: a reading size that fits the screen of the window in use, where it covers as
// little of that window as it can (the main window stays on top of every other).
void HelpWindow::placeOnScreen() {
  if (placed_) return;
  placed_ = true;
  const QWidget* active = QApplication::activeWindow();
  const QScreen* screen = active ? active->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect room = screen->availableGeometry();
  // The frame is not known before the window is shown; a title bar and borders take about this.
  constexpr int kFrame = 40;
  // Room for a title bar above and below, whether the window manager places the frame or the inside
  // where it was asked to.
  const QSize size(std::min(kWidth, room.width() - kFrame), std::min(kHeight, room.height() - 2 * kFrame));
  const int top = room.top() + std::max(kFrame, (room.height() - size.height() - kFrame) / 2);
  const QRect covered = active ? active->frameGeometry() : QRect();
  QPoint best;
  int leastCovered = -1;
  for (const int left :
       {room.right() - size.width() - kFrame / 2, room.left() + (room.width() - size.width()) / 2, room.left()}) {
    const QRect place(QPoint(left, top), size + QSize(kFrame / 2, kFrame));
    const QRect overlap = place.intersected(covered);
    const int area = overlap.isEmpty() ? 0 : overlap.width() * overlap.height();
    if (leastCovered < 0 || area < leastCovered) {
      leastCovered = area;
      best = place.topLeft();
    }
  }
  resize(size);
  move(best);
}

}  // namespace candora
