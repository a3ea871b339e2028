/*
 * Builds the query that puts a name and a number to the service, and turns its answer into a
 * RealNameResponse; sending the request is left to the caller.
 */
#include "regulation/identity/real_name_service.h"

#include "engine/core/describe.h"
#include "engine/services/composite_format.h"
#include "engine/services/json_utility.h"
#include "engine/services/www.h"
#include "regulation/anti_setting.h"

namespace tl {

std::string RealNameRequestUrl(const AntiSetting& setting, std::string_view name,
                               std::string_view number, std::string_view extra) {
  // Escaping keeps an & or a space in a value from breaking the query. The service address goes in
  // unescaped and gets its ? here, so it must not carry a query already.
  return FormatComposite("{0}?idNumber={1}&name={2}&project={3}&extra={4}",
                         setting.realNameServiceUrl, WWW::EscapeURL(number), WWW::EscapeURL(name),
                         WWW::EscapeURL(setting.projectName), WWW::EscapeURL(extra));
}

void RealNameResponse::Describe(Type<RealNameResponse>& type) {
  type.Field("code", &RealNameResponse::code)
      .Field("idNumber", &RealNameResponse::idNumber)
      .Field("matched", &RealNameResponse::matched);
}

std::optional<RealNameResponse> RealNameResponse::Read(std::string_view answer) {
  try {
    return JsonUtility::FromJson<RealNameResponse>(answer);
  } catch (const DataError&) {
    return std::nullopt;  // the error may quote the answer, so it goes no further
  }
}

}  // namespace tl
