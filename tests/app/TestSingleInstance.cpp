// One running copy: a second copy is turned away and raises the first; a crashed copy's lock does
// not keep the program from starting.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLockFile>

#include "SingleInstance.h"

using namespace candora;

namespace {

QString uniqueName() { return QStringLiteral("candora-test-%1-%2").arg(::getpid()).arg(std::rand()); }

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
  SingleInstance next(id);
  EXPECT_TRUE(next.tryAcquire());
}
