#pragma once

#include <string_view>

namespace tl {

/// Whether a request to this address is encrypted: https.
bool IsHttpsAddress(std::string_view url);

/// Whether this address is plain http to this machine: its host is written exactly as `localhost`,
/// as an IPv4 address of 127.0.0.0/8 or as `[::1]`, with no user name. Anything that merely begins
/// so, such as `127.0.0.1.example`, is another machine, and so is any form that the address
/// parsers of the world might read in more than one way, such as `0127.0.0.1`.
bool IsLoopbackHttpAddress(std::string_view url);

}  // namespace tl
