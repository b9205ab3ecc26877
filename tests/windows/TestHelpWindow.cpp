// SPDX-License-Identifier: GPL-3.0-or-later
// The help window on a small page of its own: the contents made from the headings, links within
// the help followed in the window with back and forward, outside addresses handed on (and shown
// when nothing opens them), a missing page said, and find in page starting over at the end.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTreeWidget>

#include "HelpWindow.h"
#include "TestSupport.h"
#include "WidgetApplication.h"

using namespace candora;

namespace {

// A page laid out for every test below. It has one h1, two h2 with ids, one h3 with an id and one
// h3 without. The contents test expects two top-level entries and one child, so the h1 and the
// anchorless h3 are left out. The links cover a fragment in this page, another help page with a
// fragment, two outside schemes and a file that is absent. "apple" occurs three times, in document
// order, which the find test counts on.
constexpr const char* kPage = R"(<html><head><title>Fixture</title></head><body>
<h1>Fixture</h1>
<p><a href="#second">to the second</a> <a href="other.html#far">to the other page</a>
<a href="https://example.org/x">outside</a> <a href="mailto:someone@example.org">mail</a>
<a href="gone.html">gone</a></p>
<h2 id="first">1. First</h2><p>apple</p>
<h3 id="first-a">Part A</h3><p>apple pie</p>
<h3>No anchor</h3>
%1<h2 id="second">2. Second</h2><p>apple tree</p>
</body></html>)";

// A single heading with an id, so after following a link here the contents shrink to one entry.
constexpr const char* kOtherPage = R"(<html><body><h2 id="far">Far</h2></body></html>)";

// Writes both pages into a temporary folder. It gives the window an address opener that records
// each address it is handed and returns openerWorks, so a test can see what went outside and can
// make opening fail.
struct Fixture {
  Fixture() {
    // Enough text before the second section that showing it takes scrolling.
    std::string filler;
    // Two hundred paragraphs put the second section below the first screen, which the scrolling
    // test needs.
    for (int i = 0; i < 200; ++i) filler += "<p>filler " + std::to_string(i) + "</p>";
    // arg fills the page's only placeholder, %1, with the filler.
    dir.write("page.html", QString::fromUtf8(kPage).arg(QString::fromStdString(filler)).toStdString());
    dir.write("other.html", kOtherPage);
    window.setAddressOpener([this](const QUrl& address) {
      opened.push_back(address);
      return openerWorks;
    });
  }
  // A null fragment keeps the URL free of a trailing '#', so page() without an argument compares
  // equal to the plain page's source.
  QUrl page(const QString& fragment = {}) const {
    QUrl url = QUrl::fromLocalFile(QString::fromStdString(dir.file("page.html")));
    url.setFragment(fragment.isEmpty() ? QString() : fragment);
    return url;
  }
  // Emits the browser's signal directly with the href as written in the page, so relative links
  // like "other.html#far" must be resolved by the window against the current source.
  void click(const QString& href) { Q_EMIT window.browser()->anchorClicked(QUrl(href)); }

  candora::testing::TempDir dir;
  HelpWindow window;
  std::vector<QUrl> opened;
  bool openerWorks = true;
};

}  // namespace

TEST(HelpWindowTest, ContentsListTheHeadingsWithAnAnchorAndLeadToThem) {
  Fixture f;
  f.window.showPage(f.page());
  QTreeWidget* contents = f.window.contents();
  ASSERT_EQ(contents->topLevelItemCount(), 2);
  EXPECT_EQ(contents->topLevelItem(0)->text(0), QStringLiteral("1. First"));
  ASSERT_EQ(contents->topLevelItem(0)->childCount(), 1);
  EXPECT_EQ(contents->topLevelItem(0)->child(0)->text(0), QStringLiteral("Part A"));
  // Activating the second top-level item must move the browser to that heading's anchor.
  Q_EMIT contents->itemActivated(contents->topLevelItem(1), 0);
  EXPECT_EQ(f.window.browser()->source().fragment(), QStringLiteral("second"));
  EXPECT_TRUE(f.window.isVisible());
}

// The event loop gets 50 ms so the jump to the anchor can take effect after layout; the heading
// must then lie within the viewport.
TEST(HelpWindowTest, APageAskedForAtASectionIsShownThere) {
  Fixture f;
  f.window.showPage(f.page(QStringLiteral("second")));
  candora::testing::processEventsFor(50);
  QTextBrowser* browser = f.window.browser();
  EXPECT_GT(browser->verticalScrollBar()->value(), 0);
  const QRect heading = browser->cursorRect(browser->document()->find(QStringLiteral("2. Second")));
  EXPECT_TRUE(browser->viewport()->rect().contains(heading)) << heading.y();
}

