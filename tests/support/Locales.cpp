#include "tests/support/Locales.h"

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

namespace tavro::testing {

namespace {

// "tr_TR.UTF-8" is made from the source "tr_TR" with the charmap "UTF-8".
bool MakeLocale(const std::filesystem::path& folder, const std::string& name) {
  const auto dot = name.find('.');
  if (dot == std::string::npos) return false;
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  // Made under a private name and renamed, so two tests making it at once never
  // see half a locale.
  const std::filesystem::path partial = folder / (name + ".partial-" + std::to_string(::getpid()));
  const std::string command = "localedef -i '" + name.substr(0, dot) + "' -f '" + name.substr(dot + 1) + "' '" +
                              partial.string() + "' >/dev/null 2>&1";
  const int status = std::system(command.c_str());
  if (status != 0 && !std::filesystem::exists(partial / "LC_CTYPE", error)) {
    std::filesystem::remove_all(partial, error);
    return false;
  }
  std::filesystem::rename(partial, folder / name, error);
  if (error) std::filesystem::remove_all(partial, error);
  return std::filesystem::exists(folder / name / "LC_CTYPE", error);
}

}  // namespace

bool UseLocale(const std::string& name) {
  if (std::setlocale(LC_ALL, name.c_str())) return true;
  const std::filesystem::path folder = TAVRO_TEST_LOCALE_DIR;
  std::error_code error;
  if (!std::filesystem::exists(folder / name / "LC_CTYPE", error) && !MakeLocale(folder, name)) return false;
  ::setenv("LOCPATH", folder.c_str(), 1);
  return std::setlocale(LC_ALL, name.c_str()) != nullptr;
}

CLocaleAfterwards::~CLocaleAfterwards() { std::setlocale(LC_ALL, "C"); }

}  // namespace tavro::testing
