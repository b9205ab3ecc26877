// SPDX-License-Identifier: GPL-3.0-or-later
#include "ImportDialog.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>

namespace candora {

namespace {

// The zones real exports come in, with what they are, as README lists them.
struct ZoneChoice {
  const char* zone;
  const char* what;
};
// The first entry, "UTC", is the one the box opens on and the one timeZone() turns into an empty
// string; the hint line starts on its description because the box starts at index 0.
constexpr ZoneChoice kZones[] = {
    {"UTC", QT_TRANSLATE_NOOP("candora::ImportDialog", "UTC (times with Z or an offset are read as they say)")},
    {"-05:00", QT_TRANSLATE_NOOP("candora::ImportDialog", "New York standard time all year (UTC−5)")},
    {"America/New_York+7",
     QT_TRANSLATE_NOOP("candora::ImportDialog", "server time: UTC+2, UTC+3 in New York's summer time")},
    {"America/New_York", QT_TRANSLATE_NOOP("candora::ImportDialog", "New York local time")},
    {"Europe/London", QT_TRANSLATE_NOOP("candora::ImportDialog", "London local time")},
    {"Asia/Tokyo", QT_TRANSLATE_NOOP("candora::ImportDialog", "Tokyo (UTC+9)")},
};

}  // namespace

ImportDialog::ImportDialog(const QString& fileName, std::optional<Pair> proposed, QWidget* parent)
    : QDialog(parent), pairList_(new QComboBox(this)), zoneList_(new QComboBox(this)) {
  setWindowTitle(tr("Import price data — Candora"));
  // Each pair is stored with its ordinal as item data, so findData() and pair() go by ordinal
  // rather than by the row shown.
  for (uint8_t p = 0; p < kPairCount; ++p) pairList_->addItem(QString::fromStdString(toString(Pair(p))), p);
  // With no proposed pair the index is -1, leaving no row chosen; findData() also gives -1 for a
  // pair not in the list. Either way Import stays disabled until the user picks one.
  pairList_->setCurrentIndex(proposed ? pairList_->findData(ordinal(*proposed)) : -1);
  pairList_->setToolTip(tr("The pair the file's bars belong to"));
  zoneList_->setEditable(true);
  // The translated description rides along as item data, and the hint line shows it whenever the
  // chosen row changes.
  for (const ZoneChoice& z : kZones) zoneList_->addItem(QString::fromUtf8(z.zone), tr(z.what));
  zoneList_->setToolTip(
      tr("What the file's times are in: an IANA name (Europe/Helsinki), an offset "
         "(-05:00) or a zone shifted by whole hours (America/New_York+7)"));

  auto* form = new QFormLayout(this);
  form->addRow(tr("File"), new QLabel(QFileInfo(fileName).fileName(), this));
  form->addRow(tr("Pair"), pairList_);
  form->addRow(tr("Times in"), zoneList_);
  auto* hint = new QLabel(tr(kZones[0].what), this);
  hint->setWordWrap(true);
  form->addRow(QString(), hint);
  connect(zoneList_, &QComboBox::currentIndexChanged, hint,
          [this, hint](int i) { hint->setText(zoneList_->itemData(i).toString()); });
  // The pair cannot be told from the file alone: the Import button waits for the user's choice.
  auto* pairHint = new QLabel(tr("Choose the pair the file's bars belong to: its name did not say."), this);
  pairHint->setWordWrap(true);
  form->addRow(QString(), pairHint);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  QPushButton* import = buttons->button(QDialogButtonBox::Ok);
  import->setText(tr("Import"));
  form->addRow(buttons);
  // Run once now and again on every pair change, so Import is enabled and the pair hint hidden
  // exactly when a row is chosen.
  const auto showChoice = [this, import, pairHint] {
    const bool chosen = pairList_->currentIndex() >= 0;
    import->setEnabled(chosen);
    pairHint->setVisible(!chosen);
  };
  showChoice();
  connect(pairList_, &QComboBox::currentIndexChanged, this, showChoice);
  // Acceptance is checked again here, so pair() after an accepted dialog reads a chosen row.
  connect(buttons, &QDialogButtonBox::accepted, this, [this] {
    if (pairList_->currentIndex() >= 0) accept();
  });
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

// Finds the one button box the constructor made among the dialog's children.
QPushButton* ImportDialog::importButton() const { return findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok); }

// Meant for after acceptance: with no row chosen, currentData() is an invalid variant whose
// toInt() is 0.
Pair ImportDialog::pair() const { return fromOrdinal<Pair>(pairList_->currentData().toInt()); }

std::string ImportDialog::timeZone() const {
  // Reads the edit text, so a zone the user typed is returned as typed, trimmed. Only an exact
  // "UTC" becomes empty: " UTC " trims to it, "utc" is returned unchanged.
  const std::string zone = zoneList_->currentText().trimmed().toStdString();
  return zone == "UTC" ? std::string() : zone;
}

}  // namespace candora
