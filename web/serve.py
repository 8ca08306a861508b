#!/usr/bin/env python3
"""Serves the built page for `make web-serve`: a static folder on 127.0.0.1,
answering only requests addressed to this machine's own names for it
(127.0.0.1 or localhost with the port). A page elsewhere that points
a host name of its own at 127.0.0.1 (DNS rebinding) gets nothing from it.

A request that is malformed or names a path outside the folder gets 400.
Each connection has a few seconds for its request to arrive whole; until
then it costs one socket in one loop and no thread, and only complete
requests reach the few threads that answer, so neither idle nor slow
connections crowd out a real one. Every connection is closed after its
answer, as HTTP/1.0 has it."""

import argparse
import concurrent.futures
import http.server
import io
import os
import re
import selectors
import socket
import sys
import threading
import time
import traceback
import urllib.parse

# How long a connection has for its request line and headers, all of them.
REQUEST_SECONDS = 5.0
# How long one write of the answer may take; a reader slower than that is dropped.
SEND_SECONDS = 10.0
# The largest request head taken: the page's requests are a few hundred bytes.
HEAD_BYTES = 64 * 1024
# Connections open at once, waiting or being answered; past this a new one
# pushes out the one that has waited longest for its request.
OPEN_CONNECTIONS = 256
# Threads that answer complete requests.
ANSWERING_THREADS = 8

CANNED = {
    408: b"HTTP/1.0 408 Request Timeout\r\nServer: mishen\r\nContent-Length: 0\r\nConnection: close\r\n\r\n",
    431: b"HTTP/1.0 431 Request Header Fields Too Large\r\nServer: mishen\r\nContent-Length: 0\r\n"
         b"Connection: close\r\n\r\n",
}


class BadTarget(ValueError):
    """A request target that names no file of the folder by any reading."""


_BROKEN_ESCAPE = re.compile(r"%(?![0-9A-Fa-f]{2})")
_SEPARATORS = {os.sep, os.altsep} - {None}


def _segment_name(segment):
    """One segment of the path as the name of a file: percent-decoded, UTF-8."""
    if _BROKEN_ESCAPE.search(segment):
        raise BadTarget("a broken percent-encoding")
    try:
        name = urllib.parse.unquote_to_bytes(segment).decode("utf-8")
    except UnicodeDecodeError:
        raise BadTarget("a name that is not UTF-8") from None
    if any(ord(c) < 0x20 or ord(c) == 0x7F or c in _SEPARATORS for c in name):
        raise BadTarget("a control character or a separator inside a name")
    return name


def site_path(root, target):
    """The file under root that the request target names (with a trailing
    separator when the target ends in one, as the directory redirect needs);
    BadTarget when the target is not a path, cannot be read, or climbs out."""
    path = target.split("?", 1)[0].split("#", 1)[0]
    if not path.startswith("/"):
        raise BadTarget("the target is not a path")
    if any(not "!" <= c <= "~" for c in path):
        raise BadTarget("a character that a request target cannot carry")
    names = []
    for segment in path.split("/")[1:]:
        name = _segment_name(segment)
        if name in ("", "."):
            continue
        if name == "..":
            if not names:
                raise BadTarget("the path leaves the folder")
            names.pop()
            continue
        names.append(name)
    found = os.path.join(root, *names)
    return found + os.sep if path.endswith("/") else found


class _SocketWriter(io.BufferedIOBase):
    """The answer's bytes straight to the socket, each write whole."""

    def __init__(self, connection):
        self.connection = connection

    def writable(self):
        return True

    def write(self, data):
        self.connection.sendall(data)
        return len(data)


class PageHandler(http.server.SimpleHTTPRequestHandler):
    """Answers one request whose head has already arrived whole."""

    allowed_hosts = frozenset()
    server_version = "mishen"
    # A request line too broken to name a version still gets a status line and headers.
    default_request_version = "HTTP/1.0"
    # Explicit, with the charset, rather than what the machine's MIME tables say.
    extensions_map = {
        ".html": "text/html; charset=utf-8",
        ".js": "text/javascript; charset=utf-8",
        ".mjs": "text/javascript; charset=utf-8",
        ".css": "text/css; charset=utf-8",
        ".wasm": "application/wasm",
        ".png": "image/png",
        ".webmanifest": "application/manifest+json; charset=utf-8",
        ".txt": "text/plain; charset=utf-8",
    }

    def __init__(self, connection, head, address, directory):
        self.head = head
        super().__init__(connection, address, None, directory=directory)

    def setup(self):
        self.connection = self.request
        self.connection.settimeout(SEND_SECONDS)
        self.rfile = io.BytesIO(self.head)
        self.wfile = _SocketWriter(self.connection)

    def handle(self):
        self.close_connection = True
        self.handle_one_request()

    def finish(self):
        pass

    def version_string(self):
        return self.server_version

    def host_allowed(self):
        return self.headers.get("Host", "").lower() in self.allowed_hosts

    def refuse(self):
        self.send_error(421, "Misdirected Request", "This server answers only for its own host names.")

    def do_GET(self):
        if self.host_allowed():
            super().do_GET()
        else:
            self.refuse()

    def do_HEAD(self):
        if self.host_allowed():
            super().do_HEAD()
        else:
            self.refuse()

    def send_head(self):
        try:
            return super().send_head()
        except BadTarget as problem:
            self.send_error(400, None, str(problem).capitalize() + ".")
            return None

    def translate_path(self, path):
        return site_path(self.directory, path)

    def list_directory(self, path):
        # The site is its files; a folder without index.html shows nothing.
        self.send_error(404, "File not found")
        return None


