#pragma once
// Font description record, laid out like the platform's LOGFONTA: the first two fields are the
// height and width (logical units), the face name holds at most 31 characters.
#include <array>
#include <cstdint>
#include <cstring>
#include <string>

namespace jurex {

constexpr std::int32_t kFwDontCare = 0;
constexpr std::int32_t kFwNormal = 400;
constexpr std::int32_t kFwBold = 700;
constexpr std::uint8_t kAnsiCharset = 0;
constexpr int kLfFaceSize = 32;

struct LogFont {
  std::int32_t lfHeight = 0;       // < 0: character height; > 0: cell height; 0: default
  std::int32_t lfWidth = 0;        // average character width; 0: default
  std::int32_t lfEscapement = 0;   // tenths of a degree
  std::int32_t lfOrientation = 0;  // tenths of a degree
  std::int32_t lfWeight = kFwDontCare;
  std::uint8_t lfItalic = 0;
  std::uint8_t lfUnderline = 0;
  std::uint8_t lfStrikeOut = 0;
  std::uint8_t lfCharSet = kAnsiCharset;
  std::uint8_t lfOutPrecision = 0;
  std::uint8_t lfClipPrecision = 0;
  std::uint8_t lfQuality = 0;
  std::uint8_t lfPitchAndFamily = 0;
  char lfFaceName[kLfFaceSize] = {};

  std::string FaceName() const { return std::string(lfFaceName, strnlen(lfFaceName, kLfFaceSize)); }
  // Copies at most 31 characters and always terminates; longer names are cut.
  void SetFaceName(const std::string& face) {
    std::memset(lfFaceName, 0, sizeof lfFaceName);
    std::memcpy(lfFaceName, face.data(), face.size() < kLfFaceSize - 1 ? face.size() : kLfFaceSize - 1);
  }
  friend bool operator==(const LogFont& a, const LogFont& b) { return std::memcmp(&a, &b, sizeof a) == 0; }
};

// The panel font tables: entry k-1 holds the font for a text of k characters.
using JudgeFontTable = std::array<LogFont, 7>;
using DisplayFontTable = std::array<LogFont, 5>;

}  // namespace jurex
