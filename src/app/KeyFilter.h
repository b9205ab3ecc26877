// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The drill's keys in every window of the program: a key pressed in any of them reaches the main
// window's page on show. An open drop-down list or message box keeps its keys, and a list with the
// focus keeps Space, L and S, which pick and find its items.

#include <QObject>
#include <functional>

#include "MainPage.h"

class QWidget;

namespace candora {

class KeyFilter : public QObject {
public:
  // `page` tells the main window's page on show, `isOurs` whether a window is the program's, and
  // `run` carries out a key's command on that page.
  KeyFilter(std::function<MainPage()> page, std::function<bool(const QWidget*)> isOurs, std::function<void(int)> run);

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  std::function<MainPage()> page_;
  std::function<bool(const QWidget*)> isOurs_;
  std::function<void(int)> run_;
};

}  // namespace candora
