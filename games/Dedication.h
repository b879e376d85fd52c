#pragma once
// The hidden corner of the main window: its third click shows the game's
// dedication, and so does every 3002nd click after that.

#include <cstdint>
#include <string_view>

namespace tavro {

class Host;

class Dedication {
 public:
  Dedication(Host& host, std::string_view title) : host_(host), title_(title) {}

  void Click();
  int Clicks() const { return clicks_; }

 private:
  static constexpr std::int16_t kShowAt = 3;
  static constexpr std::int16_t kAfterShowing = -2999;

  Host& host_;
  std::string_view title_;
  std::int16_t clicks_ = 0;
};

}  // namespace tavro
