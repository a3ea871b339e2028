#include "platform/curl/curl_http_client.h"

#include <curl/curl.h>

#include <atomic>
#include <thread>

#include "engine/services/web_address.h"

namespace tl {
namespace {

constexpr long kMaxRedirects = 5;
constexpr int kLongestNapMilliseconds = 1000;

struct Answer {
  std::size_t limit = 0;
  std::string text = {};
  std::string error = {};
};

std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* target) {
  Answer& answer = *static_cast<Answer*>(target);
  if (answer.text.size() + count > answer.limit) return 0;
  answer.text.append(bytes, count);
  return count;
}

/// The address, and whether what it carries is personal.
struct Question {
  std::string url;
  bool personal = false;
};

void Configure(CURL* easy, const Question& question, long milliseconds, Answer& answer) {
  curl_easy_setopt(easy, CURLOPT_URL, question.url.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  // A redirect must not lead out of the encryption, nor take personal data elsewhere in the clear.
  const bool encryptedOnly = question.personal || IsHttpsAddress(question.url);
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, encryptedOnly ? "https" : "http,https");
  // Personal data goes in the clear only because it stays on this machine, and a proxy named by
  // the environment would take it elsewhere. An empty proxy is none, whatever the environment says.
  if (question.personal && !IsHttpsAddress(question.url)) curl_easy_setopt(easy, CURLOPT_PROXY, "");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, milliseconds);
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);  // cancelling does not wait for a name look-up
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Receive);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &answer);
}

/// Runs the transfer through a multi handle, whose wait can be interrupted.
CURLcode Perform(CURL* easy, const std::stop_token& stop) {
  const std::unique_ptr<CURLM, CURLMcode (*)(CURLM*)> multi(curl_multi_init(), curl_multi_cleanup);
  const std::stop_callback interrupt(stop, [&multi] { curl_multi_wakeup(multi.get()); });
  curl_multi_add_handle(multi.get(), easy);
  int count = 0;
  while (curl_multi_perform(multi.get(), &count) == CURLM_OK && count > 0 &&
         !stop.stop_requested()) {
    curl_multi_poll(multi.get(), nullptr, 0, kLongestNapMilliseconds, nullptr);
  }
  const CURLMsg* outcome = curl_multi_info_read(multi.get(), &count);
  const CURLcode code = outcome ? outcome->data.result : CURLE_ABORTED_BY_CALLBACK;
  curl_multi_remove_handle(multi.get(), easy);
  return code;
}

Answer Fetch(const Question& question, HttpLimits limits, const std::stop_token& stop) {
  [[maybe_unused]] static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);

  Answer answer{limits.bytes};
  const std::unique_ptr<CURL, void (*)(CURL*)> easy(curl_easy_init(), curl_easy_cleanup);
  Configure(easy.get(), question, limits.milliseconds, answer);
  const CURLcode code = Perform(easy.get(), stop);
  long status = 0;
  curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
  long redirects = 0;
  curl_easy_getinfo(easy.get(), CURLINFO_REDIRECT_COUNT, &redirects);

  // Only the library's fixed texts are passed on: its detailed ones can quote the address.
  if (code == CURLE_WRITE_ERROR) {
    answer.error = "The answer is too large";
  } else if (code == CURLE_UNSUPPORTED_PROTOCOL && redirects > 0) {
    answer.error = "A redirect to a protocol that is not allowed here was refused";
  } else if (code != CURLE_OK) {
    answer.error = curl_easy_strerror(code);
  } else if (status / 100 != 2) {
    answer.error = "HTTP status " + std::to_string(status);
  }
  return answer;
}

}  // namespace

struct CurlHttpClient::Transfer {
  std::weak_ptr<WWW> request;
  Answer answer;  // the thread's, until it has finished
  std::atomic<bool> finished = false;
  std::jthread thread;
};

CurlHttpClient::CurlHttpClient(HttpLimits limits) : limits_(limits) {}
CurlHttpClient::~CurlHttpClient() = default;

void CurlHttpClient::Start(const std::shared_ptr<WWW>& request) {
  Transfer& transfer = *transfers_.emplace_back(std::make_unique<Transfer>());
  transfer.request = request;
  transfer.thread =
      std::jthread([&transfer, question = Question{request->Url(), request->CarriesPersonalData()},
                    limits = limits_](std::stop_token stop) {
        transfer.answer = Fetch(question, limits, stop);
        transfer.finished = true;
      });
}

void CurlHttpClient::Poll() {
  std::erase_if(transfers_, [](const std::unique_ptr<Transfer>& transfer) {
    const std::shared_ptr<WWW> request = transfer->request.lock();
    if (!request) transfer->thread.request_stop();
    if (!transfer->finished) return false;

    Answer& answer = transfer->answer;
    if (request && answer.error.empty()) request->Succeed(std::move(answer.text));
    if (request && !answer.error.empty()) request->Fail(answer.error);
    return true;
  });
}

}  // namespace tl
