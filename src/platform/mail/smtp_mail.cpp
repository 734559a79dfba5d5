/*
 * Builds a mail as text and sends it over SMTP. SmtpMailSender::Send checks the server, user name
 * and port, has ComposeMail check and assemble the message, then opens libcurl through Curl(),
 * sets up one handle, asks for the password and lets easy_perform pull the text through
 * ReadUpload. The checks must come first, because the addresses and the server name go into
 * headers, envelope and URL as they stand. The opened library and its global start are shared by
 * the process, while handle, lists and texts belong to one Send. The settings functions read and
 * write the same fields in the same order.
 */
#include "platform/mail/smtp_mail.hpp"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <memory>
#include <ctime>
#include <random>

#include "core/data/files.hpp"
#include "platform/late_library.hpp"

namespace tolvane {

namespace {

// Takes an unsigned char because a plain char may be signed: the byte 0xE9 would arrive as -23 and
// count as a control character.
bool IsControl(unsigned char c) { return c < 32 || c == 127; }

// "[::1]" gives "::1" for the resolver calls, which take no brackets. The size test leaves "[]"
// alone, so the result is empty only for an empty host.
std::string Unbracketed(const std::string& host) {
  return host.size() > 2 && host.front() == '[' && host.back() == ']' ? host.substr(1, host.size() - 2) : host;
}

// True for a literal IPv4 or IPv6 address; inet_pton returns 1 only for a complete, valid one.
// Send uses this to pin names only, since a literal needs no lookup.
bool IsNumericAddress(const std::string& host) {
  in6_addr v6{};
  in_addr v4{};
  const std::string plain = Unbracketed(host);
  return ::inet_pton(AF_INET, plain.c_str(), &v4) == 1 || ::inet_pton(AF_INET6, plain.c_str(), &v6) == 1;
}

// The name is pasted into the URL, so characters such as '/', '@', '?' and '#' that would end or
// shift its host part are refused. Colons and brackets stay allowed for IPv6 literals.
void CheckServer(const std::string& host) {
  const bool plain = !host.empty() && std::all_of(host.begin(), host.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == ':' || c == '[' || c == ']';
  });
  if (!plain) throw MailError("The mail server name \"" + host + "\" is not a plain host name");
}

// Non-ASCII subjects travel as one encoded word per 30 bytes (RFC 2047, windows-1252).
std::string EncodedHeader(const std::string& text) {
  const bool ascii = std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 128; });
  if (ascii) return text;
  static const char* kHex = "0123456789ABCDEF";
  std::string out;
  // Windows-1252 has one byte per character, so cutting at any byte never splits one. A text of 65
  // bytes gives three words, starting at 0, 30 and 60.
  for (std::size_t at = 0; at < text.size(); at += 30) {
    // The line break and space fold the header; readers drop the white space between neighbouring
    // encoded words, so the text joins up again.
    if (!out.empty()) out += "\r\n ";
    out += "=?windows-1252?Q?";
    for (char ch : text.substr(at, 30)) {
      const unsigned char c = static_cast<unsigned char>(ch);
      if (c == ' ') {
        out += '_';
      } else if (c >= 128 || c == '=' || c == '?' || c == '_') {
        // A byte becomes '=' and two hex digits: 0xE9 has the halves 14 and 9 and gives "=E9".
        // '=', '?' and '_' are escaped too because they have a meaning of their own inside an
        // encoded word.
        out += '=';
        out += kHex[c >> 4];
        out += kHex[c & 15];
      } else {
        out += ch;
      }
    }
    out += "?=";
  }
  return out;
}

std::string Base64Lines(const Bytes& data) {
  static const char* kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out, line;
  for (std::size_t i = 0; i < data.size(); i += 3) {
    // Three bytes form a 24-bit number that is cut into four 6-bit indexes, with absent bytes
    // counted as 0 and shown as '='. The single byte 0x4D gives v = 0x4D0000, indexes 19 and 16,
    // and so "TQ==".
    const unsigned v = (data[i] << 16) | (i + 1 < data.size() ? data[i + 1] << 8 : 0) |
                       (i + 2 < data.size() ? data[i + 2] : 0);
    line += kAlphabet[(v >> 18) & 63];
    line += kAlphabet[(v >> 12) & 63];
    line += i + 1 < data.size() ? kAlphabet[(v >> 6) & 63] : '=';
    line += i + 2 < data.size() ? kAlphabet[v & 63] : '=';
    // The line grows by four characters at a time and 76 is a multiple of four, so it is flushed
    // at exactly 76, which is 57 bytes of data.
    if (line.size() >= 76) {
      out += line + "\r\n";
      line.clear();
    }
  }
  if (!line.empty()) out += line + "\r\n";
  return out;
}

