// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Short messages between the copies of the program one user starts, over a Unix domain socket in a
// folder of the user's own. A listener hands each message it receives to its owner on the event
// loop; a sender connects, writes one message and leaves. Plain POSIX sockets watched by the event
// loop: the two copies need no more than that, and the program then starts without a network
// library.

#include <QObject>
#include <QString>
#include <map>
#include <memory>

class QSocketNotifier;

namespace candora {

class LocalMessageListener : public QObject {
  Q_OBJECT
public:
  explicit LocalMessageListener(QObject* parent = nullptr);
  ~LocalMessageListener() override;

  // Listens at `path`, replacing a socket file a crashed copy left there; only the user may
  // connect. False, with nothing left behind, when the socket cannot be made.
  bool listen(const QString& path);
  void close();

Q_SIGNALS:
  // One message as a sender wrote it (at most kMaxMessageBytes of it).
  void received(const QByteArray& message);

private:
  void acceptConnections();
  void readConnection(int fd);
  void dropConnection(int fd);

  int fd_ = -1;
  QString path_;
  std::unique_ptr<QSocketNotifier> notifier_;
  std::map<int, std::unique_ptr<QSocketNotifier>> connections_;
};

inline constexpr int kMaxMessageBytes = 64;

// Whether a listener is at `path`: it accepts a connection within `timeoutMs`.
bool isListening(const QString& path, int timeoutMs);
// Connects to the listener at `path` and writes `message`. False when nobody listens there or the
// message could not be written within `timeoutMs`.
bool sendLocalMessage(const QString& path, const QByteArray& message, int timeoutMs);

}  // namespace candora
