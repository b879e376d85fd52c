#pragma once
// Tests arrange an engine's state directly (a well written as rows of letters,
// a given level, a flag); the program itself changes it only through the
// engine's operations. Only test code includes this header.
//   Arrange(engine).well().Board[19] = "AB            ";

#include "engine/Engine.h"

namespace tavro {

struct EngineTestAccess {
  static Well& well(Engine& engine) { return engine.well_; }
  static Session& session(Engine& engine) { return engine.session_; }
  static Words& words(Engine& engine) { return engine.words_; }
  static MusicState& music(Engine& engine) { return engine.music_; }
  static Model& model(Engine& engine) { return engine.model_; }
};

class Arrange {
 public:
  explicit Arrange(Engine& engine) : engine_(engine) {}
  Well& well() const { return EngineTestAccess::well(engine_); }
  Session& session() const { return EngineTestAccess::session(engine_); }
  Words& words() const { return EngineTestAccess::words(engine_); }
  MusicState& music() const { return EngineTestAccess::music(engine_); }
  Model& model() const { return EngineTestAccess::model(engine_); }

 private:
  Engine& engine_;
};

}  // namespace tavro
