#!/usr/bin/python3
"""A peer that is no well-behaved Mesk, for the end-to-end tests: joins the game hosted at
127.0.0.1:PORT with CODE, waits for the host's first claim, then does WHAT: "garbage" sends bytes
that are no message and stays, "hang-up" closes the connection. Prints "claim seen" once the
claim has come and "done" when it has done its part; stays connected (for garbage) until killed.
Usage: network_peer.py PORT CODE WHAT"""
import socket
import sys


def main():
    port, code, what = int(sys.argv[1]), sys.argv[2], sys.argv[3]
    peer = socket.create_connection(("127.0.0.1", port), timeout=60)
    peer.sendall(("MESK-NET 2 e2e\nJOIN %s Eve\n" % code).encode())
    heard = b""
    while b"CLAIM 1\n" not in heard:
        piece = peer.recv(65536)
        if not piece:
            print("closed before the claim", flush=True)
            return 1
        heard += piece
    print("claim seen", flush=True)
    if what == "garbage":
        peer.sendall(b"\x16\x03\x01 hello\n")
    else:
        peer.close()
    print("done", flush=True)
    # The host closes its side on a fault: wait for that (or be killed).
    if what == "garbage":
        peer.settimeout(120)
        try:
            while peer.recv(65536):
                pass
        except OSError:
            pass
    return 0


sys.exit(main())
