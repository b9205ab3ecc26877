// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every text a window shows a user or a screen reader: titles, labels, buttons, list and box items,
// tool and status tips, accessible names and descriptions, and the texts of the actions and menus
// its widgets carry. Only what is on show counts: hidden widgets and the pages not shown are read
// when they are.

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QTextDocumentFragment>
#include <QToolButton>
#include <QWidget>
#include <vector>

namespace candora::testing {

struct ShownText {
  QString where;
  QString text;
};

// The words of a text, without the markup of a rich one.
inline QString plainText(const QString& text) {
  return Qt::mightBeRichText(text) ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
}

class ShownTexts {
public:
  void read(const QWidget* window) {
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(const_cast<QWidget*>(window));
    for (const QWidget* w : widgets)
      if (w->isVisible()) readWidget(w);
  }

  void add(const QString& where, const QString& text) {
    if (!text.trimmed().isEmpty()) texts_.push_back({where, plainText(text)});
  }

  const std::vector<ShownText>& texts() const { return texts_; }

private:
  void readWidget(const QWidget* w) {
    const QString where = w->window()->windowTitle() + QStringLiteral(" / ") +
                          QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(' ') + w->objectName();
    if (w->isWindow()) add(where + QStringLiteral(" title"), w->windowTitle());
    add(where + QStringLiteral(" tool tip"), w->toolTip());
    add(where + QStringLiteral(" status tip"), w->statusTip());
    add(where + QStringLiteral(" accessible name"), w->accessibleName());
    add(where + QStringLiteral(" accessible description"), w->accessibleDescription());
    if (const auto* label = qobject_cast<const QLabel*>(w)) add(where, label->text());
    if (const auto* button = qobject_cast<const QAbstractButton*>(w)) add(where, button->text());
    if (const auto* line = qobject_cast<const QLineEdit*>(w)) {
      add(where, line->text());
      add(where + QStringLiteral(" placeholder"), line->placeholderText());
    }
    if (const auto* box = qobject_cast<const QComboBox*>(w))
      for (int i = 0; i < box->count(); ++i) {
        add(where + QStringLiteral(" item"), box->itemText(i));
        // What a box's item explains, shown beside it when chosen.
        if (box->itemData(i).typeId() == QMetaType::QString) add(where + " item data", box->itemData(i).toString());
      }
    if (const auto* list = qobject_cast<const QListWidget*>(w))
      for (int i = 0; i < list->count(); ++i) {
        add(where + QStringLiteral(" item"), list->item(i)->text());
        add(where + QStringLiteral(" item tip"), list->item(i)->toolTip());
      }
    readActions(where, w->actions());
    if (const auto* tool = qobject_cast<const QToolButton*>(w); tool && tool->menu())
      readActions(where + QStringLiteral(" menu"), tool->menu()->actions());
  }

  void readActions(const QString& where, const QList<QAction*>& actions) {
    for (const QAction* a : actions) {
      if (a->isSeparator()) continue;
      const QString at = where + QStringLiteral(" action ") + a->text();
      add(at, a->text());
      add(at + QStringLiteral(" icon text"), a->iconText());
      add(at + QStringLiteral(" tool tip"), a->toolTip());
      add(at + QStringLiteral(" status tip"), a->statusTip());
      if (a->menu()) readActions(at, a->menu()->actions());
    }
  }

  std::vector<ShownText> texts_;
};

}  // namespace candora::testing
