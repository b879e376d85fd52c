#include "games/SavedGame.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>
#include <system_error>

#include "base/Files.h"

namespace tavro {

namespace {

// Past 2^53 a double no longer holds every whole number: no game scores that much.
constexpr double kMaxScore = 9007199254740992.0;

enum class Kind { Header, Score, Number, Text };

struct Item {
  Kind kind;
  std::int16_t SavedGame::*number = nullptr;
  int low = 0;
  int high = 0;
};

// The file's items in file order.
constexpr std::array<Item, kSavedGameItems> kItems = {{
    {Kind::Header},
    {Kind::Score},
    {Kind::Number, &SavedGame::GameHalted, 0, 1},
    {Kind::Number, &SavedGame::GameInProgress, 0, 1},
    {Kind::Number, &SavedGame::GameOverState, 0, 2},
    {Kind::Number, &SavedGame::Level, 1, 10},
    {Kind::Number, &SavedGame::Theme, 1, 6},
    {Kind::Text},
    {Kind::Number, &SavedGame::Difficulty, 1, 3},
    {Kind::Number, &SavedGame::GravityOn, 0, 1},
}};

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }
// Text here is 8-bit characters; control characters other than tab mean it is not.
bool IsText(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return c == '\t' || (byte >= 0x20 && byte != 0x7F);
}

// Takes the items of the file one by one.
class ItemReader {
 public:
  explicit ItemReader(std::string_view bytes) : bytes_(bytes) {}

  // The next item's raw bytes; nullopt when the file has ended or the item holds
  // a character that is not text.
  std::optional<std::string_view> Next() {
    if (pos_ >= bytes_.size()) return std::nullopt;
    while (pos_ < bytes_.size() && IsBlank(bytes_[pos_])) ++pos_;
    std::string_view item;
    if (pos_ < bytes_.size() && bytes_[pos_] == '"') {
      const std::size_t start = ++pos_;
      while (pos_ < bytes_.size() && bytes_[pos_] != '"' && !IsLineEnd(bytes_[pos_])) ++pos_;
      item = bytes_.substr(start, pos_ - start);
      if (pos_ < bytes_.size() && bytes_[pos_] == '"') ++pos_;
      // Anything between the closing quote and the separator is dropped.
      if (!SkipToSeparator()) return std::nullopt;
    } else {
      const std::size_t start = pos_;
      if (!SkipToSeparator()) return std::nullopt;
      item = bytes_.substr(start, pos_ - start);
    }
    for (char c : item)
      if (!IsText(c)) return std::nullopt;
    TakeSeparator();
    return item;
  }

 private:
  bool SkipToSeparator() {
    for (; pos_ < bytes_.size() && bytes_[pos_] != ',' && !IsLineEnd(bytes_[pos_]); ++pos_)
      if (!IsText(bytes_[pos_])) return false;
    return true;
  }

  // A comma, CR LF, CR or LF.
  void TakeSeparator() {
    if (pos_ >= bytes_.size()) return;
    const char c = bytes_[pos_++];
    if (c == '\r' && pos_ < bytes_.size() && bytes_[pos_] == '\n') ++pos_;
  }

  std::string_view bytes_;
  std::size_t pos_ = 0;
};

std::string_view WithoutTrailingBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

std::optional<std::int16_t> Number(std::string_view text, int low, int high) {
  text = WithoutTrailingBlanks(text);
  std::int16_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < low || value > high) return std::nullopt;
  return value;
}

std::optional<double> Score(std::string_view text) {
  text = WithoutTrailingBlanks(text);
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  if (!std::isfinite(value) || value < 0 || value > kMaxScore || value != std::floor(value)) return std::nullopt;
  return value + 0.0;  // no "-0"
}

std::string ScoreDigits(double score) {
  char digits[32];
  std::snprintf(digits, sizeof digits, "%.0f", score);
  return digits;
}

SavedGameRead Bad() { return {SavedGameError::NotASavedGame, {}}; }

}  // namespace

std::vector<std::string> SavedGameLines(const SavedGame& game, std::string_view header) {
  std::vector<std::string> lines;
  for (const Item& item : kItems) {
    switch (item.kind) {
      case Kind::Header: lines.push_back(Quoted(header)); break;
      case Kind::Score: lines.push_back(ScoreDigits(game.Score)); break;
      case Kind::Number: lines.push_back(std::to_string(game.*item.number)); break;
      case Kind::Text: lines.push_back(Quoted(game.Caption)); break;
    }
  }
  return lines;
}

SavedGameRead ParseSavedGame(std::string_view bytes, std::string_view header) {
  if (bytes.size() > kMaxSavedGameBytes) return Bad();
  ItemReader reader(bytes);
  SavedGame game;
  for (const Item& item : kItems) {
    const std::optional<std::string_view> text = reader.Next();
    if (!text) return Bad();
    switch (item.kind) {
      case Kind::Header:
        if (*text != header) return {SavedGameError::OtherHeader, {}};
        break;
      case Kind::Score: {
        const auto score = Score(*text);
        if (!score) return Bad();
        game.Score = *score;
        break;
      }
      case Kind::Number: {
        const auto value = Number(*text, item.low, item.high);
        if (!value) return Bad();
        game.*item.number = *value;
        break;
      }
      case Kind::Text:
        // A double quote inside the caption could not be written back.
        if (text->size() > kMaxCaptionBytes || text->find('"') != std::string_view::npos) return Bad();
        game.Caption = Cp1252ToUtf8(*text);
        break;
    }
  }
  return {SavedGameError::None, game};
}

SavedGameRead ReadSavedGame(std::istream& in, std::string_view header) {
  // One byte more than allowed tells a file that is too big without reading it all.
  std::string bytes(kMaxSavedGameBytes + 1, '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (in.bad()) return {SavedGameError::CannotOpen, {}};
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  return ParseSavedGame(bytes, header);
}

SavedGameRead ReadSavedGameFile(const std::filesystem::path& file, std::string_view header) {
  // Regular files only, without blocking: a FIFO or device picked in the dialog is
  // no saved game and must not hang the game.
  const FileBytes read = ReadFileBytes(file, kMaxSavedGameBytes);
  if (read.state != FileState::Read) return {SavedGameError::CannotOpen, {}};
  if (read.truncated) return {SavedGameError::NotASavedGame, {}};
  return ParseSavedGame(read.bytes, header);
}

bool WriteSavedGameFile(const std::filesystem::path& file, const SavedGame& game, std::string_view header) {
  return WriteTextLines(file, SavedGameLines(game, header), NewFile::OwnerOnly);
}

std::string WithGameExtension(std::string path) {
  constexpr std::string_view kExtension = ".GAM";
  const std::size_t dot = path.rfind('.');
  if (dot == std::string::npos) return path + std::string(kExtension);
  if (dot + 1 == path.size()) return path.substr(0, dot) + std::string(kExtension);
  return path;
}

}  // namespace tavro
