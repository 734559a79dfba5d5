"""A mail server for the tests that offers sign-on and refuses every password: it answers
EHLO with AUTH PLAIN LOGIN and any AUTH with 535, so a client that signs on never gets to
send. Every line it receives is kept in OUTFILE. Usage: refusing_auth_smtp.py PORT OUTFILE"""

import socket
import sys


def serve(port, outfile):
    server = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    server.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    server.bind(("127.0.0.1", port))
    server.listen(4)
    while True:
        client, _ = server.accept()
        with client, client.makefile("rb") as lines, open(outfile, "ab") as kept:
            client.sendall(b"220 refusing test server\r\n")
            for line in lines:
                kept.write(line)
                kept.flush()
                word = line[:4].upper()
                if word in (b"EHLO", b"HELO"):
                    client.sendall(b"250-refusing test server\r\n250 AUTH PLAIN LOGIN\r\n")
                elif word == b"AUTH":
                    client.sendall(b"535 5.7.8 Authentication credentials invalid\r\n")
                elif word == b"QUIT":
                    client.sendall(b"221 bye\r\n")
                    break
                else:
                    client.sendall(b"530 5.7.0 Authentication required\r\n")


if __name__ == "__main__":
    serve(int(sys.argv[1]), sys.argv[2])
