// SPDX-License-Identifier: GPL-3.0-or-later
#include "SingleInstance.h"

#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QSysInfo>

namespace candora {

namespace {

constexpr char kRaiseRequest[] = "raise\n";

// A lock file is made first and written a moment later. Until it is this old, a lock without a
// process in it may belong to a copy that is starting right now.
constexpr qint64 kLockWritingMs = 5000;
constexpr int kAnswerTimeoutMs = 500;

// The runtime folder is the user's own, private to them (the session or Qt makes it 0700), so two
// people on one machine each run their own copy and nobody else can take the names. Without one,
// the shared temporary folder with the user's number in the name.
QString privatePath(const QString& name) {
  const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (!runtime.isEmpty()) return runtime + '/' + name;
  return QDir::tempPath() + '/' + name + '-' + QString::number(::getuid());
}

bool isFresh(const QString& fileName) {
  const QDateTime modified = QFileInfo(fileName).lastModified();
  return modified.isValid() && qAbs(modified.msecsTo(QDateTime::currentDateTime())) < kLockWritingMs;
}

}  // namespace

SingleInstance::SingleInstance(const QString& name, QObject* parent) : QObject(parent), name_(name) {}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::lockFileName() const { return privatePath(name_) + ".lock"; }

QString SingleInstance::serverName() const { return privatePath(name_) + ".socket"; }

bool SingleInstance::tryAcquire() {
  lock_ = std::make_unique<QLockFile>(lockFileName());
  // Never stale by age: a copy may run for days. A lock whose process is gone is stale at once.
  lock_->setStaleLockTime(0);
  if (!lock_->tryLock(0) && !(lock_->error() == QLockFile::LockFailedError && takeOverAbandonedLock())) {
    lock_.reset();
    return false;
  }
  listener_ = std::make_unique<LocalMessageListener>();
  if (listener_->listen(serverName())) {
    connect(listener_.get(), &LocalMessageListener::received, this, [this](const QByteArray& message) {
      if (message.startsWith("raise")) Q_EMIT raiseRequested();
    });
  }
  // Without the socket the copy still runs alone; a second copy just cannot raise it.
  return true;
}

// QLockFile judges a lock by the process written in it, on this host only. A lock left empty by a
// kill between making and writing it, or one written under another host name (the machine was
// renamed since; the runtime folder is never shared between machines), it would keep for ever.
// Such a lock is abandoned when it is no longer fresh and no copy answers on the socket.
bool SingleInstance::isAbandonedLock() const {
  qint64 pid = 0;
  QString host;
  QString application;
  if (lock_->getLockInfo(&pid, &host, &application) && (host.isEmpty() || host == QSysInfo::machineHostName()))
    return false;
  if (isFresh(lockFileName())) return false;
  return !isListening(serverName(), kAnswerTimeoutMs);
}

bool SingleInstance::takeOverAbandonedLock() {
  // Two copies starting at once must not both remove it: the second would remove the first's new lock.
  QLockFile removal(lockFileName() + ".rmlock");
  if (!removal.tryLock(0)) return false;
  if (!isAbandonedLock() || !lock_->removeStaleLockFile()) return false;
  return lock_->tryLock(0);
}

bool SingleInstance::askRunningCopyToComeForward(int timeoutMs) {
  return sendLocalMessage(serverName(), kRaiseRequest, timeoutMs);
}

}  // namespace candora
