#pragma once
// A real SMTP server (aiosmtpd, Debian python3-aiosmtpd) on a loopback port for the mail
// tests: it keeps each message byte for byte, with its envelope beside it. The test
// program gets the server's Python in AIOSMTPD_PYTHON and the sink's folder in
// TOLVANE_SMTP_SINK_DIR; without them Start() fails and the test skips.

#include "support/free_port.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "core/data/files.hpp"

namespace tolvane::test {

namespace fs = std::filesystem;

inline bool Accepts(int port) {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(static_cast<uint16_t>(port));
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  const bool ok = ::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
  ::close(fd);
  return ok;
}

inline std::string MailFileText(const fs::path& path) {
  const Bytes b = ReadWholeFile(path);
  return std::string(b.begin(), b.end());
}

// The server keeps each message byte for byte, with its envelope beside it.
class SmtpServer {
 public:
  // `options` go to the server before the handler (such as "--smtpscert", FILE).
  bool Start(const fs::path& outdir, const std::vector<std::string>& options = {}) {
    const char* python = std::getenv("AIOSMTPD_PYTHON");
    if (python == nullptr || *python == '\0') return false;
    outdir_ = outdir;
    port_ = FreePort();
    const std::string listen = "127.0.0.1:" + std::to_string(port_);
    std::vector<std::string> args = {python, "-m", "aiosmtpd", "-n", "-l", listen};
    args.insert(args.end(), options.begin(), options.end());
    for (const char* a : {"-c", "raw_smtp_sink.RawSink"}) args.push_back(a);
    args.push_back(outdir.string());
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_ = ::fork();
    if (pid_ == 0) {
      ::setenv("PYTHONPATH", TOLVANE_SMTP_SINK_DIR, 1);
      ::execv(python, argv.data());
      ::_exit(127);
    }
    for (int i = 0; i < 200 && !Accepts(port_); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    return Accepts(port_);
  }
  ~SmtpServer() {
    if (pid_ > 0) {
      ::kill(pid_, SIGTERM);
      ::waitpid(pid_, nullptr, 0);
    }
  }
  int port() const { return port_; }
  // Message n (from 1): the raw text and the envelope's recipients.
  std::string Message(int n) const { return MailFileText(outdir_ / (std::to_string(n) + ".eml")); }
  std::vector<std::string> Recipients(int n) const {
    std::ifstream in(outdir_ / (std::to_string(n) + ".env"));
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    if (!lines.empty()) lines.erase(lines.begin());  // the sender
    return lines;
  }
  bool Has(int n) const { return fs::exists(outdir_ / (std::to_string(n) + ".env")); }

 private:
  fs::path outdir_;
  int port_ = 0;
  pid_t pid_ = -1;
};

}  // namespace tolvane::test
