// SPDX-License-Identifier: GPL-3.0-or-later
#include "ExtraChartsDialog.h"

#include <QAction>
#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>

#include "Messages.h"

namespace candora {

namespace {

constexpr int kItemHeight = 16;
constexpr int kColorRole = Qt::UserRole + 1;

// The dialog's look at its own texts: an 8-pixel margin and 6 pixels between neighbours, and the
// least size of each control. A longer text makes its control, and the dialog, larger.
constexpr int kMargin = 8;
constexpr int kSpacing = 6;
constexpr QSize kAddButtonSize(41, 48);  // as tall as the two boxes beside it
constexpr int kBoxHeight = 21;
constexpr int kBoxWidth = 101;  // wider when the longest item needs it, as Qt measures a box
constexpr int kListHeight = 176;
constexpr QSize kLowerButtonSize(65, 24);

// A square in the setup's colour, then its text in silver; the selection is not highlighted, so
// the colours always read true.
class SetupItemDelegate : public QStyledItemDelegate {
public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    painter->save();
    const QRect r = option.rect;
    const QColor color = QColor::fromRgba(index.data(kColorRole).toUInt());
    painter->setFont(option.font);
    painter->setPen(color);
    painter->drawText(QRect(r.left() + 2, r.top(), 14, r.height()), Qt::AlignVCenter | Qt::AlignLeft,
                      QStringLiteral("■"));
    painter->setPen(QColor(192, 192, 192));
    const QRect textRect(r.left() + 16, r.top(), r.width() - 16, r.height());
    const QString text =
        option.fontMetrics.elidedText(index.data(Qt::DisplayRole).toString(), Qt::ElideRight, textRect.width());
    painter->drawText(textRect, Qt::AlignVCenter | Qt::AlignLeft, text);
    painter->restore();
  }

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    return {QStyledItemDelegate::sizeHint(option, index).width(), kItemHeight};
  }
};

const char* kButtonStyle =
    "QPushButton { background: rgb(66,66,66); color: white; border: 1px solid rgb(90,90,90); padding: 0 6px; }"
    "QPushButton:hover { background: rgb(128,128,128); }"
    "QPushButton:pressed { background: rgb(40,40,40); }";
const char* kBoxStyle =
    "QComboBox { background: rgb(66,66,66); color: silver; border: 1px solid rgb(90,90,90); padding-left: 3px; }"
    "QComboBox QAbstractItemView { background: rgb(66,66,66); color: silver; selection-background-color: "
    "rgb(110,110,110); }";

}  // namespace

ExtraChartsDialog::ExtraChartsDialog(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setWindowTitle(tr("Extra charts"));
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, Qt::black);
  setPalette(p);
  buildControls();
  // Escape closes it as its × does. A shortcut, so it is the dialog's before the drill's keys (where
  // Escape on a question abandons the test) see it.
  auto* close = new QAction(this);
  close->setShortcut(QKeySequence(Qt::Key_Escape));
  close->setShortcutContext(Qt::WindowShortcut);
  connect(close, &QAction::triggered, this, &QWidget::close);
  addAction(close);
  // The constructor: the boxes hold every kind and period, the first of each selected.
  for (int i = 0; i < kChartValueTypeCount; ++i)
    chartKindList_->addItem(QString::fromStdString(toString(fromOrdinal<ChartValueType>(i))));
  for (int i = 0; i < kCalcPeriodCount; ++i) {
    const CalcPeriod period = fromOrdinal<CalcPeriod>(i);
    periodListAll_->addItem(QString::fromStdString(toString(period)));
    if (isBarPeriod(period)) periodListBarOnly_->addItem(QString::fromStdString(toString(period)));
  }
  chartKindList_->setCurrentIndex(0);
  periodListAll_->setCurrentIndex(0);
  periodListBarOnly_->setCurrentIndex(0);
  selectChartValueType(0);
  // Its size is known before it first shows, so that the places the settings give the windows at
  // first start make room for it.
  layout()->activate();
}

