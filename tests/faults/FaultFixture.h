#pragma once
// A private folder for the fault tests, reachable by the unprivileged user that
// some of them run as.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace tavro::testing {

class FaultTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  std::string Contents(const std::string& name) const;
  void Put(const std::string& name, const std::string& bytes) const;
  // The folder's entries, sorted.
  std::vector<std::string> Names() const;

  std::filesystem::path dir;
};

}  // namespace tavro::testing
