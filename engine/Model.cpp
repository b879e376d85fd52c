#include "engine/Model.h"

namespace tavro {

Model::Model()
    : GameScreen(kFieldWidth, kFieldHeight, kFieldGrey), Picture1(kFieldWidth, kFieldHeight, kFieldGrey) {
  MenuAt(MenuItem::Save).enabled = false;
  MenuAt(MenuItem::TopTen).enabled = false;
  MenuAt(MenuItem::Norm).checked = true;
  MenuAt(MenuItem::Gravity).checked = true;
  MenuAt(MenuItem::Sounds).checked = true;
  MenuAt(MenuItem::Music).checked = true;
}

}  // namespace tavro
