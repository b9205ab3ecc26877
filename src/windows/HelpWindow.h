// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The help, read inside the program: the bundled page in a window of its own with a table of
// contents, back and forward, and find in page, so no browser is needed. Links within the help are
// followed here; an address outside it (http, https, mailto) goes to the system's browser, and when
// none can open it the window says so and shows the address to copy. Escape closes the window.

#include <QUrl>
#include <QWidget>
#include <functional>

class QFrame;
class QLabel;
class QLineEdit;
class QTextBrowser;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace candora {

// True for an address the help window hands to the system (a web page, a mail address), false for
// one it shows itself (a section, another page of the help).
bool isOutsideAddress(const QUrl& address);

class HelpWindow : public QWidget {
  Q_OBJECT
public:
  // Opens an outside address; false when nothing could.
  using AddressOpener = std::function<bool(const QUrl&)>;

  explicit HelpWindow(QWidget* parent = nullptr);

  // Shows the window on a local page, at the section the address's fragment names; a page that is
  // missing is said in the window.
  void showPage(const QUrl& page);
  // Hands an outside address to the system; when that fails the window comes up and shows it.
  void openOutside(const QUrl& address);
  // Replaces the system's opener (QDesktopServices::openUrl).
  void setAddressOpener(AddressOpener opener) { opener_ = std::move(opener); }

  // Finds the text from the cursor on, starting over at the other end once; false when the page
  // does not hold it.
  bool findText(const QString& text, bool backward = false);

  QTextBrowser* browser() const { return browser_; }
  QTreeWidget* contents() const { return contents_; }
  QLineEdit* findField() const { return findField_; }
  // What the notice line says (an address that could not be opened, a missing page); empty when hidden.
  QString noticeText() const;

private:
  QWidget* createToolBar();
  QToolButton* addButton(QWidget* bar, const QString& text, const QString& hint, QKeyCombination key,
                         const std::function<void()>& run);
  QFrame* createNoticeBar();
  void followLink(const QUrl& link);
  void fillContents();
  void showNotice(const QString& text, const QUrl& address = {});
  void placeOnScreen();

  QTextBrowser* browser_;
  QTreeWidget* contents_;
  QLineEdit* findField_ = nullptr;
  QLabel* findResult_ = nullptr;
  QToolButton* backButton_ = nullptr;
  QToolButton* forwardButton_ = nullptr;
  QFrame* noticeBar_ = nullptr;
  QLabel* notice_ = nullptr;
  QToolButton* copyButton_ = nullptr;
  QLabel* linkLine_;
  QUrl noticeAddress_;
  AddressOpener opener_;
  bool placed_ = false;
};

}  // namespace candora
