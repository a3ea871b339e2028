/*
 * Checks which URLs count as plain HTTP to this very machine and which count as HTTPS. The
 * loopback test accepts a short list of exact spellings and refuses anything that merely resembles
 * them, so the refused table is the longer one.
 */
#include "engine/services/web_address.h"

#include <gtest/gtest.h>

namespace tl {
namespace {

TEST(WebAddress, OnlyTheExactFormsOfThisMachineAreLoopback) {
  // Scheme and host ignore case, any address whose first number is 127 will do, and the port may
  // go up to 65535.
  for (const char* url : {"http://localhost", "HTTP://LocalHost:8080/a?b", "http://127.0.0.1/",
                          "http://127.255.0.9:1#x", "http://[::1]", "http://[::1]:65535/"}) {
    EXPECT_TRUE(IsLoopbackHttpAddress(url)) << url;
  }
  // Near misses: other schemes, longer host names, a trailing dot, shortened or zero-padded
  // numbers, an empty, doubled or overlong port, and a leading space. Where an @ occurs, the text
  // before it can be a user name and not the host.
  for (const char* url : {"",
                          "http://",
                          "https://localhost/",
                          "ftp://127.0.0.1/",
                          "http://localhost.example/",
                          "http://localhost./",
                          "http://127.0.0.1.example/",
                          "http://128.0.0.1/",
                          "http://127.1/",
                          "http://0127.0.0.1/",
                          "http://127.0.0.01/",
                          "http://127.0.0.256/",
                          "http://127.0.0.1:/",
                          "http://127.0.0.1:80:80/",
                          "http://127.0.0.1:123456/",
                          "http://me@127.0.0.1/",
                          "http://127.0.0.1@example.com/",
                          "http://127.0.0.1\\@example.com/",
                          "http://example.com#@127.0.0.1/",
                          "http://[::2]/",
                          "http://[0:0:0:0:0:0:0:1]/",
                          " http://127.0.0.1/"}) {
    EXPECT_FALSE(IsLoopbackHttpAddress(url)) << url;
  }
  EXPECT_TRUE(IsHttpsAddress("HTTPS://example.com/"));
  // The scheme counts only at the very start, not further along in the path.
  EXPECT_FALSE(IsHttpsAddress("http://example.com/https://"));
}

}  // namespace
}  // namespace tl
