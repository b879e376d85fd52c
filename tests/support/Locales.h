#pragma once
// Locales for tests that must hold whatever the player's language. A locale the
// system lacks is made once with localedef (Debian's `locales`) into a folder of
// the build, which the C library then reads through LOCPATH.

#include <string>

namespace tavro::testing {

// Sets LC_ALL to `name` (such as "tr_TR.UTF-8"), making the locale first when the
// system has none of that name. False when it could not be made.
bool UseLocale(const std::string& name);

// Back to the C locale when the scope ends.
struct CLocaleAfterwards {
  ~CLocaleAfterwards();
};

}  // namespace tavro::testing
