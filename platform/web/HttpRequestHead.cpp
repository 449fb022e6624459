/*
 * Parses an HTTP/1.x request head in one pass. ParseRequestHead finds the blank line within the
 * first kMaxRequestHead bytes, ParseRequestLine checks and splits the request line, and then each
 * header line is checked and the few headers the server uses are recorded. Any irregularity
 * rejects the whole head as malformed rather than being skipped. HostAllowed and OriginAllowed
 * then test the parsed Host and Origin against the server's own host-and-port names.
 */
#include "platform/web/HttpRequestHead.h"

#include <algorithm>

namespace jurex {
namespace {

// ASCII-only lowering: bytes outside A to Z pass unchanged, whatever the locale.
std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// Method and header names must consist of these characters alone.
bool IsTokenChar(char c) {
  if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
  return std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
}

// Visible ASCII and blanks: no control characters, no bytes above 0x7E.
bool IsFieldText(std::string_view text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return c == '\t' || (c >= 0x20 && c <= 0x7E); });
}

// Whether a comma-separated header value holds the token, in any case.
bool HasToken(std::string_view list, std::string_view token) {
  // E.g. "keep-alive, Upgrade" with token "upgrade": the second item trims and lowers to a match.
  // The token passed must already be lower case.
  while (!list.empty()) {
    const std::size_t comma = list.find(',');
    if (Lower(Trim(list.substr(0, comma))) == token) return true;
    if (comma == std::string_view::npos) break;
    list.remove_prefix(comma + 1);
  }
  return false;
}

bool ParseRequestLine(std::string_view line, HttpRequestHead& head) {
  const std::size_t first = line.find(' ');
  if (first == std::string_view::npos) return false;
  const std::size_t second = line.find(' ', first + 1);
  // Exactly two spaces, so "GET  / HTTP/1.1" or a trailing space fails.
  if (second == std::string_view::npos || line.find(' ', second + 1) != std::string_view::npos) return false;
  const std::string_view method = line.substr(0, first);
  const std::string_view target = line.substr(first + 1, second - first - 1);
  const std::string_view version = line.substr(second + 1);
  if (method.empty() || !std::all_of(method.begin(), method.end(), IsTokenChar)) return false;
  if (version != "HTTP/1.1" && version != "HTTP/1.0") return false;
  // Origin form only: a path from the root. No absolute URLs, no "*".
  if (target.empty() || target.front() != '/' || !IsFieldText(target) ||
      target.find_first_of(" \t") != std::string_view::npos)
    return false;
  head.method = std::string(method);
  head.target = std::string(target);
  // Cut at the first '?', e.g. /state?x=1 gives /state.
  head.path = std::string(target.substr(0, target.find('?')));
  return true;
}

}  // namespace

HeadStatus ParseRequestHead(std::string_view bytes, HttpRequestHead& head, std::size_t& headLength) {
  head = {};
  headLength = 0;
  const std::size_t end = bytes.substr(0, kMaxRequestHead).find("\r\n\r\n");
  if (end == std::string_view::npos || end + 4 > kMaxRequestHead)
    return bytes.size() >= kMaxRequestHead ? HeadStatus::kTooLarge : HeadStatus::kIncomplete;
  headLength = end + 4;
  // Keeps the last header's CR LF but not the blank line, so every line below finds its end and
  // the loop stops with rest empty.
  std::string_view rest = bytes.substr(0, end + 2);  // every line ends with CR LF

  std::size_t eol = rest.find("\r\n");
  if (!ParseRequestLine(rest.substr(0, eol), head)) return HeadStatus::kMalformed;
  rest.remove_prefix(eol + 2);

  bool sawHost = false;
  bool sawOrigin = false;
  bool upgrade = false;
  bool connectionUpgrade = false;
  std::size_t headers = 0;
  while (!rest.empty()) {
    eol = rest.find("\r\n");
    const std::string_view line = rest.substr(0, eol);
    rest.remove_prefix(eol + 2);
    // Counted before any check, so the 49th header line fails whatever it holds.
    if (++headers > kMaxRequestHeaders) return HeadStatus::kMalformed;
    // A bare CR or LF inside a line, or a folded line, is not taken.
    if (line.find_first_of("\r\n") != std::string_view::npos) return HeadStatus::kMalformed;
    const std::size_t colon = line.find(':');
    // An empty name or a line with no colon fails; a blank before the colon fails the token check
    // below.
    if (colon == 0 || colon == std::string_view::npos) return HeadStatus::kMalformed;
    const std::string_view rawName = line.substr(0, colon);
    if (!std::all_of(rawName.begin(), rawName.end(), IsTokenChar)) return HeadStatus::kMalformed;
    // Blanks around the value are trimmed; none are allowed in the name.
    const std::string_view value = Trim(line.substr(colon + 1));
    if (!IsFieldText(value)) return HeadStatus::kMalformed;
    const std::string name = Lower(rawName);
    if (name == "host") {
      // One Host, naming something: the server answers only to its own names.
      if (sawHost || value.empty()) return HeadStatus::kMalformed;
      sawHost = true;
      head.host = Lower(value);
    } else if (name == "origin") {
      if (sawOrigin) return HeadStatus::kMalformed;
      sawOrigin = true;
      head.origin = Lower(value);
    } else if (name == "upgrade") {
      upgrade = upgrade || HasToken(value, "websocket");
    } else if (name == "connection") {
      connectionUpgrade = connectionUpgrade || HasToken(value, "upgrade");
    } else if (name == "content-length") {
      // Digits only: a sign, an inner blank or a list like "5, 5" is malformed.
      if (value.empty() || !std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return HeadStatus::kMalformed;
      // Any non-zero digit means a body, so "000" is none while "007" is one.
      head.hasBody = head.hasBody || value.find_first_not_of('0') != std::string_view::npos;
    } else if (name == "transfer-encoding") {
      // Any Transfer-Encoding counts, whatever its value.
      head.hasBody = true;
    }
  }
  // Host is required even for HTTP/1.0 requests.
  if (!sawHost) return HeadStatus::kMalformed;
  // Both headers are needed, in either order and any case.
  head.upgradeWebSocket = upgrade && connectionUpgrade;
  return HeadStatus::kComplete;
}

bool HostAllowed(std::string_view host, const std::vector<std::string>& hosts) {
  // An empty host never matches, even against an empty entry in the list.
  return !host.empty() && std::find(hosts.begin(), hosts.end(), host) != hosts.end();
}

bool OriginAllowed(const HttpRequestHead& head, const std::vector<std::string>& hosts) {
  return HostAllowed(head.host, hosts) && head.origin == "http://" + head.host;
}

}  // namespace jurex
