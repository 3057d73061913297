#!/usr/bin/env python3
# Copyright (C) 2026 The octave-boost developers
#
# This file is part of the boost package for Octave.
#
# This program is free software: you can redistribute it and/or modify it
# under the terms of the GNU General Public License as published by the
# Free Software Foundation, either version 3 of the License, or (at your
# option) any later version.
#
# This program is distributed in the hope that it will be useful, but
# WITHOUT ANY WARRANTY; without even the implied warranty of
# MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE.  See the GNU
# General Public License for more details.
#
# You should have received a copy of the GNU General Public License along
# with this program.  If not, see <https://www.gnu.org/licenses/>.

"""Opens the function reference in headless Chromium and follows every link.

Usage: tools/doc_check.py DIR [NAME...]

Starting from DIR/index.html, every page reached through a link is loaded
in the browser (Chromium, driven over its DevTools protocol on a pipe), and
every link of every page is followed.  A fault is
  - a link to a page that does not load, or to an anchor the page lacks;
  - a link that leaves DIR (the reference is read off line);
  - an image of a page that does not load (a demo's figure);
  - a function page NAME.html whose definition lines hold no usage line
    "NAME (" (or "NAME ()");
  - a NAME given on the command line that the index does not lead to.
Prints one line per fault and closes with "N passed, N failed", a page or
a name counting once; exits non-zero on any fault.
"""

import json
import os
import select
import shutil
import subprocess
import sys
import tempfile
import time
import urllib.parse

PAGE_TIMEOUT_S = 20
CHROMIUM_FLAGS = [
    "--headless", "--no-sandbox", "--disable-gpu", "--disable-quic",
    "--no-first-run", "--disable-background-networking",
    "--disable-component-update", "--disable-sync",
    "--remote-debugging-pipe",
]
# What a loaded page reports: its links, the ids that anchors may name and
# the text of its definition lines (the usage lines of a help text).
INSPECT = """JSON.stringify ({
  links: Array.from (document.querySelectorAll ('a[href]'), a => a.href),
  ids: Array.from (document.querySelectorAll ('[id], a[name]'), e => e.id || e.name),
  usage: Array.from (document.querySelectorAll ('dt'), e => e.innerText),
  images: Array.from (document.querySelectorAll ('img'),
                      i => [i.src, i.complete && i.naturalWidth > 0]),
  text: document.body ? document.body.innerText.length : 0
})"""


def find_chromium():
    for name in ("chromium", "chromium-browser", "google-chrome"):
        path = shutil.which(name)
        if path:
            return path
    sys.exit("doc_check: no Chromium found (tools/doc-check.sh installs it)")


