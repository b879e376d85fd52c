/*
 * The third click shows the dedication; resetting the count to -2999 makes another 3002 clicks
 * show it again.
 */
#include "games/Dedication.h"

#include "content/Credits.h"
#include "engine/Host.h"

namespace tavro {

void Dedication::Click() {
  ++clicks_;
  if (clicks_ != kShowAt) return;
  host_.MessageBox(credits::kDedication, title_, Buttons::Ok, Icon::None);
  clicks_ = kAfterShowing;
}

}  // namespace tavro
