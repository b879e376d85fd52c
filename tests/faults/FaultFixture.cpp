/*
 * Gives every fault test a fresh folder under the system temp directory, named by process id,
 * suite and test so that separate runs do not meet. SetUp removes any leftover of that name, then
 * creates it open to all users. TearDown reopens it in case a test narrowed its permissions, then
 * removes it, ignoring errors.
 */
#include "tests/faults/FaultFixture.h"

#include "tests/support/FileBytes.h"

#include <unistd.h>

#include <algorithm>

namespace tavro::testing {

void FaultTest::SetUp() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  dir = std::filesystem::temp_directory_path() /
        ("tavro-faults-" + std::to_string(::getpid()) + "-" + info->test_suite_name() + "-" + info->name());
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  std::filesystem::permissions(dir, std::filesystem::perms(0777));
}

void FaultTest::TearDown() {
  std::error_code ignored;
  std::filesystem::permissions(dir, std::filesystem::perms(0777), ignored);
  std::filesystem::remove_all(dir, ignored);
}

std::string FaultTest::Contents(const std::string& name) const { return ReadAll(dir / name); }

void FaultTest::Put(const std::string& name, const std::string& bytes) const { WriteAll(dir / name, bytes); }

std::vector<std::string> FaultTest::Names() const {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace tavro::testing
