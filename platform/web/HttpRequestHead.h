#pragma once
// The head of an HTTP/1.x request as the phones' server reads it: the request line and the few
// headers it looks at, from at most kMaxRequestHead bytes. Nothing is decoded (no percent-decoding,
// no dot segments): the server compares the path with its few names exactly.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace jurex {

constexpr std::size_t kMaxRequestHead = 4096;
constexpr std::size_t kMaxRequestHeaders = 48;

struct HttpRequestHead {
  std::string method;
  std::string target;  // as sent
  std::string path;    // target without its query
  std::string host;    // the Host header, lower case
  std::string origin;  // the Origin header, lower case; empty when absent
  bool upgradeWebSocket = false;  // Upgrade: websocket with Connection: upgrade
  bool hasBody = false;           // Content-Length other than 0, or any Transfer-Encoding
};

enum class HeadStatus {
  kIncomplete,  // no blank line yet: more bytes may complete it
  kComplete,    // headLength bytes form the head
  kTooLarge,    // no end within kMaxRequestHead bytes
  kMalformed,   // not a request head this server takes
};

HeadStatus ParseRequestHead(std::string_view bytes, HttpRequestHead& head, std::size_t& headLength);

// Whether a Host header names this server: hosts are the "address:port" forms it answers to,
// lower case ("192.168.1.5:8742", "[fd00::5]:8742", "localhost:8742").
bool HostAllowed(std::string_view host, const std::vector<std::string>& hosts);
// Whether a WebSocket request comes from the page this server served: its Origin is exactly
// "http://" and the Host it was sent to, and that Host is one of the server's.
bool OriginAllowed(const HttpRequestHead& head, const std::vector<std::string>& hosts);

}  // namespace jurex