class Browser:
    """A headless Chromium with one tab, spoken to over fds 3 and 4."""

    def __init__(self):
        self.profile = tempfile.mkdtemp(prefix="doc-check-")
        self.log = tempfile.TemporaryFile()
        to_child_r, self.to_child = os.pipe()
        self.from_child, from_child_w = os.pipe()

        def wire():
            # The browser reads commands on fd 3 and writes replies on fd 4.
            # The pipes' own descriptors are closed on exec; dup2 makes the
            # two copies that the browser inherits.
            a, b = os.dup(to_child_r), os.dup(from_child_w)
            os.dup2(a, 3)
            os.dup2(b, 4)

        self.proc = subprocess.Popen(
            [find_chromium(), *CHROMIUM_FLAGS, "--user-data-dir=" + self.profile,
             "about:blank"],
            stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
            stderr=self.log, close_fds=False, preexec_fn=wire)
        os.close(to_child_r)
        os.close(from_child_w)
        self.buffer = b""
        self.next_id = 0
        self.events = []
        target = self.call("Target.createTarget", {"url": "about:blank"})
        self.session = self.call("Target.attachToTarget",
                                 {"targetId": target["targetId"],
                                  "flatten": True})["sessionId"]
        self.call("Page.enable", session=True)

    def close(self):
        try:
            self.call("Browser.close", timeout=5)
        except Exception:
            pass
        try:
            self.proc.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.proc.kill()
            self.proc.wait()
        os.close(self.to_child)
        os.close(self.from_child)
        self.log.close()
        shutil.rmtree(self.profile, ignore_errors=True)

    def receive(self, deadline):
        while b"\0" not in self.buffer:
            left = deadline - time.monotonic()
            if left <= 0 or not select.select([self.from_child], [], [], left)[0]:
                raise TimeoutError("no answer from the browser")
            chunk = os.read(self.from_child, 1 << 16)
            if not chunk:
                self.log.seek(0)
                raise RuntimeError("the browser ended:\n"
                                   + self.log.read().decode(errors="replace")[-2000:])
            self.buffer += chunk
        message, self.buffer = self.buffer.split(b"\0", 1)
        return json.loads(message)

    def call(self, method, params=None, session=False, timeout=PAGE_TIMEOUT_S):
        self.next_id += 1
        message = {"id": self.next_id, "method": method, "params": params or {}}
        if session:
            message["sessionId"] = self.session
        os.write(self.to_child, json.dumps(message).encode() + b"\0")
        deadline = time.monotonic() + timeout
        while True:
            reply = self.receive(deadline)
            if reply.get("id") == self.next_id:
                if "error" in reply:
                    raise RuntimeError("%s: %s" % (method, reply["error"]))
                return reply["result"]
            self.events.append(reply)

    def wait_event(self, method, timeout=PAGE_TIMEOUT_S):
        deadline = time.monotonic() + timeout
        while True:
            for i, event in enumerate(self.events):
                if event.get("method") == method:
                    del self.events[i]
                    return event
            self.events.append(self.receive(deadline))

    def load(self, url):
        """Loads URL; returns what INSPECT reports, or raises on failure."""
        self.events.clear()
        result = self.call("Page.navigate", {"url": url}, session=True)
        if result.get("errorText"):
            raise RuntimeError(result["errorText"])
        self.wait_event("Page.loadEventFired")
        value = self.call("Runtime.evaluate",
                          {"expression": INSPECT, "returnByValue": True},
                          session=True)["result"]["value"]
        return json.loads(value)


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    root = os.path.realpath(sys.argv[1])
    expected = sys.argv[2:]
    start = "file://" + urllib.parse.quote(os.path.join(root, "index.html"))
    prefix = "file://" + urllib.parse.quote(root) + "/"

    faults = []
    pages = {}                      # url -> what the page reports, or None
    anchors = []                    # (from page, url with fragment)
    queue = [(None, start)]
    browser = Browser()
    try:
        while queue:
            source, url = queue.pop(0)
            if url in pages:
                continue
            try:
                pages[url] = browser.load(url)
            except Exception as err:  # a page that does not load
                pages[url] = None
                faults.append("broken link %s -> %s (%s)" % (source, url, err))
                continue
            for src, shown in pages[url]["images"]:
                if not shown:
                    faults.append("broken image %s -> %s" % (url, src))
            for link in pages[url]["links"]:
                target, _, fragment = link.partition("#")
                if not target.startswith(prefix):
                    faults.append("link leaves the reference: %s -> %s" % (url, link))
                    continue
                if fragment:
                    anchors.append((url, link))
                queue.append((url, target))
    finally:
        browser.close()

    for source, link in anchors:
        target, _, fragment = link.partition("#")
        page = pages.get(target)
        if page is not None and urllib.parse.unquote(fragment) not in page["ids"]:
            faults.append("broken anchor %s -> %s" % (source, link))

    checked = 0
    for url, page in sorted(pages.items()):
        name = os.path.basename(urllib.parse.unquote(url))[:-len(".html")]
        if page is None or name == "index":
            continue
        checked += 1
        if not any(name + " (" in line for line in page["usage"]):
            faults.append("%s: no usage line of %s" % (url, name))
    reached = {os.path.basename(urllib.parse.unquote(u))[:-len(".html")]
               for u, p in pages.items() if p is not None}
    for name in expected:
        if name not in reached:
            faults.append("the index does not lead to %s" % name)

    for fault in faults:
        print("FAIL - " + fault)
    total = len(pages) + len(expected)
    print("followed the links of %d pages, %d of them function pages"
          % (len(pages), checked))
    print("%d passed, %d failed" % (max(total - len(faults), 0), len(faults)))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
