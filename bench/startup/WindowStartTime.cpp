// SPDX-License-Identifier: GPL-3.0-or-later
// window_start_time: how long a program takes from being started to its first window on the screen,
// measured from outside as the user sees it: from just before the process is made to the moment
// the window manager has mapped the program's first top-level window (the window and its frame
// viewable). The program is then asked to close that window, as the user would, and waited for.
//
//   window_start_time [--runs N] [--warmup N] -- COMMAND [ARG...] [--vs COMMAND [ARG...]]
//
// With --vs the two commands run in turn, A B A B ..., and each pair gives a ratio A / B, so a
// machine whose speed drifts during the runs still gives a fair ratio. Prints every run, then the
// medians of both, the ratio of the medians and the median of the paired ratios, and the size of
// A's window. Needs a running X server with a window manager ($DISPLAY).

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Run {
  double milliseconds = 0;
  int width = 0, height = 0;
};

struct Options {
  int runs = 9;
  int warmup = 1;
  std::vector<std::string> a, b;
};

[[noreturn]] void usage(const char* why) {
  std::fprintf(stderr,
               "window_start_time: %s\nusage: window_start_time [--runs N] [--warmup N] -- COMMAND [ARG...] "
               "[--vs COMMAND [ARG...]]\n",
               why);
  std::exit(2);
}

Options parse(int argc, char** argv) {
  Options o;
  int i = 1;
  for (; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
    const std::string flag = argv[i];
    if (i + 1 >= argc) usage("an option without its value");
    const int value = std::atoi(argv[++i]);
    if (flag == "--runs" && value > 0) o.runs = value;
    else if (flag == "--warmup" && value >= 0) o.warmup = value;
    else usage(("unknown option or value: " + flag).c_str());
  }
  std::vector<std::string>* target = &o.a;
  for (++i; i < argc; ++i) {
    if (std::strcmp(argv[i], "--vs") == 0) target = &o.b;
    else target->push_back(argv[i]);
  }
  if (o.a.empty()) usage("no command");
  return o;
}

std::optional<unsigned long> windowPid(Display* display, Window window) {
  static const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
  Atom type;
  int format;
  unsigned long count, after;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after, &data) !=
          Success ||
      !data)
    return std::nullopt;
  std::optional<unsigned long> pid;
  if (count == 1 && format == 32) pid = *reinterpret_cast<unsigned long*>(data);
  XFree(data);
  return pid;
}

bool isViewable(Display* display, Window window, XWindowAttributes& attributes) {
  return XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable;
}

void askToClose(Display* display, Window window) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = long(XInternAtom(display, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  XSendEvent(display, window, False, NoEventMask, &event);
  XFlush(display);
}

// Waits for the child to end, asking at most `seconds`; then it is killed.
void reap(pid_t child, int seconds) {
  for (int i = 0; i < seconds * 100; ++i) {
    if (waitpid(child, nullptr, WNOHANG) == child) return;
    usleep(10000);
  }
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
}

// Errors for windows that vanish between an event and a question about them are expected.
int ignoreErrors(Display*, XErrorEvent*) { return 0; }

Run timeOne(Display* display, const std::vector<std::string>& command) {
  const Window root = DefaultRootWindow(display);
  XSelectInput(display, root, SubstructureNotifyMask);
  XSync(display, True);

  std::vector<char*> args;
  for (const std::string& a : command) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  const Clock::time_point start = Clock::now();
  const pid_t child = fork();
  if (child == 0) {
    execvp(args[0], args.data());
    std::fprintf(stderr, "window_start_time: cannot start %s: %s\n", args[0], std::strerror(errno));
    _exit(127);
  }

  // Every top-level window made since the start; the program's own is told by its _NET_WM_PID
  // once it is mapped (the property is set before).
  std::set<Window> made;
  const int fd = ConnectionNumber(display);
  const Clock::time_point deadline = start + std::chrono::seconds(30);
  while (Clock::now() < deadline) {
    while (XPending(display)) {
      XEvent event;
      XNextEvent(display, &event);
      if (event.type == CreateNotify && event.xcreatewindow.parent == root && !event.xcreatewindow.override_redirect) {
        made.insert(event.xcreatewindow.window);
        XSelectInput(display, event.xcreatewindow.window, StructureNotifyMask);
      }
      if (event.type != MapNotify) continue;
      for (Window w : made) {
        XWindowAttributes attributes;
        if (windowPid(display, w) != static_cast<unsigned long>(child) || !isViewable(display, w, attributes)) continue;
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        askToClose(display, w);
        reap(child, 10);
        XSelectInput(display, root, NoEventMask);
        return {ms, attributes.width, attributes.height};
      }
    }
    if (waitpid(child, nullptr, WNOHANG) == child) {
      std::fprintf(stderr, "window_start_time: %s ended without showing a window\n", args[0]);
      std::exit(1);
    }
    pollfd p{fd, POLLIN, 0};
    poll(&p, 1, 5);
  }
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  std::fprintf(stderr, "window_start_time: %s showed no window in 30 s\n", args[0]);
  std::exit(1);
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
  const Options options = parse(argc, argv);
  Display* display = XOpenDisplay(nullptr);
  if (!display) usage("no X display ($DISPLAY)");
  XSetErrorHandler(ignoreErrors);

  for (int i = 0; i < options.warmup; ++i) {
    timeOne(display, options.a);
    if (!options.b.empty()) timeOne(display, options.b);
  }
  std::vector<double> a, b, ratios;
  Run last;
  for (int i = 0; i < options.runs; ++i) {
    last = timeOne(display, options.a);
    a.push_back(last.milliseconds);
    std::printf("run %d: A %.1f ms", i + 1, last.milliseconds);
    if (!options.b.empty()) {
      const Run other = timeOne(display, options.b);
      b.push_back(other.milliseconds);
      ratios.push_back(last.milliseconds / other.milliseconds);
      std::printf("  B %.1f ms  A/B %.2f", other.milliseconds, ratios.back());
    }
    std::printf("\n");
  }
  std::printf("A: median %.1f ms (min %.1f, max %.1f), window %dx%d\n", median(a),
              *std::min_element(a.begin(), a.end()), *std::max_element(a.begin(), a.end()), last.width, last.height);
  if (!b.empty()) {
    std::printf("B: median %.1f ms (min %.1f, max %.1f)\n", median(b), *std::min_element(b.begin(), b.end()),
                *std::max_element(b.begin(), b.end()));
    std::printf("A/B: %.2f (ratio of the medians), %.2f (median of the paired ratios)\n", median(a) / median(b),
                median(ratios));
  }
  XCloseDisplay(display);
  return 0;
}
