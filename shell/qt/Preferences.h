#pragma once
// The player's own choices that the game's settings file does not hold (play
// aids, window scale, ...): kept per user in the desktop's configuration folder
// ($XDG_CONFIG_HOME/Tavro/<program>.ini), never in game.dat, which stays as the
// game has always written it. An unreadable or missing file gives the defaults.

#include <QSettings>
#include <QString>
#include <QVariant>

namespace tavro {

class Preferences {
 public:
  // One file per program, so the two volumes keep their own choices.
  explicit Preferences(const QString& programName);

  bool Flag(const QString& key, bool fallback = false) const;
  void SetFlag(const QString& key, bool on);
  QVariant Value(const QString& key, const QVariant& fallback = {}) const;
  void SetValue(const QString& key, const QVariant& value);

 private:
  mutable QSettings settings_;
};

}  // namespace tavro
