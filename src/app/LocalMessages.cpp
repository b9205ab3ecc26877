// SPDX-License-Identifier: GPL-3.0-or-later
#include "LocalMessages.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QFile>
#include <QSocketNotifier>
#include <algorithm>
#include <cerrno>
#include <cstring>

namespace candora {

namespace {

bool toAddress(const QString& path, sockaddr_un& address) {
  const QByteArray bytes = QFile::encodeName(path);
  address = {};
  address.sun_family = AF_UNIX;
  if (bytes.isEmpty() || static_cast<std::size_t>(bytes.size()) >= sizeof(address.sun_path)) return false;
  std::memcpy(address.sun_path, bytes.constData(), static_cast<std::size_t>(bytes.size()));
  return true;
}

int newSocket() { return ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0); }

void pause(const QDeadlineTimer& deadline) {
  ::poll(nullptr, 0, static_cast<int>(std::min<qint64>(deadline.remainingTime(), 5)));
}

// A socket connected to the listener at `path`, or -1. A listener that is not there refuses at
// once; one whose queue is full is asked again until the deadline.
int connectTo(const QString& path, const QDeadlineTimer& deadline) {
  sockaddr_un address;
  if (!toAddress(path, address)) return -1;
  const int fd = newSocket();
  if (fd < 0) return -1;
  do {
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) return fd;
    if (errno != EAGAIN && errno != EINTR) break;
    pause(deadline);
  } while (!deadline.hasExpired());
  ::close(fd);
  return -1;
}

bool writeAll(int fd, const QByteArray& bytes, const QDeadlineTimer& deadline) {
  qsizetype written = 0;
  while (written < bytes.size()) {
    const ssize_t n =
        ::send(fd, bytes.constData() + written, static_cast<std::size_t>(bytes.size() - written), MSG_NOSIGNAL);
    if (n > 0) {
      written += n;
      continue;
    }
    if (n < 0 && errno != EAGAIN && errno != EINTR) return false;
    if (deadline.hasExpired()) return false;
    pollfd p{fd, POLLOUT, 0};
    ::poll(&p, 1, static_cast<int>(std::max<qint64>(deadline.remainingTime(), 0)));
  }
  return true;
}

}  // namespace

LocalMessageListener::LocalMessageListener(QObject* parent) : QObject(parent) {}

LocalMessageListener::~LocalMessageListener() { close(); }

bool LocalMessageListener::listen(const QString& path) {
  close();
  sockaddr_un address;
  if (!toAddress(path, address)) return false;
  const int fd = newSocket();
  if (fd < 0) return false;
  // A socket file left by a crashed copy would keep bind() from working. The caller holds the
  // lock, so no running copy listens there.
  ::unlink(address.sun_path);
  // The socket file takes its mode from the umask: made with none for the group and others, so
  // that nobody else can connect, even between bind() and a chmod().
  const mode_t umaskBefore = ::umask(077);
  const bool bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  ::umask(umaskBefore);
  if (!bound || ::listen(fd, 8) != 0) {
    ::close(fd);
    if (bound) ::unlink(address.sun_path);
    return false;
  }
  fd_ = fd;
  path_ = path;
  notifier_ = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
  connect(notifier_.get(), &QSocketNotifier::activated, this, [this] { acceptConnections(); });
  return true;
}

void LocalMessageListener::close() {
  while (!connections_.empty()) dropConnection(connections_.begin()->first);
  if (fd_ < 0) return;
  notifier_.reset();
  ::close(fd_);
  fd_ = -1;
  QFile::remove(path_);
  path_.clear();
}

void LocalMessageListener::acceptConnections() {
  for (;;) {
    const int fd = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (fd < 0) return;
    auto notifier = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
    connect(notifier.get(), &QSocketNotifier::activated, this, [this, fd] { readConnection(fd); });
    connections_[fd] = std::move(notifier);
  }
}

// One message per connection: the first bytes to arrive are it.
void LocalMessageListener::readConnection(int fd) {
  char bytes[kMaxMessageBytes];
  const ssize_t n = ::recv(fd, bytes, sizeof bytes, 0);
  if (n < 0 && (errno == EAGAIN || errno == EINTR)) return;
  dropConnection(fd);
  if (n > 0) Q_EMIT received(QByteArray(bytes, n));
}

void LocalMessageListener::dropConnection(int fd) {
  const auto found = connections_.find(fd);
  if (found == connections_.end()) return;
  // Called from the notifier's own signal: it goes once that has returned.
  found->second->setEnabled(false);
  found->second.release()->deleteLater();
  connections_.erase(found);
  ::close(fd);
}

bool isListening(const QString& path, int timeoutMs) {
  const int fd = connectTo(path, QDeadlineTimer(timeoutMs));
  if (fd < 0) return false;
  ::close(fd);
  return true;
}

bool sendLocalMessage(const QString& path, const QByteArray& message, int timeoutMs) {
  const QDeadlineTimer deadline(timeoutMs);
  const int fd = connectTo(path, deadline);
  if (fd < 0) return false;
  const bool written = writeAll(fd, message, deadline);
  ::close(fd);
  return written;
}

}  // namespace candora
