#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tl {

// What is said to the real-name service, and what it answers. Both hold personal data: log neither.

class AntiSetting;
template <class T>
class Type;

/// The address whose GET asks whether a name and a number belong together.
std::string RealNameRequestUrl(const AntiSetting& setting, std::string_view name,
                               std::string_view number, std::string_view extra);

struct RealNameResponse {
  std::string code;
  std::string idNumber;  // as the service confirms it
  bool matched = false;

  /// None for anything but a JSON object with members of the right kinds. Any bytes may be passed.
  static std::optional<RealNameResponse> Read(std::string_view answer);

  bool IsVerified() const { return code == "1" && matched; }
  bool GrantsGuestMode() const { return code == "3"; }

  static void Describe(Type<RealNameResponse>& type);
};

}  // namespace tl
