// SPDX-License-Identifier: GPL-3.0-or-later
#include "DataFolder.h"

#include <filesystem>

#include "DataFolders.h"
#include "Errors.h"
#include "TextParsing.h"

namespace candora::data {

namespace {
// A function-local static, so it exists on first use whatever the initialisation order. It stays
// empty, and so does toolFolder(), until rememberToolFolder runs.
std::string& rememberedToolFolder() {
  static std::string folder;
  return folder;
}
}  // namespace

// Copies applicationPath() as it is at this moment; a later call overwrites the remembered value.
void rememberToolFolder() { rememberedToolFolder() = applicationPath(); }
std::string toolFolder() { return rememberedToolFolder(); }

namespace {

// Returns the same string so it can feed root_'s initialiser, which makes the folder exist before
// root_ is built. A folder that already exists sets no error.
const std::string& createdFolder(const std::string& folder) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) throw FileError("Cannot create the folder \"" + folder + "\": " + ec.message());
  return folder;
}

}  // namespace

// root_ is the first member, so it is initialised before the body runs. pairInfoFileName() and
// etcPath() are therefore taken after the folder became the data root.
DataFolder::DataFolder(const std::string& folder, const std::string& pairInfoSource) : root_(createdFolder(folder)) {
  std::error_code ec;
  const std::string target = pairInfoFileName();
  // An existing pairinfo.txt is kept as it is, even when pairInfoSource names another file.
  if (!std::filesystem::exists(target)) {
    std::string source = pairInfoSource;
    // With no --pairinfo given, the tool's own file is the fallback. If that is empty too, the
    // error below leaves out the "is missing" part.
    if (source.empty() && !toolFolder().empty()) source = toolFolder() + "etc/pairinfo.txt";
    if (source.empty() || !std::filesystem::exists(source))
      throw FileError("\"" + target + "\" does not exist and there is no pair information to copy there" +
                      (source.empty() ? std::string() : " (\"" + source + "\" is missing)") +
                      "; give one with --pairinfo FILE");
    // This overload throws on failure. The etc folder must exist first because copy_file does not
    // create parent folders.
    std::filesystem::create_directories(etcPath());
    std::filesystem::copy_file(source, target, ec);
    if (ec) throw FileError("Cannot copy \"" + source + "\" to \"" + target + "\": " + ec.message());
  }
  pairList_ = std::make_unique<PairList>(target);
  // Fewer pairs than kPairCount is refused; more are accepted.
  if (pairList_->count() < kPairCount)
    throw ConvertError("\"" + target + "\" holds " + std::to_string(pairList_->count()) + " pairs, not " +
                       std::to_string(kPairCount));
  // Every price is divided by its pair's factor; a zero there would turn every rate into garbage.
  for (int p = 0; p < kPairCount; ++p)
    if (!(pairList_->at(p).rateFactor > 0))
      throw ConvertError(fileLine(target, static_cast<std::size_t>(p) + 1) + ": the rate factor of " +
                         toString(fromOrdinal<Pair>(p)) + " is not a positive number");
  // Installed last, only after every check passed, so a rejected file never becomes the active
  // pair list. Members are destroyed in reverse order, so this scope ends before pairList_ is
  // freed.
  pairListScope_ = std::make_unique<PairListScope>(pairList_.get());
}

// Candidates are tried in order, and one holding fewer than kPairCount pairs is skipped. For
// example "/d/ohlc/USDJPY_1.hst" first tries "/d/etc/pairinfo.txt". With an empty toolFolder(),
// the second candidate is the relative "etc/pairinfo.txt".
std::unique_ptr<PairList> pairInfoForPriceFile(const std::string& priceFile) {
  const std::filesystem::path file(priceFile);
  const std::filesystem::path candidates[] = {file.parent_path().parent_path() / "etc" / "pairinfo.txt",
                                              std::filesystem::path(toolFolder()) / "etc" / "pairinfo.txt"};
  for (const auto& candidate : candidates) {
    if (!std::filesystem::exists(candidate)) continue;
    auto list = std::make_unique<PairList>(candidate.string());
    if (list->count() >= kPairCount) return list;
  }
  return nullptr;
}

}  // namespace candora::data