void ExtraChartsDialog::buildControls() {
  // The boxes' look comes from the dialog, set before they are made: a box given a style sheet of
  // its own makes its drop-down view there and then, which would cost most of the dialog's making.
  setStyleSheet(QString::fromLatin1(kBoxStyle));
  addButton_ = new QPushButton(tr("Add"), this);
  chartKindList_ = new QComboBox(this);
  periodListBarOnly_ = new QComboBox(this);
  periodListAll_ = new QComboBox(this);
  setupList_ = new QListWidget(this);
  setupList_->setSelectionMode(QAbstractItemView::SingleSelection);
  setupList_->setItemDelegate(new SetupItemDelegate(setupList_));
  // Small enough that "移動平均±2SD / 20 Bar" fits the narrow list.
  QFont listFont = setupList_->font();
  listFont.setPixelSize(10);
  setupList_->setFont(listFont);
  setupList_->setStyleSheet("QListWidget { background: black; color: silver; border: 1px solid rgb(66,66,66); }");
  deleteAllButton_ = new QPushButton(tr("Clear"), this);
  deleteButton_ = new QPushButton(tr("Delete"), this);
  for (QPushButton* b : {addButton_, deleteAllButton_, deleteButton_}) {
    b->setStyleSheet(kButtonStyle);
    b->setFocusPolicy(Qt::NoFocus);
  }
  addButton_->setToolTip(tr("Adds the chosen line to the chart"));
  deleteButton_->setToolTip(tr("Deletes the selected line"));
  deleteAllButton_->setToolTip(tr("Deletes every line"));
  chartKindList_->setAccessibleName(tr("Kind of line"));
  for (QComboBox* c : {periodListBarOnly_, periodListAll_}) c->setAccessibleName(tr("Period"));
  setupList_->setAccessibleName(tr("Lines on the chart"));
  layOutControls();

  connect(addButton_, &QPushButton::clicked, this, [this] { onAddClicked(); });
  connect(deleteButton_, &QPushButton::clicked, this, [this] { onDeleteClicked(); });
  connect(deleteAllButton_, &QPushButton::clicked, this, [this] { onDeleteAllClicked(); });
  // Only the user's choices: the program's own setCurrentIndex calls must not loop back here.
  connect(chartKindList_, &QComboBox::activated, this, [this] { onChartKindChanged(); });
  connect(periodListBarOnly_, &QComboBox::activated, this, [this] { onPeriodChanged(); });
  connect(periodListAll_, &QComboBox::activated, this, [this] { onPeriodChanged(); });
  connect(setupList_, &QListWidget::itemClicked, this, [this] { onSetupClicked(); });
}

void ExtraChartsDialog::layOutControls() {
  addButton_->setMinimumSize(kAddButtonSize);
  for (QComboBox* c : {chartKindList_, periodListBarOnly_, periodListAll_}) c->setMinimumSize(kBoxWidth, kBoxHeight);
  // The period boxes share one place and at most one shows; the place stays when neither does, so
  // that nothing moves as the kind changes.
  for (QComboBox* c : {periodListBarOnly_, periodListAll_}) {
    QSizePolicy policy = c->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    c->setSizePolicy(policy);
  }
  // The list is as wide as the controls above and below it need, and of a set height: its own
  // size hint is a generous default that would set the dialog's size instead.
  setupList_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  setupList_->setFixedHeight(kListHeight);
  for (QPushButton* b : {deleteAllButton_, deleteButton_}) b->setMinimumSize(kLowerButtonSize);

  auto* choice = new QGridLayout;
  choice->setSpacing(kSpacing);
  choice->addWidget(addButton_, 0, 0, 2, 1);
  choice->addWidget(chartKindList_, 0, 1);
  choice->addWidget(periodListBarOnly_, 1, 1);
  choice->addWidget(periodListAll_, 1, 1);
  // Room a longer caption elsewhere makes goes to the boxes, not to Add.
  choice->setColumnStretch(1, 1);

  // Clear at the left, Delete at the right, away from each other.
  auto* removal = new QHBoxLayout;
  removal->setSpacing(kSpacing);
  removal->addWidget(deleteAllButton_);
  removal->addStretch();
  removal->addWidget(deleteButton_);

  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
  column->setSpacing(kSpacing);
  column->addLayout(choice);
  column->addWidget(setupList_);
  column->addLayout(removal);
  // The dialog is as large as its controls need, and the user cannot resize it.
  column->setSizeConstraint(QLayout::SetFixedSize);
}

