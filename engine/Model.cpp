/*
 * Tracks what the main window shows so only changes are repainted. The constructor fills the field
 * and its background copy with field grey and sets the menu defaults. TakeChanges snapshots every
 * shown value except pixels into Shown and compares it with the last snapshot. It marks the parts,
 * status rows and field rectangles that differ, then keeps the new snapshot. Pixel changes come
 * from GameScreen's own damage. The first call reports everything.
 */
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

namespace {

Rect BoxRect(const Sprite& box) {
  // A hidden box, or one with image 0, covers nothing.
  if (!box.visible || box.image <= 0) return {};
  return {box.left, box.top, kCell, kCell};
}

constexpr Rect kGoRect{kGoLeft, kGoTop, kGoSize, kGoSize};
constexpr Rect kWholeField{0, 0, kFieldWidth, kFieldHeight};

}  // namespace

Model::Shown Model::Current() const {
  return {.Caption = Caption,
          .Background = Background,
          .labels = static_cast<const StatusTexts&>(*this),
          .GameScreenVisible = GameScreenVisible,
          .StatPanVisible = StatPanVisible,
          .Command3D1Visible = Command3D1Visible,
          .Command3D2Visible = Command3D2Visible,
          .RadioGreyed = RadioGreyed,
          .GoButtonVisible = GoButtonVisible,
          .GoButtonPressed = GoButtonPressed,
          .MainBox = MainBox,
          .Menu = Menu,
          .MousePointer = MousePointer};
}

ModelChanges Model::TakeChanges() {
  ModelChanges changes;
  Shown now = Current();
  // Taken before the first-call branch, so damage from before the first showing is cleared and not
  // reported again later.
  const Rect drawn = GameScreen.TakeDamage();
  if (!shown_) {
    changes.parts.set();
    changes.labels.set();
    changes.field.push_back(kWholeField);
    shown_ = std::move(now);
    return changes;
  }
  const Shown& was = *shown_;
  auto note = [&changes](Part part, bool changed) {
    if (changed) changes.Mark(part);
  };
  note(Part::Caption, now.Caption != was.Caption);
  note(Part::Background, now.Background != was.Background);
  note(Part::FieldVisible, now.GameScreenVisible != was.GameScreenVisible);
  note(Part::StatPanVisible, now.StatPanVisible != was.StatPanVisible);
  for (std::size_t row = 0; row < kStatusLabelCount; ++row) {
    const auto text = kStatusLabels[row].text;
    // Rows with a null text member are skipped; the rest compare the member through its pointer.
    if (text && now.labels.*text != was.labels.*text) changes.labels.set(row);
  }
  note(Part::RadioVisible, now.Command3D1Visible != was.Command3D1Visible);
  note(Part::PauseVisible, now.Command3D2Visible != was.Command3D2Visible);
  note(Part::RadioPicture, now.RadioGreyed != was.RadioGreyed);
  note(Part::Menu, now.Menu != was.Menu);
  note(Part::Cursor, now.MousePointer != was.MousePointer);

  if (!drawn.Empty()) changes.field.push_back(drawn);
  for (std::size_t box = 0; box < now.MainBox.size(); ++box) {
    if (now.MainBox[box] == was.MainBox[box]) continue;
    // Both the old and the new box rectangle are queued, so the spot a box left is repainted as
    // well as where it went.
    for (const Rect& area : {BoxRect(was.MainBox[box]), BoxRect(now.MainBox[box])})
      if (!area.Empty()) changes.field.push_back(area);
  }
  if (now.GoButtonVisible != was.GoButtonVisible ||
      (now.GoButtonVisible && now.GoButtonPressed != was.GoButtonPressed))
    changes.field.push_back(kGoRect);
  // When the field is shown or hidden, the whole field is repainted and the smaller areas are
  // dropped.
  if (changes.Has(Part::FieldVisible)) changes.field.assign(1, kWholeField);

  shown_ = std::move(now);
  return changes;
}

}  // namespace tavro
