// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A help page read as the well-formed XHTML it is written in, for the tests that hold the page to
// what the program does: its anchors, its links, and the elements whose class marks a fact the
// tests check (a key row, a folder, a command), each with its text and the keys written in it.

#include <QString>
#include <QStringList>
#include <QXmlStreamReader>
#include <QFile>
#include <set>
#include <vector>

namespace candora::testing {

struct MarkedElement {
  QString name;
  QStringList classes;
  QString text;
  // The <kbd> texts inside it (or its own text when it is a kbd).
  QStringList keys;
  qint64 line = 0;

  bool hasClass(const QString& c) const { return classes.contains(c); }
  // The part after `prefix` of each class that starts with it ("cmd-next" → "next").
  QStringList classesAfter(const QString& prefix) const {
    QStringList found;
    for (const QString& c : classes)
      if (c.startsWith(prefix)) found << c.mid(prefix.size());
    return found;
  }
};

struct HelpLink {
  QString href;
  qint64 line = 0;
};

struct HelpPage {
  QString file;
  QString error;  // empty when the page is well formed
  std::set<QString> anchors;
  std::vector<HelpLink> links;
  // The src of every <img>: the pictures the page shows.
  std::vector<HelpLink> images;
  std::vector<MarkedElement> marked;

  std::vector<MarkedElement> withClass(const QString& c) const {
    std::vector<MarkedElement> found;
    for (const MarkedElement& e : marked)
      if (e.hasClass(c)) found.push_back(e);
    return found;
  }
  QStringList textsWithClass(const QString& c) const {
    QStringList texts;
    for (const MarkedElement& e : withClass(c)) texts << e.text.simplified();
    return texts;
  }
};

inline HelpPage readHelpPage(const QString& fileName) {
  HelpPage page;
  page.file = fileName;
  QFile file(fileName);
  if (!file.open(QIODevice::ReadOnly)) {
    page.error = QStringLiteral("cannot open ") + fileName;
    return page;
  }
  QXmlStreamReader xml(&file);
  std::vector<MarkedElement> open;
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isStartElement()) {
      const auto attributes = xml.attributes();
      const QString name = xml.name().toString();
      if (const QString id = attributes.value(QStringLiteral("id")).toString(); !id.isEmpty()) page.anchors.insert(id);
      if (name == QLatin1String("a")) {
        if (const QString n = attributes.value(QStringLiteral("name")).toString(); !n.isEmpty()) page.anchors.insert(n);
        if (attributes.hasAttribute(QStringLiteral("href")))
          page.links.push_back({attributes.value(QStringLiteral("href")).toString(), xml.lineNumber()});
      }
      if (name == QLatin1String("img"))
        page.images.push_back({attributes.value(QStringLiteral("src")).toString(), xml.lineNumber()});
      MarkedElement element;
      element.name = name;
      element.classes = attributes.value(QStringLiteral("class")).toString().split(' ', Qt::SkipEmptyParts);
      element.line = xml.lineNumber();
      open.push_back(element);
    } else if (xml.isCharacters()) {
      for (MarkedElement& e : open) e.text += xml.text();
    } else if (xml.isEndElement() && !open.empty()) {
      MarkedElement done = open.back();
      open.pop_back();
      if (done.name == QLatin1String("kbd")) {
        done.keys = QStringList{done.text.trimmed()};
        for (MarkedElement& e : open) e.keys << done.text.trimmed();
      }
      if (!done.classes.isEmpty()) page.marked.push_back(done);
    }
  }
  if (xml.hasError())
    page.error = QStringLiteral("%1:%2: %3").arg(fileName).arg(xml.lineNumber()).arg(xml.errorString());
  return page;
}

}  // namespace candora::testing