void ExtraChartsDialog::setSetupList(LineChartSetupList* list) {
  list_ = list;
  refreshList();
}

int ExtraChartsDialog::selectedChartValueType() const { return chartKindList_->currentIndex(); }

int ExtraChartsDialog::selectedCalcPeriod() const {
  switch (periodGroup(fromOrdinal<ChartValueType>(selectedChartValueType()))) {
    case 1: return periodListBarOnly_->currentIndex();
    case 2: return periodListAll_->currentIndex();
    default: return 0;
  }
}

void ExtraChartsDialog::selectChartValueType(int value) {
  chartKindList_->setCurrentIndex(value);
  const int group = periodGroup(fromOrdinal<ChartValueType>(value));
  periodListBarOnly_->setVisible(group == 1);
  periodListAll_->setVisible(group == 2);
  updateSelectedSetup();
}

void ExtraChartsDialog::selectCalcPeriod(int value) {
  switch (periodGroup(fromOrdinal<ChartValueType>(selectedChartValueType()))) {
    case 1: periodListBarOnly_->setCurrentIndex(value); break;
    case 2: periodListAll_->setCurrentIndex(value); break;
    default: break;
  }
  updateSelectedSetup();
}

void ExtraChartsDialog::updateSelectedSetup() {
  const int selected = selectedListIndex();
  if (!list_ || selected < 0) return;
  list_->setItem(selected, fromOrdinal<ChartValueType>(selectedChartValueType()),
                 fromOrdinal<CalcPeriod>(selectedCalcPeriod()));
  refreshList();
}

int ExtraChartsDialog::selectedListIndex() const {
  const auto selected = setupList_->selectionModel()->selectedRows();
  return selected.isEmpty() ? -1 : selected.front().row();
}

void ExtraChartsDialog::loadSelectedSetup() {
  const int selected = selectedListIndex();
  if (!list_ || selected < 0) return;
  const LineChartSetupRecord setup = list_->at(selected);
  selectChartValueType(ordinal(setup.chartValueType));
  selectCalcPeriod(ordinal(setup.calcPeriod));
}

void ExtraChartsDialog::refreshList() {
  const int selected = selectedListIndex();
  setupList_->clear();
  const int count = list_ ? list_->count() : 0;
  // Every row in one insertion: one by one, each insertion costs the view a pass over the rows
  // already there, and the fill grows with the square of their number.
  QStringList texts;
  texts.reserve(count);
  for (int i = 0; i < count; ++i) texts.append(QString::fromStdString(list_->at(i).toString()));
  setupList_->addItems(texts);
  for (int i = 0; i < count; ++i) {
    QListWidgetItem* item = setupList_->item(i);
    item->setToolTip(texts[i]);
    item->setData(kColorRole, QVariant::fromValue<uint>(lineChartColor(i).argb()));
  }
  if (selected >= 0 && selected < count) setupList_->setCurrentRow(selected);
}

void ExtraChartsDialog::redraw() {
  if (redraw_) redraw_();
}

void ExtraChartsDialog::onAddClicked() {
  if (!list_) return;
  if (!list_->add(fromOrdinal<ChartValueType>(selectedChartValueType()),
                  fromOrdinal<CalcPeriod>(selectedCalcPeriod()))) {
    report(Severity::Information, tr("A chart shows at most %1 extra line charts. Delete one to add another.")
                                      .arg(LineChartSetupList::kMaxCount)
                                      .toStdString());
    return;
  }
  refreshList();
  redraw();
}

void ExtraChartsDialog::onDeleteClicked() {
  const int selected = selectedListIndex();
  if (!list_ || selected < 0) return;
  list_->deleteItem(selected);
  refreshList();
  redraw();
}

void ExtraChartsDialog::onDeleteAllClicked() {
  if (!list_) return;
  list_->clearAll();
  refreshList();
  redraw();
}

void ExtraChartsDialog::onChartKindChanged() {
  selectChartValueType(selectedChartValueType());
  redraw();
}

void ExtraChartsDialog::onPeriodChanged() {
  selectCalcPeriod(selectedCalcPeriod());
  redraw();
}

void ExtraChartsDialog::onSetupClicked() { loadSelectedSetup(); }

}  // namespace candora