// The body may hold CR LF line ends only: a lone CR or LF, or a NUL, would let the text
// change the message's structure.
void CheckBody(const std::string& body) {
  for (std::size_t i = 0; i < body.size(); ++i) {
    const char c = body[i];
    // Each half of a pair looks for the other: in "a\r\nb" both tests succeed, while in "\r\r\n"
    // the first '\r' has no '\n' after it and the body is refused.
    const bool crlf = c == '\r' && i + 1 < body.size() && body[i + 1] == '\n';
    const bool lf = c == '\n' && i > 0 && body[i - 1] == '\r';
    if (c == '\0' || (c == '\r' && !crlf) || (c == '\n' && !lf)) throw MailError("The mail text holds a stray line break");
  }
}

std::string DateHeader() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  // The time is taken in UTC so that the fixed "+0000" in the format is true whatever the
  // machine's time zone.
  gmtime_r(&now, &utc);
  char text[64];
  std::strftime(text, sizeof text, "%a, %d %b %Y %H:%M:%S +0000", &utc);
  return text;
}

// The random numbers make a clash with a line of the body unlikely. Base64 lines cannot clash, as
// their alphabet has no '-' and a delimiter line starts with "--".
std::string Boundary() {
  std::random_device rd;
  return "=_tolvane_" + std::to_string(rd()) + std::to_string(rd());
}

// The read position in a message text that is borrowed, not copied: the string must outlive the
// transfer.
struct Upload {
  const std::string* text;
  std::size_t at = 0;
};

// libcurl calls this repeatedly, with room for size * count bytes. It hands over the next piece
// and moves `at` on; once the text is used up it returns 0, which tells libcurl that the upload
// has ended.
size_t ReadUpload(char* buffer, size_t size, size_t count, void* user) {
  Upload* up = static_cast<Upload*>(user);
  const std::size_t n = std::min(size * count, up->text->size() - up->at);
  std::copy_n(up->text->data() + up->at, n, buffer);
  up->at += n;
  return n;
}

// libcurl is opened at the first mail, not when the program starts: with the TLS, name and
// directory libraries it brings, it is a fifth of what the desktop program would otherwise
// load before its first window, for a service most sessions never use.
struct CurlLibrary : LateLibrary {
  CurlLibrary() : LateLibrary("libcurl.so.4") {}
  // decltype takes each signature from the curl header, so calls through the pointers are
  // type-checked like direct ones. The exception is easy_setopt, which is variadic: its callers
  // must pass exactly the type an option expects, hence the 1L and the casts in Send.
  decltype(&curl_global_init) global_init = nullptr;
  decltype(&curl_easy_init) easy_init = nullptr;
  decltype(&curl_easy_cleanup) easy_cleanup = nullptr;
  decltype(&curl_easy_setopt) easy_setopt = nullptr;
  decltype(&curl_easy_perform) easy_perform = nullptr;
  decltype(&curl_easy_strerror) easy_strerror = nullptr;
  decltype(&curl_slist_append) slist_append = nullptr;
  decltype(&curl_slist_free_all) slist_free_all = nullptr;
};

// The static is filled by the first call and kept. A problem found then is kept with it, so later
// calls throw the same error instead of trying again.
const CurlLibrary& Curl() {
  static const CurlLibrary lib = [] {
    CurlLibrary l;
    l.Find(l.global_init, "curl_global_init");
    l.Find(l.easy_init, "curl_easy_init");
    l.Find(l.easy_cleanup, "curl_easy_cleanup");
    l.Find(l.easy_setopt, "curl_easy_setopt");
    l.Find(l.easy_perform, "curl_easy_perform");
    l.Find(l.easy_strerror, "curl_easy_strerror");
    l.Find(l.slist_append, "curl_slist_append");
    l.Find(l.slist_free_all, "curl_slist_free_all");
    return l;
  }();
  if (!lib.problem.empty()) throw MailError("The mail library cannot be opened: " + lib.problem);
  return lib;
}

