// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One running copy of the program per user. The first copy holds a lock file and listens on a local
// socket beside it, both in the user's private runtime folder; a second copy finds the lock taken,
// asks the first copy through the socket to bring its main window to the front, and ends. A lock
// left by a copy that crashed is recognised by its dead process, or, when it names none or another
// host, by nobody answering on the socket, and taken over.

#include <QLockFile>
#include <QObject>
#include <QString>
#include <memory>

#include "LocalMessages.h"

namespace candora {

class SingleInstance : public QObject {
  Q_OBJECT
public:
  // `name` is the program's ("candora"); tests give their own so they never meet a real copy.
  explicit SingleInstance(const QString& name = QStringLiteral("candora"), QObject* parent = nullptr);
  ~SingleInstance() override;

  // True when this copy is now the one running copy; it keeps that until it is destroyed.
  bool tryAcquire();
  // From a second copy: asks the running copy to come to the front. False when it did not answer.
  bool askRunningCopyToComeForward(int timeoutMs = 1000);

  QString lockFileName() const;
  // The local socket's full path, beside the lock.
  QString serverName() const;

Q_SIGNALS:
  // The running copy is asked to bring its main window to the front.
  void raiseRequested();

private:
  bool isAbandonedLock() const;
  bool takeOverAbandonedLock();

  QString name_;
  std::unique_ptr<QLockFile> lock_;
  std::unique_ptr<LocalMessageListener> listener_;
};

// The message and title a second copy shows before it ends, translated where they are shown.
inline const char* const kAlreadyRunningText = QT_TRANSLATE_NOOP("SingleInstance", "Candora is already running.");
inline const char* const kAlreadyRunningTitle = QT_TRANSLATE_NOOP("SingleInstance", "Already running");

}  // namespace candora
