#pragma once
// Loopback ports nobody listens on right now: ones the system just gave and took back.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <vector>

namespace tolvane::test {

// `count` different ports that nobody listens on right now on `address` (INADDR_ANY: on
// none of this machine's addresses): each one the system gave, all held until the last is
// given, then taken back.
inline std::vector<int> FreePorts(int count, in_addr_t address = INADDR_LOOPBACK) {
  std::vector<int> fds;
  std::vector<int> ports;
  for (int i = 0; i < count; ++i) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(address);
    ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t n = sizeof a;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &n);
    fds.push_back(fd);
    ports.push_back(ntohs(a.sin_port));
  }
  for (int fd : fds) ::close(fd);
  return ports;
}

inline int FreePort() { return FreePorts(1).front(); }

}  // namespace tolvane::test
