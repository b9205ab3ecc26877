// SPDX-License-Identifier: GPL-3.0-or-later
#include "PracticeModeBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>

namespace candora {

namespace {

// Set on the whole box, so it styles both check boxes, the list and the list's popup view;
// combobox-popup: 0 asks for a plain scrolling list as the popup.
const char* kBoxStyle =
    "QCheckBox { color: rgb(190, 195, 215); font-size: 11px; spacing: 3px; }"
    "QCheckBox::indicator { width: 9px; height: 9px; border: 1px solid rgb(120, 130, 165);"
    " background: rgb(34, 40, 58); border-radius: 2px; }"
    "QCheckBox::indicator:checked { background: rgb(40, 150, 100); border-color: rgb(150, 220, 180); }"
    "QComboBox { background: rgb(34, 40, 58); color: white; font-size: 11px; border: 1px solid rgb(70, 76, 96);"
    " border-radius: 3px; padding: 0px 2px; combobox-popup: 0; }"
    "QComboBox:hover, QComboBox:focus { border-color: rgb(120, 130, 165); }"
    "QComboBox QAbstractItemView { background: rgb(34, 40, 58); color: white; font-size: 11px;"
    " selection-background-color: rgb(40, 110, 235); border: 1px solid rgb(70, 76, 96); outline: 0; }";

}  // namespace

PracticeModeBox::PracticeModeBox(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("practiceModeBox"));
  setStyleSheet(QString::fromLatin1(kBoxStyle));
  blind_ = new QCheckBox(tr("Blind"), this);
  blind_->setObjectName(QStringLiteral("blindBox"));
  blind_->setToolTip(
      tr("Blind  The questions show no dates and no price levels, only times of day and pips from "
         "the last close; the answer reveals them (help, chapter 2)"));
  mirror_ = new QCheckBox(tr("Mirror"), this);
  mirror_->setObjectName(QStringLiteral("mirrorBox"));
  mirror_->setToolTip(
      tr("Mirror  About half the questions, at random, are shown upside down and judged as "
         "shown; the answer says which (help, chapter 2)"));
  years_ = new QComboBox(this);
  years_->setObjectName(QStringLiteral("yearsList"));
  years_->setToolTip(tr("Years  The years the charts of a test start in (help, chapter 2)"));
  // Each span is stored with its enum value as int item data; kind() and setKind() convert through
  // that data, so the row order does not matter.
  for (const YearSpan span : {YearSpan::From2007To2010, YearSpan::From1999To2024})
    years_->addItem(QString::fromStdString(toString(span)), static_cast<int>(span));
  years_->setFixedHeight(17);
  // StrongFocus lets each control take focus by Tab as well as by click.
  for (QWidget* w : {static_cast<QWidget*>(blind_), static_cast<QWidget*>(mirror_), static_cast<QWidget*>(years_)})
    w->setFocusPolicy(Qt::StrongFocus);

  // The box takes the width of the lists above it and never widens the page: the first edition's
  // window keeps its size.
  setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  // No margins and a trailing stretch keep the three controls packed at the left of whatever width
  // the box is given.
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(3);
  row->addWidget(blind_);
  row->addWidget(mirror_);
  row->addWidget(years_);
  row->addStretch(1);
}

TestKind PracticeModeBox::kind() const {
  // Read from the controls on every call, so it always matches what is shown.
  TestKind kind;
  kind.blind = blind_->isChecked();
  kind.mirror = mirror_->isChecked();
  kind.years = static_cast<YearSpan>(years_->currentData().toInt());
  return kind;
}

void PracticeModeBox::setKind(const TestKind& kind) {
  blind_->setChecked(kind.blind);
  mirror_->setChecked(kind.mirror);
  // A span that is not in the list makes findData() return -1; std::max clamps that to 0, so the
  // first span is shown rather than an empty list.
  years_->setCurrentIndex(std::max(0, years_->findData(static_cast<int>(kind.years))));
}

}  // namespace candora
