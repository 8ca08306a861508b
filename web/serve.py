#!/usr/bin/env python3
"""Serves the built page for `make web-serve`: a static folder on 127.0.0.1,
answering only requests addressed to this machine's own names for it
(127.0.0.1 or localhost with the port). A page elsewhere that points
a host name of its own at 127.0.0.1 (DNS rebinding) gets nothing from it."""

import argparse
import functools
import http.server
import sys


class PageHandler(http.server.SimpleHTTPRequestHandler):
    allowed_hosts = frozenset()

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


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--directory", required=True, help="the folder to serve")
    parser.add_argument("--port", type=int, default=8000, help="0 picks a free one")
    options = parser.parse_args()

    handler = functools.partial(PageHandler, directory=options.directory)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", options.port), handler)
    port = server.server_address[1]
    PageHandler.allowed_hosts = frozenset(f"{name}:{port}" for name in ("127.0.0.1", "localhost"))
    print(f"Serving {options.directory} on http://127.0.0.1:{port}/", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    finally:
        server.server_close()
    return 0


if __name__ == "__main__":
    sys.exit(main())
