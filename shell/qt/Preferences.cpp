#include "shell/qt/Preferences.h"

namespace tavro {

Preferences::Preferences(const QString& programName)
    : settings_(QSettings::IniFormat, QSettings::UserScope, "Tavro", programName) {}

bool Preferences::Flag(const QString& key, bool fallback) const { return settings_.value(key, fallback).toBool(); }

void Preferences::SetFlag(const QString& key, bool on) { SetValue(key, on); }

QVariant Preferences::Value(const QString& key, const QVariant& fallback) const {
  return settings_.value(key, fallback);
}

void Preferences::SetValue(const QString& key, const QVariant& value) {
  settings_.setValue(key, value);
  // Written at once: a choice must survive the program being killed.
  settings_.sync();
}

}  // namespace tavro
