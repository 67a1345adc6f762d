#!/usr/bin/python3
"""Unkind peers of the running program's local socket, as a careless script or a
stuck program would be.

  socket_peers.py send-and-close PATH N   N clients that each send "activate\\n" and close at
                                          once, without reading the answer
  socket_peers.py flood PATH              a new client every 50 ms, every other one sending half a
                                          request, the rest nothing; all held until killed; prints
                                          "ready" after the first 20
  socket_peers.py deaf PATH               binds PATH (removing what is there), listens and never
                                          accepts, fills its queue with clients of its own so a
                                          connect there can no longer complete; prints "ready",
                                          then waits until killed
"""
import os
import socket
import sys
import time


def client(path):
    """A connected client; while the listener's queue is full, tried again for 10 s."""
    deadline = time.monotonic() + 10
    while True:
        s = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        s.setblocking(False)
        try:
            s.connect(path)
            s.setblocking(True)
            return s
        except (BlockingIOError, InterruptedError):
            s.close()
            if time.monotonic() > deadline:
                raise
            time.sleep(0.01)


def send_and_close(path, n):
    for _ in range(n):
        s = client(path)
        s.sendall(b"activate\n")
        s.close()


def hold(held):
    print("ready", flush=True)
    while True:
        time.sleep(60)
    return held


def flood(path):
    held = []
    while True:
        try:
            s = client(path)
            if len(held) % 2:
                s.sendall(b"acti")  # half a request, the rest never comes
            held.append(s)
        except OSError:
            pass  # the program dropped one while its queue was full: the next try comes
        if len(held) == 20:
            print("ready", flush=True)
        time.sleep(0.05)


def deaf(path):
    if os.path.lexists(path):
        os.unlink(path)
    listener = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    listener.bind(path)
    listener.listen(0)
    held = []
    while True:  # connects complete without accept() until the queue is full
        s = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        s.setblocking(False)
        try:
            s.connect(path)
        except (BlockingIOError, InterruptedError):
            s.close()
            break
        held.append(s)
        if len(held) > 64:
            sys.exit("deaf: the queue never filled")
    hold([listener, held])


def main(argv):
    mode, path = argv[1], argv[2]
    if mode == "send-and-close":
        send_and_close(path, int(argv[3]))
    elif mode == "flood":
        flood(path)
    elif mode == "deaf":
        deaf(path)
    else:
        print(__doc__, file=sys.stderr)
        return 2
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
