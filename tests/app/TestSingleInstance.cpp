// SPDX-License-Identifier: GPL-3.0-or-later
// One running copy: a second copy is turned away and raises the first; a crashed copy's lock does
// not keep the program from starting, whatever state the crash left it in; the socket is the user's
// own, and one a crashed copy left is taken over.

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>
#include <cstring>

#include "LocalMessages.h"
#include "SingleInstance.h"

using namespace candora;

namespace {

// The process id keeps parallel test runs apart, and the random number keeps the cases of one run
// apart, so no case finds another's lock or socket.
QString uniqueName() { return QStringLiteral("candora-test-%1-%2").arg(::getpid()).arg(std::rand()); }

// Runs the Qt event loop in slices of at most 20 ms until the flag turns true or ms pass. The flag
// is taken by reference, so a connected lambda that sets it is seen, and it is returned so the
// caller can assert on a signal delivered through the loop.
bool waitFor(const bool& flag, int ms = 2000) {
  QElapsedTimer timer;
  timer.start();
  while (!flag && timer.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  return flag;
}

}  // namespace

TEST(SingleInstanceTest, ASecondCopyIsTurnedAwayAndRaisesTheFirst) {
  int argc = 1;
  char name[] = "test";
  char* argv[] = {name};
  QCoreApplication app(argc, argv);
  const QString id = uniqueName();
  SingleInstance first(id);
  // The first copy takes the lock. The second then fails tryAcquire, but its request still reaches
  // the first through the event loop and fires raiseRequested.
  ASSERT_TRUE(first.tryAcquire());
  bool raised = false;
  QObject::connect(&first, &SingleInstance::raiseRequested, [&] { raised = true; });

  SingleInstance second(id);
  EXPECT_FALSE(second.tryAcquire());
  EXPECT_TRUE(second.askRunningCopyToComeForward());
  EXPECT_TRUE(waitFor(raised));
}

TEST(SingleInstanceTest, ALockLeftByACrashedCopyIsTakenOver) {
  const QString id = uniqueName();
  const QString lockName = SingleInstance(id).lockFileName();
  // The child takes the lock and leaves through _exit, which skips destructors, so QLockFile never
  // removes its file. The file stays behind with the id of a process that no longer runs, and exit
  // status 0 proves the lock was really taken.
  const pid_t child = ::fork();
  if (child == 0) {
    QLockFile lock(lockName);
    // Ends without unlocking, as a crash would.
    ::_exit(lock.tryLock(0) ? 0 : 1);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  ASSERT_TRUE(QFile::exists(lockName));
  // A fresh copy must take over the lock the dead child left.
  SingleInstance next(id);
  EXPECT_TRUE(next.tryAcquire());
}

TEST(SingleInstanceTest, ALockNoCopyCanAnswerForIsTakenOverOnceItIsNoLongerBeingWritten) {
  struct Case {
    const char* what;
    QByteArray content;
    int ageSeconds;
    bool takenOver;
  };
  // The lock files are written by hand. One left empty an hour ago, or one naming another host, no
  // running copy can answer for, so it is taken over. An empty file dated now looks like a copy
  // still writing it, so it is refused.
  const Case cases[] = {
      {"left empty by a kill", "", 3600, true},
      {"written on another host", "1\ncandora\nanother-host\n", 3600, true},
      {"being written by a copy starting now", "", 0, false},
  };
  int argc = 1;
  char name[] = "test";
  char* argv[] = {name};
  QCoreApplication app(argc, argv);
  for (const Case& c : cases) {
    const QString id = uniqueName();
    const QString lockName = SingleInstance(id).lockFileName();
    QFile file(lockName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << c.what;
    file.write(c.content);
    file.flush();
    // Backdating the modification time by ageSeconds is the only thing that separates the first
    // case from the third.
    file.setFileTime(QDateTime::currentDateTime().addSecs(-c.ageSeconds), QFileDevice::FileModificationTime);
    file.close();
    SingleInstance next(id);
    EXPECT_EQ(next.tryAcquire(), c.takenOver) << c.what;
    // A refused lock is deleted by hand, since no SingleInstance owns it.
    if (!c.takenOver) QFile::remove(lockName);
  }
}

TEST(SingleInstanceTest, TheSocketLiesInTheUsersRuntimeFolderAndOnlyTheUserMayUseIt) {
  int argc = 1;
  char name[] = "test";
  char* argv[] = {name};
  QCoreApplication app(argc, argv);
  SingleInstance first(uniqueName());
  ASSERT_TRUE(first.tryAcquire());
  const QFileInfo socket(first.serverName());
  // The socket must sit in the user's runtime folder. No group or other permission bits may be set
  // on it, and on failure the bits are printed in hex.
  EXPECT_EQ(socket.absolutePath(), QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation));
  ASSERT_TRUE(socket.exists()) << socket.filePath().toStdString();
  const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                                          QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
  EXPECT_FALSE(socket.permissions() & others) << std::hex << int(socket.permissions());
}

// The socket under the guard: a socket file a crashed copy left is nobody listening and is taken
// over; a path the system cannot take fails plainly on both sides, leaving nothing behind.
TEST(LocalMessagesTest, AFileLeftByACrashedCopyIsTakenOverAndAnUnusablePathFailsPlainly) {
  int argc = 1;
  char name[] = "test";
  char* argv[] = {name};
  QCoreApplication app(argc, argv);
  const QString path = SingleInstance(uniqueName()).serverName();
  {
    // Bound and closed without listening, as a kill leaves it.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    // The address is zeroed and copied with one byte to spare, so sun_path stays NUL-terminated.
    // Binding then closing without listen leaves a socket file that nothing accepts on.
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, QFile::encodeName(path).constData(), sizeof address.sun_path - 1);
    ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ::close(fd);
  }
  ASSERT_TRUE(QFile::exists(path));
  // With nobody listening, both the probe and the send must give up within their 200 ms.
  EXPECT_FALSE(isListening(path, 200));
  EXPECT_FALSE(sendLocalMessage(path, "raise\n", 200));

  QByteArray got;
  {
    LocalMessageListener listener;
    // The listener must bind over the leftover file rather than fail on it.
    ASSERT_TRUE(listener.listen(path));
    QObject::connect(&listener, &LocalMessageListener::received, [&](const QByteArray& m) { got = m; });
    EXPECT_TRUE(isListening(path, 200));
    EXPECT_TRUE(sendLocalMessage(path, "raise\n", 1000));
    QElapsedTimer timer;
    timer.start();
    while (got.isEmpty() && timer.elapsed() < 2000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  // The message arrives whole through the event loop. Once the listener's scope ends, its socket
  // file must be gone too.
  EXPECT_EQ(got, QByteArray("raise\n"));
  EXPECT_FALSE(QFile::exists(path)) << "the listener removes its socket when it closes";

  // A name of 200 characters plus the temp path is longer than sun_path can hold. So listening and
  // sending must both return false, not cut the path short.
  const QString tooLong = QDir::tempPath() + '/' + QString(200, 'x');
  LocalMessageListener listener;
  EXPECT_FALSE(listener.listen(tooLong));
  EXPECT_FALSE(sendLocalMessage(tooLong, "raise\n", 200));
}
