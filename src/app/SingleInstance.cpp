#include "SingleInstance.h"

#include <QDir>
#include <QLocalSocket>
#include <QStandardPaths>

namespace candora {

namespace {

constexpr char kRaiseRequest[] = "raise\n";

// Per user: two people on one machine each run their own copy.
QString runtimeFolder() {
  QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (folder.isEmpty()) folder = QDir::tempPath();
  return folder;
}

}  // namespace

SingleInstance::SingleInstance(const QString& name, QObject* parent) : QObject(parent), name_(name) {}

SingleInstance::~SingleInstance() {
  if (server_) server_->close();
}

QString SingleInstance::lockFileName() const { return runtimeFolder() + "/" + name_ + ".lock"; }

bool SingleInstance::tryAcquire() {
  lock_ = std::make_unique<QLockFile>(lockFileName());
  // Never stale by age: a copy may run for days. A lock whose process is gone is stale at once.
  lock_->setStaleLockTime(0);
  if (!lock_->tryLock(0)) {
    lock_.reset();
    return false;
  }
  server_ = std::make_unique<QLocalServer>();
  server_->setSocketOptions(QLocalServer::UserAccessOption);
  // A socket file left by a crashed copy would keep listen() from working.
  QLocalServer::removeServer(name_);
  if (server_->listen(name_)) {
    connect(server_.get(), &QLocalServer::newConnection, this, &SingleInstance::onNewConnection);
  }
  // Without the socket the copy still runs alone; a second copy just cannot raise it.
  return true;
}

void SingleInstance::onNewConnection() {
  while (QLocalSocket* socket = server_->nextPendingConnection()) {
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
      if (socket->readAll().startsWith("raise")) Q_EMIT raiseRequested();
      socket->disconnectFromServer();
    });
  }
}

bool SingleInstance::askRunningCopyToComeForward(int timeoutMs) {
  QLocalSocket socket;
  socket.connectToServer(name_);
  if (!socket.waitForConnected(timeoutMs)) return false;
  socket.write(kRaiseRequest);
  return socket.waitForBytesWritten(timeoutMs);
}

}  // namespace candora
