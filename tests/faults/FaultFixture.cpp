#include "tests/faults/FaultFixture.h"

#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <sstream>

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

std::string FaultTest::Contents(const std::string& name) const {
  std::ifstream in(dir / name, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void FaultTest::Put(const std::string& name, const std::string& bytes) const {
  std::ofstream(dir / name, std::ios::binary) << bytes;
}

std::vector<std::string> FaultTest::Names() const {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace tavro::testing