// Owns a curl_slist and frees it on every way out, including when add throws halfway through.
struct CurlList {
  curl_slist* list = nullptr;
  ~CurlList() {
    if (list != nullptr) Curl().slist_free_all(list);
  }
  void add(const std::string& s) {
    // A failed append returns null and leaves the old list intact, so the result goes into `next`
    // first; assigning it straight to `list` would lose the entries the destructor has to free.
    curl_slist* next = Curl().slist_append(list, s.c_str());
    if (next == nullptr) throw MailError("Out of memory");
    list = next;
  }
};

// The password lives only as long as the sign-on needs it.
void Wipe(std::string& secret) {
  // Writing through a volatile pointer keeps the compiler from dropping the zeros as stores nobody
  // reads. They must be written before clear(), which sets only the length.
  volatile char* p = secret.data();
  for (std::size_t i = 0; i < secret.size(); ++i) p[i] = 0;
  secret.clear();
}

}  // namespace

void CheckHeaderText(const std::string& text) {
  if (std::any_of(text.begin(), text.end(), [](char c) { return IsControl(static_cast<unsigned char>(c)); }))
    throw MailError("A mail header holds a line break or a control character");
}

void CheckMailAddress(const std::string& address) {
  const std::size_t at = address.find('@');
  // Exactly one '@', neither first nor last, and otherwise only the characters 33 to 126 without
  // the ones address syntax reserves. "a@b" passes; "a@b@c", "@b" and "a b@c" do not. The result
  // can stand in a header and between '<' and '>' unquoted.
  const bool plain =
      !address.empty() && at != std::string::npos && at > 0 && at + 1 < address.size() &&
      address.find('@', at + 1) == std::string::npos && address.size() <= 254 &&
      std::all_of(address.begin(), address.end(), [](char ch) {
        const unsigned char c = static_cast<unsigned char>(ch);
        return c > 32 && c < 127 && std::string_view("<>()[]\\,;:\"").find(ch) == std::string_view::npos;
      });
  if (!plain) throw MailError("\"" + address + "\" is not a plain mail address");
}

std::string ComposeMail(const MailSettings& settings, const MailMessage& message, const std::string& date,
                        const std::string& boundary) {
  // Everything is checked before the first header is put together, so a bad value throws without
  // leaving a partial message. Date and boundary are parameters, which makes the result depend
  // only on the arguments and the attachment's content.
  CheckMailAddress(settings.sender);
  if (message.recipients.empty()) throw MailError("The mail has no recipient");
  for (const std::string& to : message.recipients) CheckMailAddress(to);
  CheckHeaderText(message.subject);
  CheckHeaderText(message.attachmentName);
  CheckBody(message.body);

  std::string to;
  // Each recipient after the first starts a new line with a space, which continues the To header
  // and keeps a long list from becoming one long line.
  for (const std::string& r : message.recipients) to += (to.empty() ? "" : ",\r\n ") + r;
  std::string out = "From: " + settings.sender + "\r\nTo: " + to + "\r\nSubject: " + EncodedHeader(message.subject) +
                    "\r\nDate: " + date + "\r\nMIME-Version: 1.0\r\n";
  const std::string textPart = "Content-Type: text/plain; charset=windows-1252\r\nContent-Transfer-Encoding: 8bit\r\n";
  // Without an attachment the text part's headers become the message's own, and no boundary is
  // used.
  if (message.attachment.empty()) return out + textPart + "\r\n" + message.body + "\r\n";

  // The file name shown stays printable ASCII inside its quotes.
  std::string shown = message.attachmentName;
  // Control characters were refused above, so what is left to replace are non-ASCII bytes and the
  // two characters that could end or escape the quoted name.
  for (char& c : shown)
    if (static_cast<unsigned char>(c) >= 127 || c == '"' || c == '\\') c = '_';
  const Bytes data = ReadWholeFile(message.attachment);
  out += "Content-Type: multipart/mixed; boundary=\"" + boundary + "\"\r\n\r\n";
  out += "--" + boundary + "\r\n" + textPart + "\r\n" + message.body + "\r\n";
  out += "--" + boundary + "\r\nContent-Type: application/zip; name=\"" + shown +
         "\"\r\nContent-Transfer-Encoding: base64\r\nContent-Disposition: attachment; filename=\"" + shown + "\"\r\n\r\n";
  out += Base64Lines(data);
  // The closing "--" marks the end of the last part. It starts its own line because Base64Lines
  // ends what it writes with a line break.
  out += "--" + boundary + "--\r\n";
  return out;
}