TEST(HelpWindowTest, LinksWithinTheHelpAreFollowedHereWithBackAndForward) {
  Fixture f;
  f.window.showPage(f.page(QStringLiteral("first")));
  f.click(QStringLiteral("#second"));
  EXPECT_EQ(f.window.browser()->source(), f.page(QStringLiteral("second")));
  f.click(QStringLiteral("other.html#far"));
  EXPECT_TRUE(f.window.browser()->source().path().endsWith(QStringLiteral("/other.html")));
  EXPECT_EQ(f.window.browser()->source().fragment(), QStringLiteral("far"));
  // The other page has contents of its own.
  EXPECT_EQ(f.window.contents()->topLevelItemCount(), 1);
  // History runs first, second, other page. Two steps back reach #first and one forward returns to
  // #second, so fragment moves within one page are history entries too.
  f.window.browser()->backward();
  f.window.browser()->backward();
  EXPECT_EQ(f.window.browser()->source(), f.page(QStringLiteral("first")));
  f.window.browser()->forward();
  EXPECT_EQ(f.window.browser()->source(), f.page(QStringLiteral("second")));
  EXPECT_TRUE(f.opened.empty());
  EXPECT_TRUE(f.window.noticeText().isEmpty());
}

// Outside addresses reach the opener in the order clicked and leave the browser on its page. A
// notice appears only once the opener reports failure.
TEST(HelpWindowTest, OutsideAddressesGoToTheSystemAndAreShownWhenNothingOpensThem) {
  Fixture f;
  f.window.showPage(f.page());
  const QUrl before = f.window.browser()->source();
  f.click(QStringLiteral("https://example.org/x"));
  f.click(QStringLiteral("mailto:someone@example.org"));
  ASSERT_EQ(f.opened.size(), 2u);
  EXPECT_EQ(f.opened[0], QUrl(QStringLiteral("https://example.org/x")));
  EXPECT_TRUE(f.window.noticeText().isEmpty());
  EXPECT_EQ(f.window.browser()->source(), before);

  f.openerWorks = false;
  f.click(QStringLiteral("https://example.org/x"));
  EXPECT_TRUE(f.window.noticeText().contains(QStringLiteral("https://example.org/x")))
      << f.window.noticeText().toStdString();
  EXPECT_EQ(f.window.browser()->source(), before);

  // An outside address asked for while the window is closed brings it up to say so.
  HelpWindow closed;
  // Opening fails here, so openOutside must show the hidden window for the notice to be seen.
  closed.setAddressOpener([](const QUrl&) { return false; });
  closed.openOutside(QUrl(QStringLiteral("https://example.org/site")));
  EXPECT_TRUE(closed.isVisible());
  EXPECT_TRUE(closed.noticeText().contains(QStringLiteral("https://example.org/site")));
}

// A link to an absent file names it in the notice and keeps the current page. A fresh window asked
// for an absent file still shows itself, with the path in its notice.
TEST(HelpWindowTest, AMissingPageIsSaidByName) {
  Fixture f;
  f.window.showPage(f.page());
  f.click(QStringLiteral("gone.html"));
  EXPECT_TRUE(f.window.noticeText().contains(QStringLiteral("gone.html"))) << f.window.noticeText().toStdString();
  EXPECT_EQ(f.window.browser()->source(), f.page());

  HelpWindow fresh;
  fresh.showPage(QUrl::fromLocalFile(QString::fromStdString(f.dir.file("missing/index.html"))));
  EXPECT_TRUE(fresh.isVisible());
  EXPECT_TRUE(fresh.noticeText().contains(QStringLiteral("missing/index.html")));
}

TEST(HelpWindowTest, FindGoesThroughThePageAndStartsOverAtTheOtherEnd) {
  Fixture f;
  f.window.showPage(f.page());
  QTextBrowser* browser = f.window.browser();
  std::vector<int> places;
  // Three forward finds walk the three occurrences in order, and the fourth wraps round to the
  // first.
  for (int i = 0; i < 4; ++i) {
    ASSERT_TRUE(f.window.findText(QStringLiteral("apple")));
    places.push_back(browser->textCursor().selectionStart());
  }
  EXPECT_LT(places[0], places[1]);
  EXPECT_LT(places[1], places[2]);
  EXPECT_EQ(places[3], places[0]);
  // The second argument searches backward: from the first occurrence it wraps to the last,
  // places[2].
  ASSERT_TRUE(f.window.findText(QStringLiteral("apple"), true));
  EXPECT_EQ(browser->textCursor().selectionStart(), places[2]);
  // A word the page does not hold leaves the view and the place found last as they were.
  browser->verticalScrollBar()->setValue(browser->verticalScrollBar()->maximum() / 2);
  const int scrolled = browser->verticalScrollBar()->value();
  const QTextCursor found = browser->textCursor();
  EXPECT_FALSE(f.window.findText(QStringLiteral("pear")));
  EXPECT_EQ(browser->verticalScrollBar()->value(), scrolled);
  EXPECT_EQ(browser->textCursor(), found);
}

// Fragment-only, relative and file: addresses all count as inside; only http, https and mailto
// here count as outside.
TEST(HelpWindowTest, OnlyAddressesWithAnotherSchemeThanAFileAreOutside) {
  for (const char* outside : {"https://example.org", "http://example.org/a#b", "mailto:a@example.org"})
    EXPECT_TRUE(isOutsideAddress(QUrl(QString::fromLatin1(outside)))) << outside;
  for (const char* inside :
       {"#about", "other.html#x", "file:///usr/share/candora/help/en/index.html", "../ja/index.html"})
    EXPECT_FALSE(isOutsideAddress(QUrl(QString::fromLatin1(inside)))) << inside;
}