def answer(connection, head, address, directory):
    """Answers a connection whose request has arrived whole, then closes it."""
    try:
        PageHandler(connection, head, address, directory)
    except OSError:
        pass  # the reader went away or read too slowly
    except Exception:
        # A fault of this server: its traceback, and the next request goes on.
        traceback.print_exc()
    finally:
        connection.close()


class _Waiting:
    """A connection whose request has not yet arrived whole."""

    __slots__ = ("address", "deadline", "received")

    def __init__(self, address):
        self.address = address
        self.deadline = time.monotonic() + REQUEST_SECONDS
        self.received = bytearray()

    def head_complete(self, added):
        # Only the end of what came before can start the blank line.
        start = max(0, len(self.received) - added - 3)
        return self.received.find(b"\r\n\r\n", start) >= 0 or self.received.find(b"\n\n", start) >= 0


class PageServer:
    """One loop that accepts connections and collects their requests, and a
    few threads that answer the complete ones."""

    def __init__(self, port, directory):
        self.directory = directory
        self.listener = socket.create_server(("127.0.0.1", port), backlog=128)
        self.listener.setblocking(False)
        self.port = self.listener.getsockname()[1]
        self.selector = selectors.DefaultSelector()
        self.selector.register(self.listener, selectors.EVENT_READ)
        # In the order they came, which is that of their deadlines.
        self.waiting = {}
        self.answering = 0
        self.answering_lock = threading.Lock()
        self.pool = concurrent.futures.ThreadPoolExecutor(ANSWERING_THREADS, thread_name_prefix="answer")

    def serve_forever(self):
        while True:
            timeout = None
            if self.waiting:
                timeout = max(0.0, next(iter(self.waiting.values())).deadline - time.monotonic())
            for key, _ in self.selector.select(timeout):
                if key.fileobj is self.listener:
                    self.accept()
                else:
                    self.receive(key.fileobj)
            self.expire()

    def close(self):
        self.pool.shutdown(wait=False, cancel_futures=True)
        for connection in list(self.waiting):
            self.drop(connection)
        self.selector.close()
        self.listener.close()

    def accept(self):
        while True:
            try:
                connection, address = self.listener.accept()
            except BlockingIOError:
                return
            except OSError:
                # Out of descriptors, say: make room for the next time round.
                if self.waiting:
                    self.drop(next(iter(self.waiting)))
                return
            with self.answering_lock:
                open_now = len(self.waiting) + self.answering
            if open_now >= OPEN_CONNECTIONS:
                if not self.waiting:
                    connection.close()
                    continue
                self.drop(next(iter(self.waiting)))
            connection.setblocking(False)
            self.waiting[connection] = _Waiting(address)
            self.selector.register(connection, selectors.EVENT_READ)

    def receive(self, connection):
        waiting = self.waiting[connection]
        try:
            data = connection.recv(16384)
        except BlockingIOError:
            return
        except OSError:
            data = b""
        if not data:
            self.drop(connection)
            return
        waiting.received += data
        if waiting.head_complete(len(data)):
            self.selector.unregister(connection)
            del self.waiting[connection]
            with self.answering_lock:
                self.answering += 1
            future = self.pool.submit(answer, connection, bytes(waiting.received), waiting.address,
                                      self.directory)
            future.add_done_callback(self.answered)
        elif len(waiting.received) > HEAD_BYTES:
            self.drop(connection, CANNED[431])

    def answered(self, _future):
        with self.answering_lock:
            self.answering -= 1

    def expire(self):
        now = time.monotonic()
        while self.waiting:
            connection, waiting = next(iter(self.waiting.items()))
            if waiting.deadline > now:
                return
            # A request begun and not finished is told why; a silent connection is just closed.
            self.drop(connection, CANNED[408] if waiting.received else None)

    def drop(self, connection, last_words=None):
        self.selector.unregister(connection)
        del self.waiting[connection]
        if last_words:
            try:
                connection.send(last_words)
            except OSError:
                pass
        connection.close()


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--directory", required=True, help="the folder to serve")
    parser.add_argument("--port", type=int, default=8000, help="0 picks a free one")
    options = parser.parse_args()

    directory = os.path.abspath(options.directory)
    server = PageServer(options.port, directory)
    PageHandler.allowed_hosts = frozenset(f"{name}:{server.port}" for name in ("127.0.0.1", "localhost"))
    print(f"Serving {options.directory} on http://127.0.0.1:{server.port}/", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    finally:
        server.close()
    return 0


if __name__ == "__main__":
    sys.exit(main())
