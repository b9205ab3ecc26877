// SPDX-License-Identifier: GPL-3.0-or-later
// Writes a score history of COUNT complete tests as DIR/score.txt: a returning user's folder, for
// timing start-up as such a user meets it (the score board's first view is drawn at start).
//
//   startup_history DIR COUNT

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "BenchHistory.h"

int main(int argc, char** argv) {
  if (argc != 3 || std::atoi(argv[2]) <= 0) {
    std::fprintf(stderr, "usage: startup_history DIR COUNT\n");
    return 2;
  }
  const candora::bench::BenchHistory history(std::atoi(argv[2]));
  std::filesystem::create_directories(argv[1]);
  std::filesystem::copy_file(history.fileName, std::filesystem::path(argv[1]) / "score.txt",
                             std::filesystem::copy_options::overwrite_existing);
  return 0;
}
