#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/services/www.h"

namespace tl {

struct HttpLimits {
  long milliseconds = 15'000;  // for the whole request
  std::size_t bytes = 4 << 20;
};

/// Web requests through libcurl: http and https only, with certificates verified. Each runs on a
/// thread of its own, because reading the certificates alone takes longer than a frame.
class CurlHttpClient final : public HttpClient {
 public:
  explicit CurlHttpClient(HttpLimits limits = {});
  ~CurlHttpClient() override;

  void Start(const std::shared_ptr<WWW>& request) override;
  void Poll() override;

 private:
  struct Transfer;

  HttpLimits limits_;
  std::vector<std::unique_ptr<Transfer>> transfers_;
};

}  // namespace tl