namespace {

// The words must match those ReadMailSettings compares with, or a saved choice would read back as
// STARTTLS.
const char* SecurityWord(MailSecurity security) {
  switch (security) {
    case MailSecurity::StartTls:
      return "STARTTLS";
    case MailSecurity::ImplicitTls:
      return "TLS";
    case MailSecurity::None:
      return "NONE";
  }
  return "STARTTLS";
}

}  // namespace

std::optional<MailSettings> ReadMailSettings(const std::filesystem::path& programFolder) {
  const Bytes data = ReadWholeFile(FindFile(programFolder, kMailSettingsFile));
  if (data.empty()) return std::nullopt;
  CsvItemReader in(std::string_view(reinterpret_cast<const char*>(data.data()), data.size()));
  MailSettings settings;
  // The fields are read by position, so this order must stay that of WriteMailSettings. The port
  // is taken as it comes; Send checks its range.
  settings.server = in.text();
  settings.port = static_cast<int>(in.number());
  const std::string security = in.text();
  // Anything unknown reads as the safe default.
  settings.security = security == "TLS" ? MailSecurity::ImplicitTls
                      : security == "NONE" ? MailSecurity::None
                                           : MailSecurity::StartTls;
  settings.userName = in.text();
  settings.sender = in.text();
  // A line without a server counts as no settings at all.
  if (settings.server.empty()) return std::nullopt;
  return settings;
}

void WriteMailSettings(const std::filesystem::path& programFolder, const MailSettings& settings) {
  CsvLineWriter out;
  out.text(settings.server).number(settings.port).text(SecurityWord(settings.security)).text(settings.userName);
  out.text(settings.sender).endLine();
  WriteWholeFile(FindFile(programFolder, kMailSettingsFile), out.str());
}

SmtpMailSender::SmtpMailSender(MailSettings settings, PasswordSource password)
    : settings_(std::move(settings)), password_(std::move(password)) {}

std::vector<std::string> ThisMachineAddresses(const std::string& host) {
  const std::string plain = Unbracketed(host);
  if (plain.empty()) return {};
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  // Asking for stream sockets only keeps the resolver from listing an address once for every
  // socket type.
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  if (::getaddrinfo(plain.c_str(), nullptr, &hints, &found) != 0 || found == nullptr) return {};
  std::unique_ptr<addrinfo, void (*)(addrinfo*)> held(found, ::freeaddrinfo);
  std::vector<std::string> addresses;
  // One address outside loopback empties the whole answer, since a connection might pick that one.
  for (const addrinfo* a = found; a != nullptr; a = a->ai_next) {
    char text[INET6_ADDRSTRLEN] = {};
    if (a->ai_family == AF_INET) {
      const in_addr& v4 = reinterpret_cast<const sockaddr_in*>(a->ai_addr)->sin_addr;
      if ((ntohl(v4.s_addr) >> 24) != 127) return {};
      ::inet_ntop(AF_INET, &v4, text, sizeof text);
      addresses.push_back(text);
    } else if (a->ai_family == AF_INET6) {
      const in6_addr& v6 = reinterpret_cast<const sockaddr_in6*>(a->ai_addr)->sin6_addr;
      if (!IN6_IS_ADDR_LOOPBACK(&v6)) return {};
      ::inet_ntop(AF_INET6, &v6, text, sizeof text);
      // The brackets are the form libcurl takes for an IPv6 address in the entry Send builds.
      addresses.push_back("[" + std::string(text) + "]");
    } else {
      return {};
    }
  }
  // unique removes only neighbouring duplicates, so the list has to be sorted first.
  std::sort(addresses.begin(), addresses.end());
  addresses.erase(std::unique(addresses.begin(), addresses.end()), addresses.end());
  return addresses;
}

