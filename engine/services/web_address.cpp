/*
 * Decides from the text of an address alone whether it is https or plain http to this machine. The
 * loopback test peels the address in steps: scheme, then everything from the path on, then the
 * port; what is left must match a loopback host in full.
 */
#include "engine/services/web_address.h"

#include <algorithm>
#include <cctype>

#include "engine/core/strings.h"

namespace tl {
namespace {

constexpr int kLoopbackNetwork = 127;
constexpr int kLargestOctet = 255;
constexpr std::size_t kLongestPort = 5;  // digits

/// `start` is in lower case.
bool StartsWithNoCase(std::string_view text, std::string_view start) {
  return text.size() >= start.size() &&
         std::ranges::equal(text.substr(0, start.size()), start, [](char a, char b) {
           // The cast is needed because tolower is undefined for negative values, which a plain
           // char may hold.
           return std::tolower(static_cast<unsigned char>(a)) == b;
         });
}

bool IsDigits(std::string_view text) {
  return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

/// Four decimal numbers of 0 to 255 without leading zeros, which some readers take for octal.
bool IsLoopbackIpv4(std::string_view host) {
  const std::vector<std::string_view> octets = Split(host, '.');
  if (octets.size() != 4) return false;
  const bool plain = std::ranges::all_of(octets, [](std::string_view octet) {
    // Length and digits are checked before parsing, so an empty or overlong part gives no value
    // and fails the whole address.
    const auto value = octet.size() <= 3 && IsDigits(octet) ? TryParseInt(octet) : std::nullopt;
    return value && *value <= kLargestOctet && (octet.size() == 1 || octet.front() != '0');
  });
  return plain && TryParseInt(octets[0]) == kLoopbackNetwork;
}

bool IsLoopbackHost(std::string_view host) {
  constexpr std::string_view kName = "localhost";
  const bool named = host.size() == kName.size() && StartsWithNoCase(host, kName);
  return named || host == "[::1]" || IsLoopbackIpv4(host);
}

}  // namespace

bool IsHttpsAddress(std::string_view url) { return StartsWithNoCase(url, "https://"); }

bool IsLoopbackHttpAddress(std::string_view url) {
  constexpr std::string_view kScheme = "http://";
  if (!StartsWithNoCase(url, kScheme)) return false;
  std::string_view authority = url.substr(kScheme.size());
  authority = authority.substr(0, authority.find_first_of("/?#"));
  // The port follows the last colon, which in "[::1]" is inside the brackets.
  const std::size_t colon = authority.rfind(':');
  // In "[::1]" a bracket follows the last colon, so there is no port; in "[::1]:8080" none does,
  // and 8080 is cut off. An address ending in a bare colon is refused, as its port has no digits.
  const bool hasPort = colon != authority.npos && authority.find(']', colon) == authority.npos;
  if (hasPort) {
    const std::string_view port = authority.substr(colon + 1);
    if (!IsDigits(port) || port.size() > kLongestPort) return false;
    authority = authority.substr(0, colon);
  }
  return IsLoopbackHost(authority);
}

}  // namespace tl