void SmtpMailSender::Send(const MailMessage& message) {
  CheckServer(settings_.server);
  CheckHeaderText(settings_.userName);
  // Decided by where the name leads, not by how it reads: "127.example.org" may be anywhere.
  std::vector<std::string> local;
  // `local` stays empty for the encrypted kinds, and the pinning below relies on that.
  if (settings_.security == MailSecurity::None) {
    local = ThisMachineAddresses(settings_.server);
    if (local.empty()) throw MailError("Mail without encryption goes only to a server on this machine");
  }
  if (settings_.port < 1 || settings_.port > 65535) throw MailError("The mail server's port is out of range");
  const std::string text = ComposeMail(settings_, message, DateHeader(), Boundary());

  const CurlLibrary& lib = Curl();
  // Runs once per process, at the first Send that gets here; a failure is remembered and makes
  // later sends fail too.
  static const CURLcode initialised = lib.global_init(CURL_GLOBAL_DEFAULT);
  if (initialised != CURLE_OK) throw MailError("The mail library cannot start");
  std::unique_ptr<CURL, void (*)(CURL*)> curl(lib.easy_init(), lib.easy_cleanup);
  if (!curl) throw MailError("The mail library cannot start");
  CURL* c = curl.get();

  const std::string scheme = settings_.security == MailSecurity::ImplicitTls ? "smtps://" : "smtp://";
  const std::string url = scheme + settings_.server + ":" + std::to_string(settings_.port);
  lib.easy_setopt(c, CURLOPT_URL, url.c_str());
  // Without encryption the connection goes to the addresses checked above, and to no
  // other the name might resolve to by the time it is made.
  std::unique_ptr<curl_slist, void (*)(curl_slist*)> pinned(nullptr, lib.slist_free_all);
  if (!local.empty() && !IsNumericAddress(settings_.server)) {
    std::string entry = settings_.server + ":" + std::to_string(settings_.port) + ":";
    for (std::size_t i = 0; i < local.size(); ++i) entry += (i ? "," : "") + local[i];
    pinned.reset(lib.slist_append(nullptr, entry.c_str()));
    lib.easy_setopt(c, CURLOPT_RESOLVE, pinned.get());
  }
  lib.easy_setopt(c, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
  // CURLUSESSL_ALL makes the transfer fail when the server offers no TLS, instead of going on in
  // plain text.
  lib.easy_setopt(c, CURLOPT_USE_SSL,
                   settings_.security == MailSecurity::None ? static_cast<long>(CURLUSESSL_NONE)
                                                            : static_cast<long>(CURLUSESSL_ALL));
  // The certificate must lead to a known authority and also carry the server's name; either check
  // alone would accept another server.
  lib.easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
  lib.easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
  lib.easy_setopt(c, CURLOPT_CONNECTTIMEOUT, 30L);
  lib.easy_setopt(c, CURLOPT_TIMEOUT, 300L);
  // Keeps libcurl from using signals for its timeouts, which would disturb other threads of the
  // program.
  lib.easy_setopt(c, CURLOPT_NOSIGNAL, 1L);

  std::string password;
  if (!settings_.userName.empty()) {
    // The source is asked only when there is a user to sign on. No source at all is treated like a
    // user who gave no password.
    std::optional<std::string> given = password_ ? password_(settings_) : std::nullopt;
    if (!given) throw MailError("No password was given for the mail server");
    password = std::move(*given);
    lib.easy_setopt(c, CURLOPT_USERNAME, settings_.userName.c_str());
    lib.easy_setopt(c, CURLOPT_PASSWORD, password.c_str());
  }

  const std::string from = "<" + settings_.sender + ">";
  lib.easy_setopt(c, CURLOPT_MAIL_FROM, from.c_str());
  CurlList rcpt;
  for (const std::string& r : message.recipients) rcpt.add("<" + r + ">");
  lib.easy_setopt(c, CURLOPT_MAIL_RCPT, rcpt.list);

  // The handle keeps only pointers to `upload` and, through it, to `text`; both must stay in place
  // until easy_perform returns.
  Upload upload{&text};
  lib.easy_setopt(c, CURLOPT_UPLOAD, 1L);
  lib.easy_setopt(c, CURLOPT_READFUNCTION, ReadUpload);
  lib.easy_setopt(c, CURLOPT_READDATA, &upload);
  lib.easy_setopt(c, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(text.size()));
  char error[CURL_ERROR_SIZE] = "";
  lib.easy_setopt(c, CURLOPT_ERRORBUFFER, error);

  const CURLcode result = lib.easy_perform(c);
  lib.easy_setopt(c, CURLOPT_PASSWORD, "");
  Wipe(password);
  // The error buffer usually says more than the code, but libcurl may leave it empty; then the
  // general text for the code is used.
  if (result != CURLE_OK)
    throw MailError(std::string("The mail was not sent: ") + (error[0] != '\0' ? error : lib.easy_strerror(result)));
}

}  // namespace tolvane
